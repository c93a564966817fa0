/*
 * Builds the cost-summary query window and runs its query. The constructor lays out the filter
 * boxes and the two interval ends on a fixed-size panel. Each show started by the program clears
 * the filters and the interval and sets the year to today's. Visualizza passes the boxes to
 * CostQuery::check and stores the composed dates and the archive path in hidden labels. It then
 * opens TfrmRiepCosti, which reads them back through the accessor methods. A failed check instead
 * shows its message and moves the focus to the box at fault.
 */
#include "monitoring/MenuRiepCosti.h"

#include "common/Clock.h"
#include "common/DataFolder.h"
#include "common/Home.h"
#include "common/Launch.h"
#include "common/Messages.h"
#include "common/ReturnChain.h"
#include "common/Text.h"
#include "common/TypingLimit.h"
#include "common/WindowKit.h"
#include "contacts/TrovaClienti.h"
#include "deadlines/ScadenzaRules.h"
#include "monitoring/CostQuery.h"
#include "monitoring/RiepCosti.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <exception>

// Global pointer to the query window, null at start.
TfrmMenuRiepCosti *frmMenuRiepCosti = nullptr;

namespace {

QStringList dayItems()
{
    QStringList days;
    // Items run from "01" to "31", zero-padded to two digits, so day 7 becomes "07".
    for (int day = 1; day <= 31; ++day)
        days.append(QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')));
    return days;
}

QLineEdit *labelledEdit(QWidget *parent, const QString &name, const QString &caption, int labelTop,
                        const QRect &geometry, int limit)
{
    // The label's name replaces the edit's first three characters with "tit", so txtAnno gets the
    // label titAnno.
    QLabel *label = WindowKit::makeLabel(parent, QStringLiteral("tit") + name.mid(3), caption,
                                         QRect(20, labelTop, 250, 28));
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    label->setBuddy(edit);
    limitTyping(edit, limit);
    return edit;
}

void resetCombo(QComboBox *box)
{
    // The selection and any edit text are both cleared, so currentText reads empty and the query's
    // check sees an empty box.
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

}  // namespace

TfrmMenuRiepCosti::TfrmMenuRiepCosti(QWidget *owner) : QWidget(owner)
{
    WindowKit::setupMainWindow(this, QStringLiteral(" Termario Pro 3.0 - Riepilogo scadenze"));
    // Lets a style sheet paint the background of this plain QWidget.
    setAttribute(Qt::WA_StyledBackground);
    createControls();
}

void TfrmMenuRiepCosti::createControls()
{
    // Every box is made in the panel it stays in, and the panel in the window: moving a filled
    // box to another parent restyles each of its controls.
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panContainer"));
    // The panel keeps a fixed 900x600 size and the grid layout at the end centres it, so the
    // controls keep their absolute positions at any window size.
    panel->setFixedSize(900, 600);
    using WindowKit::makeLabel;

    WindowKit::makePicture(panel, QStringLiteral("imgTitolo"), QStringLiteral("RIEPILOGO SCADENZE"),
                           QStringLiteral(":/images/monitoring_riepcosti_titolo.svg"), QRect(90, 16, 720, 110));
    makeLabel(panel, QStringLiteral("lblRigo01"),
              QStringLiteral("E' possibile visualizzare il riepilogo delle scadenze e appuntamenti in archivio "
                             "per intervallo di tempo utilizzando come filtro di ricerca"),
              QRect(24, 138, 852, 20));
    makeLabel(panel, QStringLiteral("lblRigo02"),
              QStringLiteral("il nome di un contatto e/o una causale. Compilare i campi sottostanti e premere il "
                             "pulsante Visualizza riepilogo."),
              QRect(24, 158, 852, 20));

    // createFilters sets txtAnno, txtCliente, impCliente and txtTarga, which the code below uses,
    // so it must run first.
    createFilters(panel)->setGeometry(24, 190, 852, 180);

    makeLabel(panel, QStringLiteral("lblRigo05"),
              QStringLiteral("Indicare l'intervallo di tempo relativo al periodo da riepilogare in base alla data "
                             "di scadenza."),
              QRect(24, 382, 852, 20));
    // createInterval fills the day, month and year member pointers through its reference
    // parameters, so they exist only after these two calls.
    createInterval(panel, QStringLiteral(" Data inizio intervallo: "), QStringLiteral("Inizio"), txtGiornoInizio,
                   txtMeseInizio, lblAnnoInizio)
        ->setGeometry(24, 410, 416, 96);
    createInterval(panel, QStringLiteral(" Data fine intervallo: "), QStringLiteral("Fine"), txtGiornoFine,
                   txtMeseFine, lblAnnoFine)
        ->setGeometry(460, 410, 416, 96);
    // The three hidden state labels belong to the window, not the panel, and carry the composed
    // dates and the archive path to the result window.
    lblDataInizio = WindowKit::makeStateLabel(this, QStringLiteral("lblDataInizio"));
    lblDataFine = WindowKit::makeStateLabel(this, QStringLiteral("lblDataFine"));
    lblFile = WindowKit::makeStateLabel(this, QStringLiteral("lblFile"));

    lblAttendere = makeLabel(panel, QStringLiteral("lblAttendere"),
                             QStringLiteral("Caricamento riepilogo in corso. Attendere..."), QRect(24, 536, 480, 24));
    // Stays hidden until a mouse press on Visualizza (see eventFilter). Every end of the query
    // hides it again.
    lblAttendere->hide();
    btnVisualizza = WindowKit::makeTextButton(panel, QStringLiteral("btnVisualizza"),
                                              QStringLiteral("Visualizza riepilogo"), QRect(566, 528, 190, 40));
    btnEsci = WindowKit::makeTextButton(panel, QStringLiteral("btnEsci"), QStringLiteral("Esci"),
                                        QRect(766, 528, 110, 40));

    // FormCreate: the year takes four digits at most.
    limitTyping(txtAnno, 4);
    // With the four-character limit above, the year box holds at most four digits. CostQuery still
    // requires exactly four.
    WindowKit::allowDigitsOnly(txtAnno);
    // Each change of the year is copied to both interval-end labels through showYear.
    connect(txtAnno, &QLineEdit::textChanged, this, &TfrmMenuRiepCosti::showYear);
    // Return moves through the boxes in this order and ends on Visualizza.
    chainOnReturn({txtAnno, txtCliente, txtTarga, txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine,
                   btnVisualizza});
    // After the chain's filter, so that this one sees Return on the button first.
    btnVisualizza->installEventFilter(this);

    connect(btnVisualizza, &QPushButton::clicked, this, &TfrmMenuRiepCosti::btnVisualizzaClick);
    connect(btnEsci, &QPushButton::clicked, this, &TfrmMenuRiepCosti::btnEsciClick);
    connect(impCliente, &QToolButton::clicked, this, &TfrmMenuRiepCosti::impClienteClick);
    // The handback is registered under kPickForCostSummary, the same key impClienteClick gives the
    // contact search, so a contact picked there lands in txtCliente. The second argument is
    // ignored.
    setContactHandBack(kPickForCostSummary, this, [this](const TContatto &contact, qint64) {
        WindowKit::setTextFromStart(txtCliente, contact.get(ContattoField::Cliente));
    });

    auto *centring = new QGridLayout(this);
    centring->addWidget(panel, 0, 0, Qt::AlignCenter);
}

QWidget *TfrmMenuRiepCosti::createFilters(QWidget *panel)
{
    auto *box = new QFrame(panel);
    box->setObjectName(QStringLiteral("shpFiltri"));
    WindowKit::makeLabel(box, QStringLiteral("lblRigo03"),
                         QStringLiteral("Indicare l'anno solare di interesse, il nome del contatto e/o la causale "
                                        "della scadenza o appuntamento."),
                         QRect(20, 10, 812, 20));
    // The last argument is the typing limit: 4 for the year, 50 for the name, 250 for the reason.
    txtAnno = labelledEdit(box, QStringLiteral("txtAnno"), QStringLiteral("Anno:"), 38, QRect(280, 38, 80, 28), 4);
    txtCliente = labelledEdit(box, QStringLiteral("txtCliente"), QStringLiteral("Cognome e nome:"), 72,
                              QRect(280, 72, 480, 28), 50);
    impCliente = WindowKit::makePictureButton(box, QStringLiteral("impCliente"), QStringLiteral("Scegli un contatto"),
                                              QStringLiteral(":/images/monitoring_contatto.svg"), QSize(28, 28));
    impCliente->move(768, 70);
    txtTarga = labelledEdit(box, QStringLiteral("txtTarga"), QStringLiteral("Causale scadenza o appuntamento:"), 106,
                            QRect(280, 106, 520, 28), 250);
    WindowKit::makeLabel(box, QStringLiteral("lblRigo04"),
                         QStringLiteral("Per ottenere il riepilogo di tutte le scadenze registrate, lasciare in "
                                        "bianco i campi di testo."),
                         QRect(20, 146, 812, 20));
    return box;
}

// One end of the interval: `suffix` ("Inizio" or "Fine") ends the names of its controls.
QWidget *TfrmMenuRiepCosti::createInterval(QWidget *panel, const QString &caption, const QString &suffix,
                                           QComboBox *&day, QComboBox *&month, QLabel *&year)
{
    auto *group = new QGroupBox(caption, panel);
    // The lowered suffix fills the accessible names. "Inizio", for example, gives "Giorno di
    // inizio intervallo".
    const QString end = Text::LowerAZ(suffix);
    QLabel *dayLabel = WindowKit::makeLabel(group, QStringLiteral("titGiorno") + suffix, QStringLiteral("Giorno:"),
                                            QRect(16, 44, 56, 28));
    day = WindowKit::makePickOnlyCombo(group, QStringLiteral("txtGiorno") + suffix, dayItems(),
                                       QRect(72, 44, 70, 28));
    day->setAccessibleName(QStringLiteral("Giorno di %1 intervallo").arg(end));
    dayLabel->setBuddy(day);
    QLabel *monthLabel = WindowKit::makeLabel(group, QStringLiteral("titMese") + suffix, QStringLiteral("Mese:"),
                                              QRect(160, 44, 48, 28));
    // The month items are ScadenzaRules::monthNames, the same list PeriodSelection lowers to match
    // records by month.
    month = WindowKit::makePickOnlyCombo(group, QStringLiteral("txtMese") + suffix,
                                         ScadenzaRules::monthNames(), QRect(208, 44, 126, 28));
    month->setAccessibleName(QStringLiteral("Mese di %1 intervallo").arg(end));
    monthLabel->setBuddy(month);
    // The year is only a label with no buddy, filled by showYear from the year box.
    year = WindowKit::makeLabel(group, QStringLiteral("lblAnno") + suffix, QString(), QRect(342, 36, 64, 44));
    year->setAccessibleName(QStringLiteral("Anno di %1 intervallo").arg(end));
    return group;
}

// The filters are returned untrimmed, because CostSummary treats surrounding blanks as part of
// what is looked for.
QString TfrmMenuRiepCosti::contactFilter() const { return txtCliente->text(); }
QString TfrmMenuRiepCosti::reasonFilter() const { return txtTarga->text(); }
QString TfrmMenuRiepCosti::startDate() const { return lblDataInizio->text(); }
QString TfrmMenuRiepCosti::endDate() const { return lblDataFine->text(); }
QString TfrmMenuRiepCosti::archivePath() const { return lblFile->text(); }

void TfrmMenuRiepCosti::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;  // restored by the window system: keep what is entered
    // A show started by the program begins a fresh query: the filters and interval are cleared,
    // the year is set to today's, and the focus goes to the contact name.
    txtCliente->clear();
    txtTarga->clear();
    for (QComboBox *box : {txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine})
        resetCombo(box);
    txtAnno->setText(Clock::today().toString(QStringLiteral("yyyy")));
    // Called directly as well, so both year labels are set even when setText leaves the text
    // unchanged.
    showYear();
    txtCliente->setFocus();
}

// The year beside each end of the interval follows the year box as it changes.
void TfrmMenuRiepCosti::showYear()
{
    const QString year = Text::Trim(txtAnno->text());
    lblAnnoInizio->setText(year);
    lblAnnoFine->setText(year);
}

bool TfrmMenuRiepCosti::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == btnVisualizza) {
        // The wait label shows from the moment the mouse button goes down, before the reading.
        if (event->type() == QEvent::MouseButtonPress) {
            lblAttendere->show();
            lblAttendere->repaint();
        } else if (WindowKit::isReturnKey(event)) {
            // Return on the button runs the same click as the mouse. Returning true keeps the key
            // from going any further.
            btnVisualizza->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmMenuRiepCosti::btnVisualizzaClick()
{
    // Any std::exception from the check or the result window is logged and reported as an
    // inaccessible archive, after hiding the wait label.
    try {
        runQuery();
    } catch (const std::exception &error) {
        qWarning().noquote() << "Riepilogo dei costi non riuscito:" << error.what();
        lblAttendere->hide();
        Messages::notice(QStringLiteral("Attenzione: il file di archivio non risulta accessibile."));
    }
}

void TfrmMenuRiepCosti::runQuery()
{
    const CostQuery::Result check = CostQuery::check(
        {txtAnno->text(), txtGiornoInizio->currentText(), txtMeseInizio->currentText(), lblAnnoInizio->text(),
         txtGiornoFine->currentText(), txtMeseFine->currentText(), lblAnnoFine->text()});
    // The dates are stored even when the check fails, as far as it composed them.
    lblDataInizio->setText(check.dataInizio);
    lblDataFine->setText(check.dataFine);
    if (!check.passed) {
        lblAttendere->hide();
        // The check chooses between a notice and a warning through its kind.
        if (check.kind == MsgKind::Notice)
            Messages::notice(check.message);
        else
            Messages::warning(check.message);
        // Unchanged maps to null, which leaves the focus where it is.
        if (QWidget *box = boxOf(check.focus))
            box->setFocus();
        return;
    }
    // The archive is the data folder path followed by the trimmed year and ".ter". It is set only
    // after a passed check, just before the result window opens and reads it.
    lblFile->setText(DataFolder::path() + Text::Trim(txtAnno->text()) + QStringLiteral(".ter"));
    launchModal<TfrmRiepCosti>(this);
    lblAttendere->hide();  // however the result was closed, Escape included
}

QWidget *TfrmMenuRiepCosti::boxOf(CostQuery::Box box) const
{
    // Maps each CostQuery focus target to its box on this form.
    switch (box) {
    case CostQuery::Box::Anno:
        return txtAnno;
    case CostQuery::Box::GiornoInizio:
        return txtGiornoInizio;
    case CostQuery::Box::MeseInizio:
        return txtMeseInizio;
    case CostQuery::Box::GiornoFine:
        return txtGiornoFine;
    case CostQuery::Box::MeseFine:
        return txtMeseFine;
    case CostQuery::Box::Unchanged:
        break;
    }
    return nullptr;
}

void TfrmMenuRiepCosti::btnEsciClick() { close(); }

void TfrmMenuRiepCosti::closeEvent(QCloseEvent *event)
{
    // Home::returnFrom runs before the close is accepted.
    Home::returnFrom(this);
    event->accept();
}

// The name of the contact chosen in the picker goes into txtCliente (see createControls).
void TfrmMenuRiepCosti::impClienteClick() { openContactSearch(this, QString::fromLatin1(kPickForCostSummary)); }
