#include "deadlines/TrovaTermario.h"

#include "common/CriteriaMatch.h"
#include "common/Messages.h"
#include "common/RecordFile.h"
#include "common/RecordScan.h"
#include "common/ReturnChain.h"
#include "common/Text.h"
#include "common/WindowKit.h"
#include "deadlines/RigaScadenza.h"
#include "deadlines/Termario.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmTrovaTermario *frmTrovaTermario = nullptr;
QString TfrmTrovaTermario::LastSearch;

namespace {

struct Criterion {
    const char *box;
    const char *label;
    const char *frame;
    ScadenzaField field;
};

// The criteria in their order on screen, which is also the Return chain's.
const Criterion kCriteria[] = {
    {"txtData", "Data scadenza (gg/mm/aaaa):", "effData", ScadenzaField::Data},
    {"txtOra", "Ora appuntamento (hh:mm):", "effOra", ScadenzaField::Ora},
    {"txtPagatore", "Cognome e nome:", "effPagatore", ScadenzaField::Pagatore},
    {"txtCodFisc", "Codice fiscale:", "effCodFisc", ScadenzaField::CodFisc},
    {"txtNumTessera", "Zona:", "effNumTessera", ScadenzaField::NumTessera},
    {"txtCarica", "Questioni in sospeso:", "effCarica", ScadenzaField::Carica},
    {"txtAnticipi", "Altre persone da incontrare:", "effAnticipi", ScadenzaField::Anticipi},
    {"txtBeneficiario", "Tipologia:", "effBeneficiario", ScadenzaField::Beneficiario},
    {"txtDettagli", "Causale scadenza:", "effDettagli", ScadenzaField::Dettagli},
    {"txtNote", "Note:", "effNote", ScadenzaField::Note},
};

constexpr int kFirstRowTop = 92;
constexpr int kRowStep = 38;

}  // namespace

TfrmTrovaTermario::TfrmTrovaTermario(QWidget *owner)
    : ListWindow({QStringLiteral(" Trova scadenze e appuntamenti in archivio"),
                  QStringLiteral(":/images/lista_trova.svg"),
                  QStringLiteral("Riepilogo scadenze e appuntamenti"), &LastSearch},
                 owner)
{
    lblTrovate = WindowKit::makeLabel(panContainer, QStringLiteral("lblTrovate"),
                                      QStringLiteral("Il presente elenco contiene 0 schede."),
                                      QRect(20, 520, 540, 20));
    lblMemory = WindowKit::makeStateLabel(panContainer, QStringLiteral("lblMemory"));
    createCriteriaPanel();
}

void TfrmTrovaTermario::createCriteriaPanel()
{
    panAvvio = new QFrame(this);
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    panAvvio->setGeometry(panContainer->geometry());
    QWidget *panel = panAvvio;

    imgRicerca = WindowKit::makePicture(panel, QStringLiteral("imgRicerca"), QStringLiteral("Ricerca"),
                                        QStringLiteral(":/images/termario_trova.svg"), QRect(24, 18, 48, 48));
    lblRigo04 = WindowKit::makeLabel(panel, QStringLiteral("lblRigo04"),
        QStringLiteral("Immettere nei campi prescelti una o più parole consecutive presenti nelle "
                       "schede da trovare e premere il pulsante Cerca."),
        QRect(86, 14, 760, 18));
    lblRigo05 = WindowKit::makeLabel(panel, QStringLiteral("lblRigo05"),
                                     QStringLiteral("Lasciare in bianco tutti gli altri campi."),
                                     QRect(86, 34, 760, 18));
    lblRigo06 = WindowKit::makeLabel(panel, QStringLiteral("lblRigo06"),
        QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente."),
        QRect(86, 54, 760, 18));

    int top = kFirstRowTop;
    for (const Criterion &criterion : kCriteria) {
        auto *box = new QLineEdit(panel);
        box->setObjectName(QString::fromLatin1(criterion.box));
        box->setGeometry(300, top, 520, 26);
        QLabel *label = WindowKit::makeLabel(panel, QStringLiteral("lbl") + box->objectName().mid(3),
                                             QString::fromUtf8(criterion.label), QRect(40, top, 250, 26));
        label->setBuddy(box);
        WindowKit::addFocusFrame(box, QString::fromLatin1(criterion.frame));
        m_criteria.append(box);
        top += kRowStep;
    }
    chainOnReturn({m_criteria.begin(), m_criteria.end()});
    txtData = m_criteria[0], txtOra = m_criteria[1], txtPagatore = m_criteria[2];
    txtCodFisc = m_criteria[3], txtNumTessera = m_criteria[4], txtCarica = m_criteria[5];
    txtAnticipi = m_criteria[6], txtBeneficiario = m_criteria[7], txtDettagli = m_criteria[8];
    txtNote = m_criteria[9];

    lblAttendere = WindowKit::makeLabel(panel, QStringLiteral("lblAttendere"),
                                        QStringLiteral("Ricerca schede in corso. Attendere..."),
                                        QRect(40, 480, 500, 20));
    lblAttendere->hide();
    lblConta = WindowKit::makeStateLabel(panel, QStringLiteral("lblConta"), QStringLiteral("0"));
    btnAnnulla = WindowKit::makeTextButton(panel, QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"),
                                           QRect(582, 512, 125, 32));
    btnCerca = WindowKit::makeTextButton(panel, QStringLiteral("btnCerca"), QStringLiteral("Cerca"),
                                         QRect(717, 512, 125, 32));
    btnCerca->installEventFilter(this);
    connect(btnAnnulla, &QPushButton::clicked, this, &ListWindow::btnChiudiClick);
    connect(btnCerca, &QPushButton::clicked, this, &TfrmTrovaTermario::btnCercaClick);
}

void TfrmTrovaTermario::formShow()
{
    LastSearch.clear();
    txtTrova->clear();
    panContainer->hide();
    panAvvio->show();
    txtData->setFocus();
}

bool TfrmTrovaTermario::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == btnCerca && event->type() == QEvent::MouseButtonPress) {
        lblAttendere->show();
        lblAttendere->repaint();  // seen before the search takes the user-interface thread
    }
    return ListWindow::eventFilter(watched, event);
}

void TfrmTrovaTermario::btnCercaClick()
{
    QStringList typed;
    for (const QLineEdit *box : m_criteria)
        typed.append(box->text());
    const CriteriaMatch match(typed);
    lblConta->setText(QString::number(match.inUse()));

    QStringList found;
    try {
        scanRecords(frmTermario->archivePath(), TScadenza::Size, [&](const char *record, qint64) {
            if (match.accepts([record](int i) { return TScadenza::get(record, kCriteria[i].field); }))
                found.append(RigaScadenza(record));
            return true;
        });
    } catch (const ArchiveError &) {
        setLines(std::move(found));  // kept in the hidden list until the next search
        Messages::notice(Messages::archiveAccessText());
        return;
    }
    setLines(std::move(found));
    lblTrovate->setText(QStringLiteral("Il presente elenco contiene %1 schede.").arg(lines().size()));
    panContainer->show();
    panAvvio->hide();
    txtTrova->clear();
    txtTrova->setFocus();
}

void TfrmTrovaTermario::loadLine(const QString &line)
{
    if (Text::Trim(lblMemory->text()) == QLatin1String("Termario"))
        reloadIntoEditor(line);
}

void TfrmTrovaTermario::closeEvent(QCloseEvent *event)
{
    lblAttendere->hide();
    ListWindow::closeEvent(event);
}
