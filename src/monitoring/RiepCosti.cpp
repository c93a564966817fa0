/*
 * Shows the cost summary as a list window that fills the screen. The constructor reshapes the
 * shared list window's controls, then adds the summary labels and the layouts that place them.
 * fillList reads the filters and the interval from the global frmMenuRiepCosti, feeds every
 * archive record to a CostSummary, and shows its lines, its total and the count of filters in use.
 * Printing reads back the lines and labels that the last fillList wrote. The event filter swallows
 * Return in the find box and double clicks on the list.
 */
#include "monitoring/RiepCosti.h"

#include "common/Help.h"
#include "common/ListReport.h"
#include "common/Messages.h"
#include "common/RecordFile.h"
#include "common/RecordScan.h"
#include "common/Text.h"
#include "common/WindowKit.h"
#include "deadlines/Scadenza.h"
#include "monitoring/CostSummary.h"
#include "monitoring/MenuRiepCosti.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolButton>

TfrmRiepCosti *frmRiepCosti = nullptr;
// Static, so every summary window shares one search text; the constructor passes its address to
// the ListWindow settings.
QString TfrmRiepCosti::LastSearch;

namespace {

const QString kCaption = QStringLiteral(" Termario Pro 3.0 - Riepilogo scadenze");
const QString kNoContact = QStringLiteral("- - -");
// Written with a decimal comma, to match the amounts the summary formats; it is shown until a
// reading succeeds.
const QString kNoTotal = QStringLiteral("0,00");

}  // namespace

TfrmRiepCosti::TfrmRiepCosti(QWidget *owner)
    : ListWindow({kCaption, QStringLiteral(":/images/monitoring_riepilogo.svg"), QStringLiteral("Riepilogo scadenze"),
                  &LastSearch},
                 owner)
{
    // Unlike the other list windows, the summary fills the screen, with the title-bar buttons.
    setWindowFlags(Qt::Window);
    // Lifts any minimum or maximum size, so the window can grow to the screen.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    WindowKit::setupMainWindow(this, kCaption);

    // An alias for the base class's close button, not a second button; renaming it keeps "btnEsci"
    // as the object name.
    btnEsci = btnChiudi;
    btnEsci->setObjectName(QStringLiteral("btnEsci"));
    btnEsci->setText(QStringLiteral("Esci"));
    btnStampa->setText(QStringLiteral("Stampa riepilogo"));
    lblRigo03->hide();  // no line is opened by a double click here
    imgGuida = WindowKit::makePictureButton(panContainer, QStringLiteral("imgGuida"), QStringLiteral("Guida"),
                                            QStringLiteral(":/images/termario_guida.svg"), QSize(36, 36));
    connect(imgGuida, &QToolButton::clicked, this, &TfrmRiepCosti::imgGuidaClick);
    // The labels must exist before layOutControls places them, so this order is required.
    createSummaryLabels();
    layOutControls();
}

void TfrmRiepCosti::createSummaryLabels()
{
    auto label = [this](const char *name, const QString &text) {
        // The empty rectangle gives no geometry, because the layouts built in layOutControls size
        // and place every label.
        return WindowKit::makeLabel(panContainer, QString::fromLatin1(name), text, QRect());
    };
    lblTipologia = label("lblTipologia", QStringLiteral("Contatto:"));
    titTipologia = label("titTipologia", kNoContact);
    infIntervallo = label("infIntervallo", QStringLiteral("Intervallo selezionato:"));
    lblIntervallo = label("lblIntervallo", QStringLiteral("Dal gg/mm/aaaa al gg/mm/aaaa"));
    infTotKmPercorsi = label("infTotKmPercorsi", QStringLiteral("Totale importi: €"));
    lblTotCosti = label("lblTotCosti", kNoTotal);
    for (QLabel *value : {lblIntervallo, lblTotCosti})
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Made on the window itself and never added to a layout; it only carries the number fillList
    // writes.
    lblConta = WindowKit::makeStateLabel(this, QStringLiteral("lblConta"), QStringLiteral("0"));
}

// The list panel's controls, placed by layouts so that the list takes whatever room the
// screen gives.
void TfrmRiepCosti::layOutControls()
{
    // Column 0 holds captions and column 1 the values; the stretch on column 2 keeps both against
    // the left edge.
    auto *summary = new QGridLayout;
    summary->setHorizontalSpacing(12);
    summary->addWidget(lblTipologia, 0, 0);
    summary->addWidget(titTipologia, 0, 1);
    summary->addWidget(infIntervallo, 1, 0);
    summary->addWidget(lblIntervallo, 1, 1, Qt::AlignLeft);
    summary->addWidget(infTotKmPercorsi, 2, 0);
    summary->addWidget(lblTotCosti, 2, 1, Qt::AlignLeft);
    summary->setColumnStretch(2, 1);
    // A fixed minimum stops the value column from shrinking and reflowing when a longer interval
    // or total replaces the placeholder.
    lblIntervallo->setMinimumWidth(320);
    lblTotCosti->setMinimumWidth(320);

    auto *find = new QHBoxLayout;
    find->addWidget(imgLente);
    find->addWidget(txtTrova, 1);
    find->addWidget(btnTrova);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(imgGuida);
    buttons->addStretch(1);
    buttons->addWidget(btnStampa);
    buttons->addWidget(btnEsci);
    for (QPushButton *button : {btnTrova, btnStampa, btnEsci})
        button->setMinimumSize(150, 34);
    txtTrova->setMinimumHeight(30);

    auto *panel = new QVBoxLayout(panContainer);
    panel->setContentsMargins(20, 0, 20, 16);
    panel->addWidget(imgLogo, 0, Qt::AlignHCenter);
    panel->addSpacing(8);
    panel->addLayout(summary);
    panel->addSpacing(8);
    panel->addWidget(lblRigo01);
    panel->addWidget(lblRigo02);
    panel->addLayout(find);
    // Stretch factor 1 gives the list all the spare height.
    panel->addWidget(lstRecords, 1);
    panel->addLayout(buttons);

    auto *window = new QVBoxLayout(this);
    // No margins, so the panel covers the whole window.
    window->setContentsMargins(0, 0, 0, 0);
    window->addWidget(panContainer);
}

// Unlike the other list windows, showing a result keeps LastSearch: a search of the same text
// in a new result goes on as a repeated one.
void TfrmRiepCosti::formShow() { fillList(); }

void TfrmRiepCosti::fillList()
{
    // Without the query window there are no filters to read, so the window keeps whatever it last
    // showed.
    if (!frmMenuRiepCosti)
        return;
    const TfrmMenuRiepCosti &query = *frmMenuRiepCosti;
    CostSummary summary(query.contactFilter(), query.reasonFilter(), ToDate(query.startDate()),
                        ToDate(query.endDate()));
    // The hidden counter gets how many filters the CostSummary found in use.
    lblConta->setText(QString::number(summary.filtersInUse()));
    const QString contact = Text::Trim(query.contactFilter());
    titTipologia->setText(contact.isEmpty() ? kNoContact : contact);
    // No total of part of the interval is ever shown: a reading that fails, or runs out of
    // memory, leaves this one.
    lblTotCosti->setText(kNoTotal);
    bool failed = false;
    try {
        // The callback always returns true, so the whole archive is read and every record is added
        // to the summary.
        scanRecords(query.archivePath(), TScadenza::Size, [&summary](const char *record, qint64) {
            summary.add(record);
            return true;
        });
    } catch (const ArchiveError &) {
        failed = true;
    }
    // Lines are handed over before the failure check, so a partial reading still fills the list.
    setLines(summary.takeLines());
    if (failed) {
        // The lines read so far stay.
        showArchiveAccessNotice();
        return;
    }
    // The interval and the total are written only after a complete reading; after a failure both
    // keep their earlier text.
    lblIntervallo->setText(QStringLiteral("Dal   %1   al   %2")
                               .arg(Text::Trim(query.startDate()), Text::Trim(query.endDate())));
    txtTrova->setFocus();
    lblTotCosti->setText(summary.totalText());
    // CostSummary reports records it could not read as one notice; an empty string means every
    // record was read.
    const QString notice = summary.unreadableNotice();
    if (!notice.isEmpty())
        Messages::notice(notice);
}

bool TfrmRiepCosti::eventFilter(QObject *watched, QEvent *event)
{
    // Return in the find box does nothing here, and a double click opens no line.
    if ((watched == txtTrova && WindowKit::isReturnKey(event))
        || (watched == lstRecords->viewport() && event->type() == QEvent::MouseButtonDblClick))
        return true;
    return ListWindow::eventFilter(watched, event);
}

// Uses the label rather than the filter, so a summary without a contact prints "- - -" in the
// title.
QString TfrmRiepCosti::reportTitle() const { return CostSummary::reportTitle(titTipologia->text()); }

QStringList TfrmRiepCosti::reportLines() const
{
    // Built from what is on screen, so the print matches the last fillList, including its interval
    // and total text.
    return CostSummary::reportLines(lines(), lblIntervallo->text(), lblTotCosti->text());
}

void TfrmRiepCosti::btnStampaClick()
{
    // An empty list is refused with a warning before the user is asked anything.
    if (lines().isEmpty()) {
        Messages::warning(QStringLiteral("Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce."));
        return;
    }
    if (!Messages::question(QStringLiteral("Si vuole stampare il presente riepilogo?")))
        return;
    ListReport::print(this, reportTitle(), reportLines());
}

// Opens the help under the "riepcosti" topic.
void TfrmRiepCosti::imgGuidaClick() { Help::show(this, QStringLiteral("riepcosti")); }
