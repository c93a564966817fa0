#include "deadlines/Termario.h"

#include "common/Messages.h"
#include "common/RecordFile.h"
#include "common/Text.h"
#include "common/TypingLimit.h"
#include "common/WindowKit.h"
#include "deadlines/MenuTermario.h"
#include "deadlines/ScadenzaRules.h"
#include "deadlines/Scheda.h"
#include "deadlines/SchedaReport.h"
#include "shell/Avvio.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

TfrmTermario *frmTermario = nullptr;

namespace {

using Text::Trim;

const QString kBreak = QStringLiteral("\n\r\n\r");
const QString kAccessError =
    QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.") + kBreak
    + QStringLiteral("Accertarsi di possedere i privilegi di scrittura nella cartella di "
                     "installazione del programma.");
const QString kEmptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");

// What goToRecord's chooser answers besides a record number.
constexpr qint64 StayPut = 0;
constexpr qint64 EmptyArchive = -1;

const QColor kFrameColour(0x1F, 0x8A, 0x8A);
constexpr int RowPitch = 56;  // a caption above its box, and the gap to the next row
constexpr int BoxHeight = 28;

QString imageOf(const QString &name) { return QStringLiteral(":/images/termario_%1.svg").arg(name); }

// A label with no name of its own: the caption of a box, or a text of the layout.
QLabel *caption(QWidget *parent, const QString &text, QRect geometry)
{
    return WindowKit::makeLabel(parent, QString(), text, geometry);
}

// A picture that only adorns the window: assistive tools have nothing to read in it.
QLabel *decoration(QWidget *parent, const QString &name, const QString &image, QRect geometry)
{
    return WindowKit::makePicture(parent, name, QString(), imageOf(image), geometry);
}

QGroupBox *group(QWidget *parent, const QString &name, const QString &title, QRect geometry)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    return box;
}

// An edit box with its caption above it; the caption names the box for screen readers.
QLineEdit *edit(QWidget *parent, const QString &name, const QString &label, int x, int row, int width)
{
    const int y = 26 + row * RowPitch;
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(x, y + 20, width, BoxHeight);
    caption(parent, label, QRect(x, y, width, 18))->setBuddy(box);
    return box;
}

// A drop-down edit whose value can only be picked from its list, with its caption above it.
QComboBox *dropDown(QWidget *parent, const QString &name, const QString &label,
                    const QStringList &items, QRect geometry)
{
    QComboBox *box = WindowKit::makePickOnlyCombo(parent, name, items, geometry);
    box->setMaxVisibleItems(12);
    caption(parent, label, QRect(geometry.x(), geometry.y() - 20, geometry.width() + 20, 18))
        ->setBuddy(box);
    return box;
}

QStringList numbers(int first, int last)
{
    QStringList list;
    for (int n = first; n <= last; ++n)
        list << QString::number(n).rightJustified(2, u'0');
    return list;
}

// A tool-bar button: its picture with the caption under it.
QToolButton *toolButton(QWidget *parent, const QString &name, const QString &text,
                        const QString &image, int x)
{
    QToolButton *button = WindowKit::makeCaptionedButton(parent, name, text, imageOf(image), QSize(96, 70));
    button->move(x, 6);
    return button;
}

QToolButton *smallButton(QWidget *parent, const QString &name, const QString &text,
                         const QString &image, QPoint at, int size)
{
    QToolButton *button = WindowKit::makePictureButton(parent, name, text, imageOf(image),
                                                       QSize(size, size));
    button->move(at);
    return button;
}

QString textOf(const QWidget *control)
{
    if (const auto *box = qobject_cast<const QComboBox *>(control))
        return box->currentText();
    if (const auto *box = qobject_cast<const QLineEdit *>(control))
        return box->text();
    return static_cast<const QLabel *>(control)->text();
}

void setTextOf(QWidget *control, const QString &text)
{
    if (auto *box = qobject_cast<QComboBox *>(control))
        box->setEditText(text);
    else if (auto *box = qobject_cast<QLineEdit *>(control))
        WindowKit::setTextFromStart(box, text);
    else
        static_cast<QLabel *>(control)->setText(text);
}

// Forgets the picked item of a drop-down edit but keeps its text.
void clearSelectedItem(QComboBox *box)
{
    const QString text = box->currentText();
    box->setCurrentIndex(-1);
    box->setEditText(text);
}

void applyFlag(QCheckBox *box, FixedField::Flag flag)
{
    if (flag != FixedField::Flag::Neither)
        box->setChecked(flag == FixedField::Flag::Yes);
}

void showAccessError() { Messages::error(kAccessError); }

}  // namespace

TfrmTermario::TfrmTermario(QWidget *owner) : QWidget(owner)
{
    WindowKit::setupMainWindow(this, QStringLiteral(" Termario Pro 3.0 - Archivio scadenze e appuntamenti"));
    setAttribute(Qt::WA_StyledBackground);

    // The panel stays centred in the maximised window; a smaller screen scrolls it. The scroll
    // area comes first, so that the controls are made where they stay: moving a filled panel
    // into it would restyle each of them.
    auto *canvas = new QWidget;
    canvas->setObjectName(QStringLiteral("panCanvas"));
    auto *scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    // A click on a picture button must leave the focus in the box being edited: Qt gives the
    // focus of a click to the nearest parent that takes it, which must not be the scroll area.
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    scroller->setWidget(canvas);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller);

    panContainer = new QFrame(canvas);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->setFixedSize(1240, 664);
    createHeader(panContainer);
    createToolbar(panContainer);
    createDateTimeColumn(panContainer);
    createNavigation(panContainer);
    createDeadlineGroup(panContainer);
    createContactGroup(panContainer);
    createAppointmentGroup(panContainer);
    createNotesGroup(panContainer);
    createStatusLine(panContainer);
    setUpEntryBoxes();
    setUpSideActions();
    auto *centring = new QGridLayout(canvas);
    centring->addWidget(panContainer, 0, 0, Qt::AlignCenter);

    lblFile = WindowKit::makeStateLabel(this, QStringLiteral("lblFile"));
    lblData = WindowKit::makeStateLabel(this, QStringLiteral("lblData"));
    lblOra = WindowKit::makeStateLabel(this, QStringLiteral("lblOra"));
}

void TfrmTermario::createHeader(QWidget *panel)
{
    imgDecoro = decoration(panel, QStringLiteral("imgDecoro"), QStringLiteral("decoro"), QRect(22, 12, 48, 48));
    using WindowKit::makeLabel;
    makeLabel(panel, QStringLiteral("titTitolo"), QStringLiteral("Archivio scadenze e appuntamenti"),
              QRect(84, 12, 700, 28));
    makeLabel(panel, QStringLiteral("titSottotitolo"),
              QStringLiteral("Inserimento e modifica delle schede di scadenze, pagamenti e appuntamenti"),
              QRect(84, 40, 700, 20));
    makeLabel(panel, QStringLiteral("titAnno"), QStringLiteral("ARCHIVIO DELL'ANNO"), QRect(880, 26, 196, 18))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblAnno = makeLabel(panel, QStringLiteral("lblAnno"), QStringLiteral("ANNO"), QRect(1090, 12, 128, 48));
    lblAnno->setAlignment(Qt::AlignCenter);
}

void TfrmTermario::createToolbar(QWidget *panel)
{
    panControlli = new QFrame(panel);
    panControlli->setObjectName(QStringLiteral("panControlli"));
    panControlli->setGeometry(16, 74, 1208, 82);
    QWidget *bar = panControlli;
    // Four groups of buttons side by side, a thin line between two groups.
    struct ToolSpec {
        QToolButton *&button;
        const char *name;
        const char *caption;
        const char *image;
    };
    const QList<QList<ToolSpec>> groups = {
        {{cmdNuovo, "cmdNuovo", "Nuovo", "nuovo"}, {cmdSalva, "cmdSalva", "Salva", "salva"},
         {cmdDuplica, "cmdDuplica", "Duplica", "duplica"}},
        {{cmdTrova, "cmdTrova", "Trova", "trova"}, {cmdStampa, "cmdStampa", "Stampa", "stampa"},
         {cmdImporta, "cmdImporta", "Anteprima", "anteprima"},
         {cmdEsporta, "cmdEsporta", "Esporta archivio", "esporta"}},
        {{cmdDaConfermare, "cmdDaConfermare", "Da confermare", "daconfermare"},
         {cmdDaEffettuare, "cmdDaEffettuare", "Non assolti", "nonassolti"},
         {cmdEffettuate, "cmdEffettuate", "Scaduti", "scaduti"}},
        {{cmdGuida, "cmdGuida", "Guida", "guida"}, {cmdEsci, "cmdEsci", "Esci", "esci"}},
    };
    constexpr int buttonWidth = 96;
    constexpr int separatorGap = 4;
    int x = 8;
    for (const QList<ToolSpec> &group : groups) {
        if (x > 8) {
            auto *line = new QFrame(bar);
            line->setObjectName(QStringLiteral("shpSeparatore"));
            line->setGeometry(x + separatorGap - 1, 14, 1, 54);
            x += 2 * separatorGap;
        }
        for (const ToolSpec &tool : group) {
            tool.button = toolButton(bar, QString::fromLatin1(tool.name), QString::fromUtf8(tool.caption),
                                     QString::fromLatin1(tool.image), x);
            x += buttonWidth;
        }
    }

    connect(cmdNuovo, &QToolButton::clicked, this, &TfrmTermario::cmdNuovoClick);
    connect(cmdSalva, &QToolButton::clicked, this, &TfrmTermario::cmdSalvaClick);
    connect(cmdDuplica, &QToolButton::clicked, this, &TfrmTermario::cmdDuplicaClick);
    connect(cmdStampa, &QToolButton::clicked, this, &TfrmTermario::cmdStampaClick);
    connect(cmdImporta, &QToolButton::clicked, this, &TfrmTermario::cmdImportaClick);
    connect(cmdGuida, &QToolButton::clicked, this, &TfrmTermario::cmdGuidaClick);
    connect(cmdEsci, &QToolButton::clicked, this, &TfrmTermario::cmdEsciClick);
}

void TfrmTermario::createDateTimeColumn(QWidget *panel)
{
    grpData = group(panel, QStringLiteral("grpData"), QStringLiteral(" Data scadenza: "), QRect(16, 168, 340, 88));
    icoData = decoration(grpData, QStringLiteral("icoData"), QStringLiteral("data"), QRect(14, 34, 38, 38));
    txtGiorno = dropDown(grpData, QStringLiteral("txtGiorno"), QStringLiteral("Giorno:"), numbers(1, 31),
                         QRect(70, 48, 76, BoxHeight));
    txtMese = dropDown(grpData, QStringLiteral("txtMese"), QStringLiteral("Mese:"), ScadenzaRules::monthNames(),
                       QRect(162, 48, 160, BoxHeight));

    grpOra = group(panel, QStringLiteral("grpOra"), QStringLiteral(" Ora appuntamento: "), QRect(16, 266, 340, 88));
    icoOra = decoration(grpOra, QStringLiteral("icoOra"), QStringLiteral("ora"), QRect(14, 34, 38, 38));
    txtOreApp = dropDown(grpOra, QStringLiteral("txtOreApp"), QStringLiteral("Ore:"), numbers(0, 23),
                         QRect(70, 48, 76, BoxHeight));
    caption(grpOra, QStringLiteral(":"), QRect(146, 48, 16, BoxHeight))->setAlignment(Qt::AlignCenter);
    txtMinutiApp = dropDown(grpOra, QStringLiteral("txtMinutiApp"), QStringLiteral("Minuti:"), numbers(0, 59),
                            QRect(162, 48, 76, BoxHeight));

    QGroupBox *notice = group(panel, QStringLiteral("shpAvviso"), QStringLiteral(" Preavviso: "),
                              QRect(16, 364, 340, 76));
    QLabel *before = caption(notice, QStringLiteral("Avvisa n."), QRect(14, 34, 62, BoxHeight));
    txtAvviso = new QLineEdit(notice);
    txtAvviso->setObjectName(QStringLiteral("txtAvviso"));
    txtAvviso->setGeometry(78, 34, 48, BoxHeight);
    txtAvviso->setAlignment(Qt::AlignCenter);
    before->setBuddy(txtAvviso);
    caption(notice, QStringLiteral("giorni prima della scadenza."), QRect(136, 34, 196, BoxHeight));
}

void TfrmTermario::createNavigation(QWidget *panel)
{
    shpFrecce = group(panel, QStringLiteral("shpFrecce"), QStringLiteral(" Schede in archivio: "),
                      QRect(16, 450, 340, 150));
    cmdPrimo = smallButton(shpFrecce, QStringLiteral("cmdPrimo"), QStringLiteral("Prima scheda"),
                           QStringLiteral("primo"), QPoint(14, 52), 44);
    cmdIndietro = smallButton(shpFrecce, QStringLiteral("cmdIndietro"), QStringLiteral("Scheda precedente"),
                              QStringLiteral("indietro"), QPoint(66, 52), 44);
    lblPosizione = WindowKit::makeLabel(shpFrecce, QStringLiteral("lblPosizione"), QString(), QRect(122, 56, 96, 40));
    lblPosizione->setAlignment(Qt::AlignCenter);
    caption(shpFrecce, QStringLiteral("scheda n."), QRect(122, 100, 96, 18))->setAlignment(Qt::AlignCenter);
    cmdAvanti = smallButton(shpFrecce, QStringLiteral("cmdAvanti"), QStringLiteral("Scheda successiva"),
                            QStringLiteral("avanti"), QPoint(226, 52), 44);
    cmdUltimo = smallButton(shpFrecce, QStringLiteral("cmdUltimo"), QStringLiteral("Ultima scheda"),
                            QStringLiteral("ultimo"), QPoint(278, 52), 44);

    connect(cmdPrimo, &QToolButton::clicked, this, &TfrmTermario::cmdPrimoClick);
    connect(cmdIndietro, &QToolButton::clicked, this, &TfrmTermario::cmdIndietroClick);
    connect(cmdAvanti, &QToolButton::clicked, this, &TfrmTermario::cmdAvantiClick);
    connect(cmdUltimo, &QToolButton::clicked, this, &TfrmTermario::cmdUltimoClick);
}

void TfrmTermario::createDeadlineGroup(QWidget *panel)
{
    QGroupBox *box = group(panel, QStringLiteral("grpScadenza"), QStringLiteral(" Scadenza o appuntamento: "),
                           QRect(372, 168, 418, 266));
    txtBeneficiario = edit(box, QStringLiteral("txtBeneficiario"), QStringLiteral("Tipologia:"), 16, 0, 386);
    txtDettagli = edit(box, QStringLiteral("txtDettagli"), QStringLiteral("Causale scadenza o appuntamento:"), 16, 1, 386);
    txtOfficina = edit(box, QStringLiteral("txtOfficina"), QStringLiteral("Pagamento:"), 16, 2, 386);
    txtCosto = edit(box, QStringLiteral("txtCosto"), QStringLiteral("Importo in euro:"), 16, 3, 150);
    txtCosto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtContatto = edit(box, QStringLiteral("txtContatto"), QStringLiteral("Esito:"), 182, 3, 220);
}

void TfrmTermario::createContactGroup(QWidget *panel)
{
    QGroupBox *box = group(panel, QStringLiteral("grpContatto"), QStringLiteral(" Contatto: "),
                           QRect(806, 168, 418, 266));
    txtPagatore = edit(box, QStringLiteral("txtPagatore"), QStringLiteral("Cognome e nome:"), 16, 0, 342);
    impPag = smallButton(box, QStringLiteral("impPag"), QStringLiteral("Importa dai contatti"),
                         QStringLiteral("importa"), QPoint(364, 42), 32);
    txtCodFisc = edit(box, QStringLiteral("txtCodFisc"), QStringLiteral("Codice fiscale:"), 16, 1, 166);
    btnCodFisc = smallButton(box, QStringLiteral("btnCodFisc"), QStringLiteral("Controlla il codice fiscale"),
                             QStringLiteral("codfisc"), QPoint(186, 98), 32);
    txtNumTessera = edit(box, QStringLiteral("txtNumTessera"), QStringLiteral("Zona:"), 230, 1, 172);
    txtCarica = edit(box, QStringLiteral("txtCarica"), QStringLiteral("Questioni in sospeso:"), 16, 2, 386);
    txtTelCel = edit(box, QStringLiteral("txtTelCel"), QStringLiteral("Tel. cellulare:"), 16, 3, 166);
    txtRecapito = edit(box, QStringLiteral("txtRecapito"), QStringLiteral("Recapito preferenziale:"), 198, 3, 204);
}

void TfrmTermario::createAppointmentGroup(QWidget *panel)
{
    QGroupBox *box = group(panel, QStringLiteral("grpAppuntamento"), QStringLiteral(" Dettagli appuntamento: "),
                           QRect(372, 444, 418, 156));
    txtAnticipi = edit(box, QStringLiteral("txtAnticipi"), QStringLiteral("Altre persone da incontrare:"), 16, 0, 386);
    txtComplessivo = edit(box, QStringLiteral("txtComplessivo"), QStringLiteral("Luogo appuntamento:"), 16, 1, 236);
    txtRateazione = edit(box, QStringLiteral("txtRateazione"), QStringLiteral("Durata prevista:"), 268, 1, 134);
}

void TfrmTermario::createNotesGroup(QWidget *panel)
{
    QGroupBox *box = group(panel, QStringLiteral("grpNote"), QStringLiteral(" Note e stato: "),
                           QRect(806, 444, 418, 156));
    txtNote = edit(box, QStringLiteral("txtNote"), QStringLiteral("Note:"), 16, 0, 386);
    chkDaConfermare = new QCheckBox(QStringLiteral("Appuntamento da confermare"), box);
    chkDaConfermare->setObjectName(QStringLiteral("chkDaConfermare"));
    chkDaConfermare->setGeometry(16, 100, 230, 24);
    chkEffettuata = new QCheckBox(QStringLiteral("Impegno assolto"), box);
    chkEffettuata->setObjectName(QStringLiteral("chkEffettuata"));
    chkEffettuata->setGeometry(262, 100, 140, 24);
}

void TfrmTermario::createStatusLine(QWidget *panel)
{
    shpInfo = new QFrame(panel);
    shpInfo->setObjectName(QStringLiteral("shpInfo"));
    shpInfo->setGeometry(16, 614, 1208, 34);
    decoration(shpInfo, QStringLiteral("icoInfo"), QStringLiteral("info"), QRect(10, 7, 20, 20));
    panInfo = WindowKit::makeLabel(shpInfo, QStringLiteral("panInfo"),
                                   QStringLiteral("Pronto per archiviare una nuova scheda..."), QRect(38, 0, 1160, 34));
}

// Typing limits, key filters, the Return chain, focus frames and the tab order of the boxes.
void TfrmTermario::setUpEntryBoxes()
{
    // Return moves through the boxes in this order; txtNote goes back to txtGiorno.
    const std::array<std::pair<QWidget *, QFrame *TfrmTermario::*>, 20> boxes{{
        {txtGiorno, &TfrmTermario::effGiorno},         {txtMese, &TfrmTermario::effMese},
        {txtOreApp, &TfrmTermario::effOreApp},         {txtMinutiApp, &TfrmTermario::effMinutiApp},
        {txtAvviso, &TfrmTermario::effAvviso},         {txtBeneficiario, &TfrmTermario::effBeneficiario},
        {txtDettagli, &TfrmTermario::effDettagli},     {txtOfficina, &TfrmTermario::effOfficina},
        {txtCosto, &TfrmTermario::effCosto},           {txtContatto, &TfrmTermario::effContatto},
        {txtPagatore, &TfrmTermario::effPagatore},     {txtCodFisc, &TfrmTermario::effCodFisc},
        {txtNumTessera, &TfrmTermario::effNumTessera}, {txtCarica, &TfrmTermario::effCarica},
        {txtTelCel, &TfrmTermario::effTelCel},         {txtRecapito, &TfrmTermario::effRecapito},
        {txtAnticipi, &TfrmTermario::effAnticipi},     {txtComplessivo, &TfrmTermario::effComplessivo},
        {txtRateazione, &TfrmTermario::effRateazione}, {txtNote, &TfrmTermario::effNote},
    }};
    for (const auto &[box, frame] : boxes) {
        this->*frame = WindowKit::addFocusFrame(box, QStringLiteral("eff") + box->objectName().mid(3),
                                                kFrameColour);
        m_returnChain.append(box);
    }

    // Typing limits of the boxes that take typing; text put there by the program is not cut
    // (a contact import may fill txtCarica with up to 250 characters).
    const std::array<std::pair<QLineEdit *, int>, 16> limits{{
        {txtAvviso, 3},      {txtBeneficiario, 50}, {txtDettagli, 250},  {txtOfficina, 150},
        {txtCosto, 15},      {txtContatto, 50},     {txtPagatore, 50},   {txtCodFisc, 16},
        {txtNumTessera, 50}, {txtCarica, 50},       {txtTelCel, 30},     {txtRecapito, 50},
        {txtAnticipi, 120},  {txtComplessivo, 50},  {txtRateazione, 50}, {txtNote, 250},
    }};
    for (const auto &[box, limit] : limits)
        limitTyping(box, limit);

    WindowKit::allowDigitsOnly(txtAvviso);
    WindowKit::allowDigitsOnly(txtCosto, QStringLiteral(","));

    // Installed after the digit filters, so this window sees Return first.
    for (QWidget *box : m_returnChain)
        box->installEventFilter(this);

    QList<QWidget *> tabOrder = m_returnChain;
    tabOrder.insert(tabOrder.indexOf(txtNote), chkDaConfermare);
    tabOrder.append(chkEffettuata);
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

QList<QComboBox *> TfrmTermario::dropDowns() const { return {txtGiorno, txtMese, txtOreApp, txtMinutiApp}; }

// Every stored text field with the control that shows it, in field order.
QList<std::pair<ScadenzaField, QWidget *>> TfrmTermario::fieldControls() const
{
    using F = ScadenzaField;
    return {
        {F::Giorno, txtGiorno},           {F::Mese, txtMese},
        {F::Anno, lblAnno},               {F::Data, lblData},
        {F::OreApp, txtOreApp},           {F::MinutiApp, txtMinutiApp},
        {F::Ora, lblOra},                 {F::Avviso, txtAvviso},
        {F::Pagatore, txtPagatore},       {F::CodFisc, txtCodFisc},
        {F::NumTessera, txtNumTessera},   {F::Carica, txtCarica},
        {F::TelCel, txtTelCel},           {F::Recapito, txtRecapito},
        {F::Anticipi, txtAnticipi},       {F::Complessivo, txtComplessivo},
        {F::Rateazione, txtRateazione},   {F::Beneficiario, txtBeneficiario},
        {F::Dettagli, txtDettagli},       {F::Officina, txtOfficina},
        {F::Costo, txtCosto},             {F::Contatto, txtContatto},
        {F::Note, txtNote},
    };
}

void TfrmTermario::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window restored by the window system is only redrawn; a real show starts a new record.
    if (!event->spontaneous())
        subNuovoRecord();
}

void TfrmTermario::closeEvent(QCloseEvent *event)
{
    // Nothing is saved and nothing is asked: the home menu comes back.
    if (frmAvvio)
        WindowKit::handOver(frmAvvio, this);
    event->accept();
}

bool TfrmTermario::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QWidget *>(watched);
    const qsizetype index = m_returnChain.indexOf(box);
    if (index < 0)
        return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::KeyPress:
        if (WindowKit::isReturnKey(event)) {
            m_returnChain[(index + 1) % m_returnChain.size()]->setFocus();
            return true;
        }
        break;
    case QEvent::KeyRelease:
        if (box == txtCodFisc) {
            const QString upper = Text::UpperAZ(Trim(txtCodFisc->text()));
            if (upper != txtCodFisc->text()) {
                const int cursor = txtCodFisc->cursorPosition();
                txtCodFisc->setText(upper);
                txtCodFisc->setCursorPosition(cursor);
            }
        }
        break;
    case QEvent::FocusOut:
        if (box == txtCosto && WindowKit::isLeavingBox(event))
            normaliseAmount();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// The amount as the program writes it back, on leaving its box and on saving: whatever was
// typed, a save never stores an amount that cannot be read back ("1,2,3" or ",").
void TfrmTermario::normaliseAmount() { txtCosto->setText(FormatImporto(txtCosto->text(), 4)); }

void TfrmTermario::resetDateAndTime()
{
    for (QComboBox *box : dropDowns())
        box->setCurrentIndex(-1);
    txtGiorno->setEditText(QString());
    txtMese->setEditText(QString());
    txtOreApp->setEditText(QStringLiteral("00"));
    txtMinutiApp->setEditText(QStringLiteral("00"));
}

void TfrmTermario::subNuovoRecord()
{
    resetDateAndTime();
    for (QLineEdit *box : {txtAvviso, txtPagatore, txtCodFisc, txtNumTessera, txtCarica, txtTelCel,
                           txtRecapito, txtAnticipi, txtComplessivo, txtRateazione, txtBeneficiario,
                           txtDettagli, txtOfficina, txtContatto, txtNote})
        box->clear();
    txtCosto->setText(QStringLiteral("0,00"));
    chkDaConfermare->setChecked(false);
    chkEffettuata->setChecked(false);
    lblPosizione->clear();
    txtGiorno->setFocus();
}

void TfrmTermario::cmdNuovoClick() { subNuovoRecord(); }

void TfrmTermario::cmdSalvaClick()
{
    for (QComboBox *box : dropDowns())
        clearSelectedItem(box);
    normaliseAmount();

    const ScadenzaRules::SaveCheck check = ScadenzaRules::checkSave(
        {txtGiorno->currentText(), txtMese->currentText(), txtOreApp->currentText(),
         txtMinutiApp->currentText(), txtAvviso->text(), txtDettagli->text(), txtPagatore->text(),
         lblAnno->text()});
    if (check.ora)
        lblOra->setText(*check.ora);
    if (check.data)
        lblData->setText(*check.data);
    if (check.passed()) {
        writeRecord();
        return;
    }

    if (check.kind == MsgKind::Notice)
        Messages::notice(check.message);
    else
        Messages::warning(check.message);
    using ScadenzaRules::Box;
    const std::array<std::pair<Box, QWidget *>, 7> focusTargets{{
        {Box::Giorno, txtGiorno}, {Box::Mese, txtMese}, {Box::OreApp, txtOreApp},
        {Box::MinutiApp, txtMinutiApp}, {Box::Avviso, txtAvviso}, {Box::Dettagli, txtDettagli},
        {Box::Pagatore, txtPagatore},
    }};
    for (const auto &[target, box] : focusTargets) {
        if (target == check.focus)
            box->setFocus();
    }
}

// Appends a new record or overwrites the one on screen, one record written either way.
void TfrmTermario::writeRecord()
{
    const bool append = Trim(lblPosizione->text()).isEmpty();
    try {
        RecordFile archive(TScadenza::Size);
        ApriArchivio(archive, lblFile->text());
        m_indice = append ? archive.count() : position() - 1;
        fillBuffer();
        archive.write(m_indice, m_scheda.data());
        archive.close();  // a write that only fails on closing is a failed save too
    } catch (const ArchiveError &) {
        showAccessError();
        return;
    }
    lblPosizione->setText(QString::number(m_indice + 1));
    Messages::information(append
                              ? QStringLiteral("La scheda corrente è stata salvata in archivio.")
                              : QStringLiteral("Le modifiche apportate alla scheda corrente sono "
                                               "state salvate in archivio."));
}

void TfrmTermario::fillBuffer()
{
    for (const auto &[field, control] : fieldControls())
        m_scheda.set(field, textOf(control));
    m_scheda.setFlag(ScadenzaField::DaConfermare, chkDaConfermare->isChecked());
    m_scheda.setFlag(ScadenzaField::Effettuata, chkEffettuata->isChecked());
}

qint64 TfrmTermario::position() const
{
    // A text that is not a record number gives 0, which no record has: reading or writing
    // there fails and is reported as an access failure.
    return Trim(lblPosizione->text()).toLongLong();
}

void TfrmTermario::goToRecord(const std::function<qint64(qint64 count)> &choose)
{
    qint64 number = StayPut;
    try {
        RecordFile archive(TScadenza::Size);
        ApriArchivio(archive, lblFile->text());
        number = choose(archive.count());
        if (number > 0) {
            m_indice = number - 1;
            archive.read(m_indice, m_scheda.data());
        }
    } catch (const ArchiveError &) {
        showAccessError();
        return;
    }
    if (number == EmptyArchive)
        Messages::information(kEmptyArchive);
    else if (number > 0)
        loadRecord(m_scheda, number);
}

void TfrmTermario::cmdPrimoClick()
{
    goToRecord([](qint64 count) { return count == 0 ? EmptyArchive : 1; });
}

void TfrmTermario::cmdUltimoClick()
{
    goToRecord([](qint64 count) { return count == 0 ? EmptyArchive : count; });
}

void TfrmTermario::cmdAvantiClick()
{
    goToRecord([this](qint64 count) {
        if (count == 0) {
            lblPosizione->clear();
            return EmptyArchive;
        }
        const qint64 current = position();  // a new record counts as 0: Next shows record 1
        return current >= count ? StayPut : current + 1;
    });
}

void TfrmTermario::cmdIndietroClick()
{
    goToRecord([this](qint64 count) {
        const QString current = Trim(lblPosizione->text());
        if (current == QLatin1String("1"))
            return StayPut;
        if (count == 0)
            return EmptyArchive;
        if (current.isEmpty() || current == QLatin1String("2"))
            return qint64(1);
        return position() - 1;
    });
}

void TfrmTermario::loadRecord(const TScadenza &record, qint64 number)
{
    for (const auto &[field, control] : fieldControls())
        setTextOf(control, record.get(field));
    applyFlag(chkDaConfermare, record.flag(ScadenzaField::DaConfermare));
    applyFlag(chkEffettuata, record.flag(ScadenzaField::Effettuata));
    lblPosizione->setText(QString::number(number));
}

void TfrmTermario::cmdDuplicaClick()
{
    if (Trim(lblPosizione->text()).isEmpty()) {
        Messages::warning(QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire "
                                         "soltanto dopo che questa è stata inserita in archivio."));
        return;
    }
    lblPosizione->clear();
    try {
        // Only makes sure the archive can still be reached; nothing is read or written.
        RecordFile archive(TScadenza::Size);
        ApriArchivio(archive, lblFile->text());
    } catch (const ArchiveError &) {
        showAccessError();
        return;
    }
    resetDateAndTime();
    txtGiorno->setFocus();
    Messages::information(
        QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.") + kBreak
        + QStringLiteral("Al termine premere Salva per inserire la scheda in archivio."));
}

DeadlineCardFields TfrmTermario::cardFields() const
{
    DeadlineCardFields card;
    card.giorno = Trim(txtGiorno->currentText());
    card.mese = Trim(txtMese->currentText());
    card.anno = Trim(lblAnno->text());
    card.oreApp = Trim(txtOreApp->currentText());
    card.minutiApp = Trim(txtMinutiApp->currentText());
    card.avviso = Trim(txtAvviso->text());
    card.beneficiario = Trim(txtBeneficiario->text());
    card.dettagli = Trim(txtDettagli->text());
    card.officina = Trim(txtOfficina->text());
    card.costo = Trim(txtCosto->text());
    card.contatto = Trim(txtContatto->text());
    card.pagatore = Trim(txtPagatore->text());
    card.codFisc = Trim(txtCodFisc->text());
    card.numTessera = Trim(txtNumTessera->text());
    card.carica = Trim(txtCarica->text());
    card.telCel = Trim(txtTelCel->text());
    card.recapito = Trim(txtRecapito->text());
    card.anticipi = Trim(txtAnticipi->text());
    card.complessivo = Trim(txtComplessivo->text());
    card.rateazione = Trim(txtRateazione->text());
    card.note = Trim(txtNote->text());
    card.daConfermare = chkDaConfermare->isChecked();
    card.effettuata = chkEffettuata->isChecked();
    return card;
}

void TfrmTermario::cmdStampaClick() { printScheda(this, deadlineCard(cardFields())); }

void TfrmTermario::cmdImportaClick() { previewScheda(this, deadlineCard(cardFields())); }

void TfrmTermario::cmdGuidaClick() { showTermarioHelp(this); }

void TfrmTermario::cmdEsciClick() { close(); }

QString TfrmTermario::archivePath() const { return Trim(lblFile->text()); }
