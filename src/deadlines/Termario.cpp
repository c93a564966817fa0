/*
 * Builds and drives the deadline editor: a fixed-layout panel of drop-downs, entry boxes and check
 * boxes, plus state labels for the archive path, the composed date and time. EntryFields ties each
 * box to a TScadenza field and moves text between the boxes and a record's bytes. RecordEditor
 * works on the archive file, moving between records and saving, and calls back into archivePath,
 * fillRecord and showRecord. A save runs ScadenzaRules::checkSave on the boxes, writes the
 * composed time and date into lblOra and lblData, and only then lets RecordEditor write.
 * archivePath reads lblFile, which the year prompt fills before it hands over.
 */
#include "deadlines/Termario.h"

#include "common/CardReport.h"
#include "common/Help.h"
#include "common/Home.h"
#include "common/Messages.h"
#include "common/Text.h"
#include "common/TextTidy.h"
#include "common/WindowKit.h"
#include "deadlines/DeadlineCard.h"
#include "deadlines/ScadenzaRules.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <array>

// The single editor other windows reach through this pointer. The year prompt tests it for null
// before handing over.
TfrmTermario *frmTermario = nullptr;

namespace {

using Text::Trim;

constexpr int RowPitch = 56;  // a caption above its box, and the gap to the next row
// One height for every entry box and drop-down, so boxes on the same row line up with their
// captions.
constexpr int BoxHeight = 28;

// Pictures come from the resources as termario_<name>.svg, e.g. "salva" gives
// ":/images/termario_salva.svg".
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
    // Children of a group are placed at absolute coordinates inside it; no layout manages them.
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    return box;
}

// An entry box of a group: its caption above it, in one of the group's rows.
QLineEdit *edit(QWidget *parent, const QString &name, const QString &label, int x, int row, int width)
{
    // Rows start at y 26 and sit RowPitch apart, and the box goes 20 pixels below its row so the
    // caption fits above it. Row 2, for example, puts the box at y 26 + 112 + 20 = 158.
    const int y = 26 + row * RowPitch;
    return WindowKit::makeEntryBox(parent, name, label, QRect(x, y + 20, width, BoxHeight));
}

// A drop-down edit whose value can only be picked from its list, with its caption above it.
QComboBox *dropDown(QWidget *parent, const QString &name, const QString &label,
                    const QStringList &items, QRect geometry)
{
    QComboBox *box = WindowKit::makePickOnlyCombo(parent, name, items, geometry);
    // Twelve visible items let the month list open without scrolling.
    box->setMaxVisibleItems(12);
    // The caption sits 20 pixels above the drop-down and is 20 pixels wider. As its buddy, its
    // mnemonic moves the focus to the drop-down.
    caption(parent, label, QRect(geometry.x(), geometry.y() - 20, geometry.width() + 20, 18))
        ->setBuddy(box);
    return box;
}

QStringList numbers(int first, int last)
{
    QStringList list;
    // Every item is two digits, e.g. numbers(0, 59) gives "00" to "59". A picked value therefore
    // always meets the two-character rule of the save checks.
    for (int n = first; n <= last; ++n)
        list << QString::number(n).rightJustified(2, u'0');
    return list;
}

// A tool-bar button: its picture with the caption under it.
QToolButton *toolButton(QWidget *parent, const QString &name, const QString &text,
                        const QString &image, int x)
{
    // The 96-pixel width matches buttonWidth in createToolbar, which steps x by that amount. Every
    // tool button sits 6 pixels from the bar's top.
    QToolButton *button = WindowKit::makeCaptionedButton(parent, name, text, imageOf(image), QSize(96, 70));
    button->move(x, 6);
    return button;
}

QToolButton *smallButton(QWidget *parent, const QString &name, const QString &text,
                         const QString &image, QPoint at, int size)
{
    // Square picture button whose text is given to WindowKit along with its picture.
    QToolButton *button = WindowKit::makePictureButton(parent, name, text, imageOf(image),
                                                       QSize(size, size));
    button->move(at);
    return button;
}

// Forgets the picked item of a drop-down edit but keeps its text.
void clearSelectedItem(QComboBox *box)
{
    // The text is read first because dropping the picked item with index -1 empties the edit text
    // of a QComboBox. Putting the text back leaves the drop-down showing what it showed, with no
    // item selected.
    const QString text = box->currentText();
    box->setCurrentIndex(-1);
    box->setEditText(text);
}

}  // namespace

TfrmTermario::TfrmTermario(QWidget *owner) : QWidget(owner)
{
    WindowKit::setupMainWindow(this, QStringLiteral(" Termario Pro 3.0 - Archivio scadenze e appuntamenti"));
    setAttribute(Qt::WA_StyledBackground);

    // The create steps only build widgets at fixed positions inside the 1240 by 664 panel.
    panContainer = WindowKit::makeCentredPanel(this, QSize(1240, 664));
    createHeader(panContainer);
    createToolbar(panContainer);
    createDateTimeColumn(panContainer);
    createNavigation(panContainer);
    createDeadlineGroup(panContainer);
    createContactGroup(panContainer);
    createAppointmentGroup(panContainer);
    createNotesGroup(panContainer);
    createStatusLine(panContainer);
    // The three state labels live on the window, not the panel. They must exist before
    // setUpEntryBoxes, which binds lblData and lblOra to record fields.
    lblFile = WindowKit::makeStateLabel(this, QStringLiteral("lblFile"));
    lblData = WindowKit::makeStateLabel(this, QStringLiteral("lblData"));
    lblOra = WindowKit::makeStateLabel(this, QStringLiteral("lblOra"));
    // Runs after every create step, because it is given panContainer and the object names of boxes
    // those steps made. It also wires RecordEditor to lblPosizione.
    setUpEntryBoxes();
    setUpSideActions();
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
    // Shows "ANNO" until the year prompt writes the chosen year. Every saved record takes its Anno
    // field from this label.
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
    // Before each group but the first, a one-pixel line goes in the middle of an 8-pixel gap.
    // After the first three buttons x is 8 + 288 = 296, the line is drawn at 299 and the next
    // group starts at 304.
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

    // The picture buttons take no focus; a user without a mouse saves with the usual keys.
    cmdSalva->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));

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
    // The day list offers 01 to 31 in every month. checkSave only checks its length, and leaves it
    // to IsDate whether the day exists.
    txtGiorno = dropDown(grpData, QStringLiteral("txtGiorno"), QStringLiteral("Giorno:"), numbers(1, 31),
                         QRect(70, 48, 76, BoxHeight));
    // The month items are the names monthNumber recognises, so a picked month always converts to
    // 1-12.
    txtMese = dropDown(grpData, QStringLiteral("txtMese"), QStringLiteral("Mese:"), ScadenzaRules::monthNames(),
                       QRect(162, 48, 160, BoxHeight));

    grpOra = group(panel, QStringLiteral("grpOra"), QStringLiteral(" Ora appuntamento: "), QRect(16, 266, 340, 88));
    icoOra = decoration(grpOra, QStringLiteral("icoOra"), QStringLiteral("ora"), QRect(14, 34, 38, 38));
    txtOreApp = dropDown(grpOra, QStringLiteral("txtOreApp"), QStringLiteral("Ore:"), numbers(0, 23),
                         QRect(70, 48, 76, BoxHeight));
    // A plain colon between the hour and minute drop-downs, placed in the 16-pixel gap between
    // them.
    caption(grpOra, QStringLiteral(":"), QRect(146, 48, 16, BoxHeight))->setAlignment(Qt::AlignCenter);
    txtMinutiApp = dropDown(grpOra, QStringLiteral("txtMinutiApp"), QStringLiteral("Minuti:"), numbers(0, 59),
                            QRect(162, 48, 76, BoxHeight));

    QGroupBox *notice = group(panel, QStringLiteral("shpAvviso"), QStringLiteral(" Preavviso: "),
                              QRect(16, 364, 340, 76));
    QLabel *before = caption(notice, QStringLiteral("Avvisa n."), QRect(14, 34, 62, BoxHeight));
    // Built by hand rather than through edit(), because its caption sits beside it on the same
    // line instead of above it.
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
    // Shows the number of the record on screen. showRecord writes it, subNuovoRecord clears it,
    // and RecordEditor is handed it too.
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
    // The box names keep the record's field names whatever their captions say. txtBeneficiario,
    // captioned "Tipologia", is stored in Beneficiario, and RigaScadenza shows that field as
    // "Tipo".
    txtBeneficiario = edit(box, QStringLiteral("txtBeneficiario"), QStringLiteral("Tipologia:"), 16, 0, 386);
    txtDettagli = edit(box, QStringLiteral("txtDettagli"), QStringLiteral("Causale scadenza o appuntamento:"), 16, 1, 386);
    txtOfficina = edit(box, QStringLiteral("txtOfficina"), QStringLiteral("Pagamento:"), 16, 2, 386);
    // Right-aligned like a figure. The event filter rewrites it on leaving the box, and
    // cmdSalvaClick rewrites it before a save.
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
    // The two check boxes are not EntryFields boxes. Their state reaches the record only through
    // fillRecord, and comes back from it through showRecord.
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
    // Status text at the foot of the panel, starting with the ready message.
    panInfo = WindowKit::makeLabel(shpInfo, QStringLiteral("panInfo"),
                                   QStringLiteral("Pronto per archiviare una nuova scheda..."), QRect(38, 0, 1160, 34));
}

// Typing limits, key filters, the Return chain, focus frames and the tab order of the boxes.
// The entry boxes in the order Return moves through them, txtNote back to txtGiorno, with the
// field each stores, its typing limit and its key rule. Text the program puts into a box is not
// cut by the limit (a contact import may fill txtCarica with up to 250 characters).
void TfrmTermario::setUpEntryBoxes()
{
    using F = ScadenzaField;
    // Each entry ties a box's object name to its field and typing limit, and the list order is
    // also the order boxes() returns, which the tab chain below is built from.
    m_fields = std::make_unique<EntryFields<TScadenza, ScadenzaField>>(
        panContainer,
        QList<EntryField<ScadenzaField>>{
            {F::Giorno, "txtGiorno", 0},           {F::Mese, "txtMese", 0},
            {F::OreApp, "txtOreApp", 0},           {F::MinutiApp, "txtMinutiApp", 0},
            {F::Avviso, "txtAvviso", 3, KeyRule::Digits},
            {F::Beneficiario, "txtBeneficiario", 50}, {F::Dettagli, "txtDettagli", 250},
            {F::Officina, "txtOfficina", 150},     {F::Costo, "txtCosto", 15, KeyRule::DigitsAndComma},
            {F::Contatto, "txtContatto", 50},      {F::Pagatore, "txtPagatore", 50},
            {F::CodFisc, "txtCodFisc", 16},        {F::NumTessera, "txtNumTessera", 50},
            {F::Carica, "txtCarica", 50},          {F::TelCel, "txtTelCel", 30},
            {F::Recapito, "txtRecapito", 50},      {F::Anticipi, "txtAnticipi", 120},
            {F::Complessivo, "txtComplessivo", 50}, {F::Rateazione, "txtRateazione", 50},
            {F::Note, "txtNote", 250},
        });
    // The year, the due date and the time the last save composed are stored from their labels.
    m_fields->bindState(F::Anno, lblAnno);
    // These labels hold what the last cmdSalvaClick composed. cmdSalvaClick writes them before it
    // asks RecordEditor to save, so the record gets the date and time of that save.
    m_fields->bindState(F::Data, lblData);
    m_fields->bindState(F::Ora, lblOra);

    tidyOnEdit(txtCodFisc, Tidy::UpperTrimmed);  // also what is pasted with the mouse
    // Lets eventFilter see txtCosto leave its box and normalise the amount.
    txtCosto->installEventFilter(this);

    // The check boxes join the tab chain: chkDaConfermare just before txtNote, chkEffettuata last.
    // The chain ends "..., txtRateazione, chkDaConfermare, txtNote, chkEffettuata", and the loop
    // links each neighbour to the next.
    QList<QWidget *> tabOrder = m_fields->boxes();
    tabOrder.insert(tabOrder.indexOf(txtNote), chkDaConfermare);
    tabOrder.append(chkEffettuata);
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // The binding gives RecordEditor the record size, the position label, the path, the fill and
    // show callbacks and the saved message. The lambdas capture this, and the window owns m_editor
    // through a unique_ptr.
    m_editor = std::make_unique<RecordEditor>(RecordEditor::Binding{
        TScadenza::Size, lblPosizione, [this] { return archivePath(); },
        [this](char *record) { fillRecord(record); },
        [this](const char *record, qint64 number) { showRecord(record, number); },
        QStringLiteral("La scheda corrente è stata salvata in archivio.")});
}

// The four drop-downs, in the order resetDateAndTime and cmdSalvaClick walk them.
QList<QComboBox *> TfrmTermario::dropDowns() const { return {txtGiorno, txtMese, txtOreApp, txtMinutiApp}; }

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
    Home::returnFrom(this);
    event->accept();
}

bool TfrmTermario::eventFilter(QObject *watched, QEvent *event)
{
    // Normalises on leaving the box but never consumes the event, so the focus still moves as
    // usual.
    if (watched == txtCosto && WindowKit::isLeavingBox(event))
        normaliseAmount();
    return QWidget::eventFilter(watched, event);
}

// The amount as the program writes it back, on leaving its box and on saving: whatever was
// typed, a save never stores an amount that cannot be read back ("1,2,3" or ",").
void TfrmTermario::normaliseAmount() { txtCosto->setText(FormatImporto(txtCosto->text(), 4)); }

// Index -1 drops any picked item first. Day and month are then left empty so a save demands them
// again, while hour and minute show "00", which already meets the two-character rule.
void TfrmTermario::resetDateAndTime()
{
    for (QComboBox *box : dropDowns())
        box->setCurrentIndex(-1);
    txtGiorno->setEditText(QString());
    txtMese->setEditText(QString());
    txtOreApp->setEditText(QStringLiteral("00"));
    txtMinutiApp->setEditText(QStringLiteral("00"));
}

// Empties the form for a new record without touching the archive. lblData and lblOra keep their
// last values until the next save composes new ones.
void TfrmTermario::subNuovoRecord()
{
    resetDateAndTime();
    for (QLineEdit *box : {txtAvviso, txtPagatore, txtCodFisc, txtNumTessera, txtCarica, txtTelCel,
                           txtRecapito, txtAnticipi, txtComplessivo, txtRateazione, txtBeneficiario,
                           txtDettagli, txtOfficina, txtContatto, txtNote})
        box->clear();
    // The amount starts at zero with a decimal comma rather than empty.
    txtCosto->setText(QStringLiteral("0,00"));
    chkDaConfermare->setChecked(false);
    chkEffettuata->setChecked(false);
    lblPosizione->clear();
    // Focus goes to the first box in the Return order.
    txtGiorno->setFocus();
}

void TfrmTermario::cmdNuovoClick() { subNuovoRecord(); }

// The order matters. Dropping picked items first makes currentText report what the drop-downs
// show. The amount is normalised before the checks, so the stored amount is the formatted one.
void TfrmTermario::cmdSalvaClick()
{
    for (QComboBox *box : dropDowns())
        clearSelectedItem(box);
    normaliseAmount();

    const ScadenzaRules::SaveCheck check = ScadenzaRules::checkSave(
        {txtGiorno->currentText(), txtMese->currentText(), txtOreApp->currentText(),
         txtMinutiApp->currentText(), txtAvviso->text(), txtDettagli->text(), txtPagatore->text(),
         lblAnno->text()});
    // Written even when a later check fails, and before m_editor->save(), which fills the record
    // through fillRecord and so stores these labels' text.
    if (check.ora)
        lblOra->setText(*check.ora);
    if (check.data)
        lblData->setText(*check.data);
    if (check.passed()) {
        m_editor->save();
        return;
    }

    // Only the non-existent date comes back as a Notice; every other failure is a Warning.
    if (check.kind == MsgKind::Notice)
        Messages::notice(check.message);
    else
        Messages::warning(check.message);
    using ScadenzaRules::Box;
    // Maps each Box to its widget. Box::None matches no entry, so on a pass the loop never runs;
    // on a failure exactly one box takes the focus.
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

void TfrmTermario::fillRecord(char *record) const
{
    // EntryFields fills the boxed and bound fields first. The two flags are then written from the
    // check boxes, which EntryFields does not cover.
    m_fields->fill(record);
    TScadenza::set(record, ScadenzaField::DaConfermare, FixedField::flagText(chkDaConfermare->isChecked()));
    TScadenza::set(record, ScadenzaField::Effettuata, FixedField::flagText(chkEffettuata->isChecked()));
}

void TfrmTermario::showRecord(const char *record, qint64 number)
{
    // The reverse of fillRecord: boxes and bound labels first, then the flags and the record
    // number shown in lblPosizione.
    m_fields->load(record);
    WindowKit::applyFlag(chkDaConfermare, FixedField::readFlag(TScadenza::get(record, ScadenzaField::DaConfermare)));
    WindowKit::applyFlag(chkEffettuata, FixedField::readFlag(TScadenza::get(record, ScadenzaField::Effettuata)));
    lblPosizione->setText(QString::number(number));
}

// Shows a whole TScadenza the same way a record reached by navigation is shown, under the given
// number.
void TfrmTermario::loadRecord(const TScadenza &record, qint64 number) { showRecord(record.data(), number); }

// All four arrows leave the movement to RecordEditor, which calls showRecord for the record it
// reaches.
void TfrmTermario::cmdPrimoClick() { m_editor->go(Navigation::Arrow::First); }
void TfrmTermario::cmdIndietroClick() { m_editor->go(Navigation::Arrow::Previous); }
void TfrmTermario::cmdAvantiClick() { m_editor->go(Navigation::Arrow::Next); }
void TfrmTermario::cmdUltimoClick() { m_editor->go(Navigation::Arrow::Last); }

void TfrmTermario::cmdDuplicaClick()
{
    // Nothing changes on screen when RecordEditor declines to start a duplicate.
    if (!m_editor->beginDuplicate())
        return;
    // The copy keeps every field but date and time, which are emptied so the duplicate needs its
    // own date before it can be saved.
    resetDateAndTime();
    txtGiorno->setFocus();
    // Called on the class, not on m_editor, once the form is ready for the copy.
    RecordEditor::duplicateDone();
}

DeadlineCardFields TfrmTermario::cardFields() const
{
    // The card is built from what the boxes show now, trimmed, not from the archive, so unsaved
    // edits are printed as well.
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

// Print and preview share the same card. The "Anteprima" button, named cmdImporta, only previews
// it.
void TfrmTermario::cmdStampaClick() { printScheda(this, deadlineCard(cardFields())); }

void TfrmTermario::cmdImportaClick() { previewScheda(this, deadlineCard(cardFields())); }

// The topic the year prompt shows too.
void TfrmTermario::cmdGuidaClick() { Help::show(this, QStringLiteral("termario")); }

void TfrmTermario::cmdEsciClick() { close(); }

// The trimmed path the year prompt wrote, e.g. the data folder followed by "2030.ter".
// RecordEditor calls this each time it needs the file.
QString TfrmTermario::archivePath() const { return Trim(lblFile->text()); }
