/*
 * Builds the contact editor: a centred panel with five titled sections of entry boxes, a
 * navigation box with four arrows and the record number, a column of captioned picture buttons and
 * a status line. A static table of 29 boxes in the record's field order drives EntryFields, which
 * moves text between the boxes and a record's bytes; the re-contact check box and six hidden
 * attachment labels are handled beside it. RecordEditor gets the record size, the position label,
 * the file path and the fill and load callbacks, and does the saving and the moving between
 * records. The constructor must create every control before the three setUp calls, which read the
 * member pointers the create methods set.
 */
#include "contacts/Clienti.h"

#include "common/EntryFields.h"
#include "common/Home.h"
#include "common/Messages.h"
#include "common/RecordEditor.h"
#include "common/TextTidy.h"
#include "common/Text.h"
#include "common/WindowKit.h"
#include "contacts/ContactList.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

TfrmClienti *frmClienti = nullptr;

namespace {

using F = ContattoField;

constexpr int RowPitch = 56;  // a caption above its box, and the gap to the next row
// With rowTop, row 0's box spans 46 to 74 and row 1's caption starts at 102 - 20 = 82, so 8 pixels
// separate a box from the next caption.
constexpr int BoxHeight = 28;
constexpr int SmallButton = 24;  // the picture of a button beside a box

// The top of the box in row `row` of a group, its caption 20 pixels above it.
constexpr int rowTop(int row) { return 46 + row * RowPitch; }

// A box of the table: typing stops at its field's capacity.
EntryField<F> entry(F field, const char *box, KeyRule keys = KeyRule::Free)
{
    // The field's enum value is the index into kContattoLayout, so the typing limit is the
    // capacity of the layout entry at that position.
    return {field, box, kContattoLayout[std::size_t(field)].capacity, keys};
}

// The 29 boxes in the order of the record's fields, which is also the order Return moves in.
const QList<EntryField<F>> &entryBoxes()
{
    // Built once, on the first call, and shared by every use; shownText and setUpEntryBoxes rely
    // on m_fields->boxes() coming back in this same order.
    static const QList<EntryField<F>> boxes = {
        entry(F::Cliente, "txtCliente"),         entry(F::DataNasc, "txtDataNasc"),
        entry(F::ComuneNasc, "txtComuneNasc"),   entry(F::ProvNasc, "txtProvNasc"),
        entry(F::Sesso, "txtSesso"),             entry(F::Recapito, "txtRecapito"),
        entry(F::IndirizzoRes, "txtIndirizzoRes"), entry(F::ProvRes, "txtProvRes"),
        entry(F::ComuneRes, "txtComuneRes"),     entry(F::CapRes, "txtCapRes"),
        entry(F::Estremi, "txtEstremi"),         entry(F::TelCasa, "txtTelCasa"),
        entry(F::TelUff, "txtTelUff"),           entry(F::TelCel, "txtTelCel"),
        entry(F::Fax, "txtFax"),                 entry(F::Email, "txtEmail"),
        entry(F::CodFisc, "txtCodFisc"),         entry(F::Carta, "txtCarta", KeyRule::Digits),
        entry(F::ScadeCarta, "txtScadeCarta"),   entry(F::PartitaIva, "txtPartitaIva", KeyRule::Digits),
        entry(F::Iban, "txtIban"),               entry(F::Documento, "txtDocumento"),
        entry(F::Occupazione, "txtOccupazione"), entry(F::Civile, "txtCivile"),
        entry(F::Titoli, "txtTitoli"),           entry(F::Prodotti, "txtProdotti"),
        entry(F::Zona, "txtZona"),               entry(F::Questioni, "txtQuestioni"),
        entry(F::Note, "txtNote"),
    };
    return boxes;
}

// The codes both province drop-downs offer, built once at program start.
const QStringList kProvinces = {
    "AG", "AL", "AN", "AO", "AP", "AQ", "AR", "AT", "AV", "BA", "BG", "BI", "BL", "BN", "BO", "BR",
    "BS", "BT", "BZ", "CA", "CB", "CE", "CH", "CI", "CL", "CN", "CO", "CR", "CS", "CT", "CZ", "EE",
    "EN", "FC", "FE", "FG", "FI", "FM", "FO", "FR", "GE", "GO", "GR", "IM", "IS", "KR", "LC", "LE",
    "LI", "LO", "LT", "LU", "MB", "MC", "MD", "ME", "MI", "MN", "MO", "MS", "MT", "NA", "NO", "NU",
    "OG", "OR", "OT", "PA", "PC", "PD", "PE", "PG", "PI", "PN", "PO", "PR", "PT", "PU", "PV", "PZ",
    "RA", "RC", "RE", "RG", "RI", "RM", "RN", "RO", "SA", "SI", "SO", "SP", "SR", "SS", "SV", "TA",
    "TE", "TN", "TO", "TP", "TR", "TS", "TV", "UD", "VA", "VB", "VC", "VE", "VI", "VR", "VT", "VV",
};

// A label with no name of its own: a text of the layout.
QLabel *caption(QWidget *parent, const QString &text, QRect geometry)
{
    // The empty name leaves the label without an object name, so nothing looks it up later.
    return WindowKit::makeLabel(parent, QString(), text, geometry);
}

// A picture that only adorns the window: assistive tools have nothing to read in it.
QLabel *decoration(QWidget *parent, const QString &name, const QString &resource, QRect geometry)
{
    return WindowKit::makePicture(parent, name, QString(), resource, geometry);
}

// An edit box of a group, with its caption above it.
QLineEdit *edit(QWidget *group, const char *name, const QString &label, int x, int row, int width)
{
    // Only x and row set the position and the height is always BoxHeight, so boxes given the same
    // row line up.
    return WindowKit::makeEntryBox(group, QString::fromLatin1(name), label,
                                   QRect(x, rowTop(row), width, BoxHeight));
}

// A province box: the codes to pick from, or any two characters typed. Both boxes read "Prov.",
// so screen readers get the full name.
QComboBox *province(QWidget *group, const char *name, const QString &accessibleName, int x, int row)
{
    QComboBox *box = WindowKit::makeDropDownEdit(group, QString::fromLatin1(name), kProvinces,
                                                 QRect(x, rowTop(row), 60, BoxHeight));
    box->setAccessibleName(accessibleName);
    // At most 12 codes show in the open list at once; the rest scroll.
    box->setMaxVisibleItems(12);
    // The caption sits 20 pixels above the box, as rowTop's rule says, and setBuddy ties it to the
    // box so the caption's shortcut moves focus there.
    caption(group, QStringLiteral("Prov."), QRect(x, rowTop(row) - 20, 60, 18))->setBuddy(box);
    return box;
}

// A small picture button at the right of a box.
QToolButton *besideBox(QLineEdit *box, const char *name, const QString &text, const QString &resource)
{
    // The button goes into the box's own parent, so the box's geometry is in the same coordinates
    // as the button's move.
    QToolButton *button = WindowKit::makePictureButton(box->parentWidget(), QString::fromLatin1(name), text,
                                                       resource, QSize(SmallButton, SmallButton));
    // right() is x + width - 1, so +3 leaves a 2-pixel gap: txtCodFisc at x 16, width 160 has
    // right() 175, its button covers 178 to 201, and txtCarta starts at 216.
    button->move(box->geometry().right() + 3, box->y());
    return button;
}

// For example "clienti_decoro" becomes ":/images/clienti_decoro.svg" in the resources.
QString image(const char *name) { return QStringLiteral(":/images/%1.svg").arg(QLatin1String(name)); }

// One section of boxes: a titled group with its picture at the left of the title.
QGroupBox *section(QWidget *panel, const QString &name, const QString &title, const char *picture,
                   QRect geometry)
{
    auto *box = new QGroupBox(title, panel);
    box->setObjectName(name);
    box->setGeometry(geometry);
    // The picture's name is "img" plus the group's name minus its first three characters,
    // "grpAnagrafica" giving "imgAnagrafica"; setUpPointerHints finds it by the same rule, so
    // group names need a three-letter prefix.
    decoration(box, QStringLiteral("img") + name.mid(3), image(picture), QRect(12, 0, 20, 20));
    return box;
}

}  // namespace

TfrmClienti::TfrmClienti(QWidget *owner) : QWidget(owner)
{
    WindowKit::setupMainWindow(this, QStringLiteral(" Termario Pro 3.0 - Anagrafica contatti"));
    // Without this attribute a plain QWidget does not paint a style-sheet background.
    setAttribute(Qt::WA_StyledBackground);

    // Every section fits this 1240 by 664 panel: the right-hand sections end at 628 + 430 = 1058,
    // the button column runs from 1074 to 1224 and the status strip ends at 614 + 34 = 648.
    panContainer = WindowKit::makeCentredPanel(this, QSize(1240, 664));
    createHeader(panContainer);
    createPersonalGroup(panContainer);
    createIdentifierGroup(panContainer);
    createIssuesGroup(panContainer);
    createPhoneGroup(panContainer);
    createProfileGroup(panContainer);
    createNavigation(panContainer);
    createButtonColumn(panContainer);
    createStatusLine(panContainer);

    // These six labels sit on the window itself, not on the panel; setUpEntryBoxes binds them to
    // record fields, so they must exist before it runs.
    lblFile01 = WindowKit::makeStateLabel(this, QStringLiteral("lblFile01"));
    lblDesc01 = WindowKit::makeStateLabel(this, QStringLiteral("lblDesc01"));
    lblFile02 = WindowKit::makeStateLabel(this, QStringLiteral("lblFile02"));
    lblDesc02 = WindowKit::makeStateLabel(this, QStringLiteral("lblDesc02"));
    lblFile03 = WindowKit::makeStateLabel(this, QStringLiteral("lblFile03"));
    lblDesc03 = WindowKit::makeStateLabel(this, QStringLiteral("lblDesc03"));

    // The order matters: setUpEntryBoxes builds m_fields, which fillBytes and loadBytes use, and
    // setUpSideActions reads m_groups and panInfo, filled by the create methods.
    setUpEntryBoxes();
    setUpRecordFlow();
    setUpSideActions();
}

TfrmClienti::~TfrmClienti() = default;

void TfrmClienti::createHeader(QWidget *panel)
{
    // Kept as a member because setUpPointerHints lists it among the areas that clear the status
    // line.
    imgDecoro = decoration(panel, QStringLiteral("imgDecoro"), image("clienti_decoro"), QRect(22, 12, 48, 48));
    WindowKit::makeLabel(panel, QStringLiteral("titTitolo"), QStringLiteral("Anagrafica contatti"),
                         QRect(84, 12, 700, 28));
    WindowKit::makeLabel(panel, QStringLiteral("titSottotitolo"),
                         QStringLiteral("Inserimento e modifica delle schede di persone, aziende e professionisti"),
                         QRect(84, 40, 700, 20));
}

void TfrmClienti::createPersonalGroup(QWidget *panel)
{
    // Three rows fit its 206 pixels: row 2's box spans 158 to 186.
    QGroupBox *box = section(panel, QStringLiteral("grpAnagrafica"), QStringLiteral(" Dati anagrafici: "),
                             "clienti_anagrafica", QRect(16, 74, 600, 206));
    // m_groups collects the five sections so setUpPointerHints can give each one and its picture
    // the background behaviour.
    m_groups.append(box);
    txtCliente = edit(box, "txtCliente", QStringLiteral("Cognome e nome o ragione sociale:"), 16, 0, 240);
    txtDataNasc = edit(box, "txtDataNasc", QStringLiteral("Data di nascita:"), 264, 0, 100);
    txtDataNasc->setAlignment(Qt::AlignCenter);
    txtComuneNasc = edit(box, "txtComuneNasc", QStringLiteral("Comune di nascita:"), 372, 0, 144);
    txtProvNasc = province(box, "txtProvNasc", QStringLiteral("Provincia di nascita"), 524, 0);
    txtSesso = edit(box, "txtSesso", QStringLiteral("Sesso:"), 16, 1, 52);
    txtSesso->setAlignment(Qt::AlignCenter);
    txtRecapito = edit(box, "txtRecapito", QStringLiteral("Recapito preferenziale:"), 76, 1, 156);
    txtIndirizzoRes = edit(box, "txtIndirizzoRes", QStringLiteral("Residente in Via / Piazza e numero civico:"),
                           240, 1, 276);
    txtProvRes = province(box, "txtProvRes", QStringLiteral("Provincia di residenza"), 524, 1);
    txtComuneRes = edit(box, "txtComuneRes", QStringLiteral("Comune di residenza:"), 16, 2, 190);
    txtCapRes = edit(box, "txtCapRes", QStringLiteral("CAP:"), 214, 2, 70);
    // Its right edge, 292 + 292 = 584, matches the province boxes (524 + 60) and txtNote (16 +
    // 568).
    txtEstremi = edit(box, "txtEstremi", QStringLiteral("Modalità di pagamento:"), 292, 2, 292);
}

void TfrmClienti::createIdentifierGroup(QWidget *panel)
{
    QGroupBox *box = section(panel, QStringLiteral("grpIdentificativi"), QStringLiteral(" Dati fiscali e bancari: "),
                             "clienti_identificativi", QRect(16, 292, 600, 148));
    m_groups.append(box);
    // One picture serves all four check buttons of this section.
    const QString check = image("termario_codfisc");
    txtCodFisc = edit(box, "txtCodFisc", QStringLiteral("Codice fiscale:"), 16, 0, 160);
    btnCodFisc = besideBox(txtCodFisc, "btnCodFisc", QStringLiteral("Controlla il codice fiscale"), check);
    txtCarta = edit(box, "txtCarta", QStringLiteral("Carta di credito n."), 216, 0, 170);
    btnCarta = besideBox(txtCarta, "btnCarta", QStringLiteral("Controlla la carta di credito"), check);
    txtScadeCarta = edit(box, "txtScadeCarta", QStringLiteral("Scadenza:"), 426, 0, 158);
    txtPartitaIva = edit(box, "txtPartitaIva", QStringLiteral("Partita IVA:"), 16, 1, 120);
    btnPartitaIva = besideBox(txtPartitaIva, "btnPartitaIva", QStringLiteral("Controlla la partita IVA"), check);
    txtIban = edit(box, "txtIban", QStringLiteral("IBAN:"), 176, 1, 260);
    // The IBAN box ends at 176 + 260 = 436, so its button covers 438 to 461.
    btnIban = besideBox(txtIban, "btnIban", QStringLiteral("Controlla l'IBAN"), check);
}

void TfrmClienti::createIssuesGroup(QWidget *panel)
{
    QGroupBox *box = section(panel, QStringLiteral("grpQuestioni"), QStringLiteral(" Questioni in sospeso e note: "),
                             "clienti_questioni", QRect(16, 452, 600, 148));
    m_groups.append(box);
    txtQuestioni = edit(box, "txtQuestioni", QStringLiteral("Questioni in sospeso:"), 16, 0, 400);
    // Built directly rather than through WindowKit; setUpEntryBoxes places it in the tab order,
    // and clearContact and loadBytes set it.
    chkRicontatta = new QCheckBox(QStringLiteral("Da ricontattare"), box);
    chkRicontatta->setObjectName(QStringLiteral("chkRicontatta"));
    // Row 0, beside txtQuestioni, which ends at 16 + 400 = 416.
    chkRicontatta->setGeometry(432, rowTop(0), 152, BoxHeight);
    txtNote = edit(box, "txtNote", QStringLiteral("Note:"), 16, 1, 568);
}

void TfrmClienti::createPhoneGroup(QWidget *panel)
{
    QGroupBox *box = section(panel, QStringLiteral("grpRecapiti"), QStringLiteral(" Telefoni e posta elettronica: "),
                             "clienti_recapiti", QRect(628, 74, 430, 148));
    m_groups.append(box);
    txtTelCasa = edit(box, "txtTelCasa", QStringLiteral("Tel. casa:"), 16, 0, 127);
    txtTelUff = edit(box, "txtTelUff", QStringLiteral("Tel. ufficio:"), 151, 0, 127);
    txtTelCel = edit(box, "txtTelCel", QStringLiteral("Tel. cellulare:"), 286, 0, 128);
    txtFax = edit(box, "txtFax", QStringLiteral("Fax:"), 16, 1, 127);
    txtEmail = edit(box, "txtEmail", QStringLiteral("E-mail:"), 151, 1, 232);
    // The mail box ends at 151 + 232 = 383, so its button covers 386 to 409, inside the 430-pixel
    // section.
    btnEmail = besideBox(txtEmail, "btnEmail", QStringLiteral("Invia una e-mail"), image("clienti_email"));
}

void TfrmClienti::createProfileGroup(QWidget *panel)
{
    QGroupBox *box = section(panel, QStringLiteral("grpProfilo"), QStringLiteral(" Documento, professione e interessi: "),
                             "clienti_profilo", QRect(628, 234, 430, 148));
    m_groups.append(box);
    txtDocumento = edit(box, "txtDocumento", QStringLiteral("Estremi documento:"), 16, 0, 148);
    txtOccupazione = edit(box, "txtOccupazione", QStringLiteral("Occupazione:"), 172, 0, 132);
    txtCivile = edit(box, "txtCivile", QStringLiteral("Stato civile:"), 312, 0, 102);
    txtTitoli = edit(box, "txtTitoli", QStringLiteral("Titoli e qualifiche:"), 16, 1, 120);
    txtProdotti = edit(box, "txtProdotti", QStringLiteral("Prodotti o servizi di interesse:"), 144, 1, 190);
    txtZona = edit(box, "txtZona", QStringLiteral("Zona:"), 342, 1, 72);
}

void TfrmClienti::createNavigation(QWidget *panel)
{
    // Titled like a section but made without section(), so it has no corner picture and is not in
    // m_groups; setUpPointerHints names it on its own.
    shpFrecce = new QGroupBox(QStringLiteral(" Schede in archivio: "), panel);
    shpFrecce->setObjectName(QStringLiteral("shpFrecce"));
    shpFrecce->setGeometry(628, 394, 430, 206);
    // The member holds a reference to the member pointer, so assigning arrow.button in the loop
    // sets cmdPrimo and the rest.
    struct Arrow {
        QToolButton *&button;
        const char *name;
        const char *caption;
        const char *picture;
        int x;
    };
    // The 44-pixel buttons cover 59 to 103 and 111 to 155 on the left and 271 to 315 and 323 to
    // 367 on the right, leaving 167 to 263 for the position label.
    const Arrow arrows[] = {
        {cmdPrimo, "cmdPrimo", "Prima scheda", "termario_primo", 59},
        {cmdIndietro, "cmdIndietro", "Scheda precedente", "termario_indietro", 111},
        {cmdAvanti, "cmdAvanti", "Scheda successiva", "termario_avanti", 271},
        {cmdUltimo, "cmdUltimo", "Ultima scheda", "termario_ultimo", 323},
    };
    for (const Arrow &arrow : arrows) {
        arrow.button = WindowKit::makePictureButton(shpFrecce, QString::fromLatin1(arrow.name),
                                                    QString::fromLatin1(arrow.caption), image(arrow.picture),
                                                    QSize(44, 44));
        arrow.button->move(arrow.x, 72);
    }
    // Empty until loadBytes writes a record number; clearContact empties it again for a new
    // contact.
    lblPosizione = WindowKit::makeLabel(shpFrecce, QStringLiteral("lblPosizione"), QString(), QRect(167, 76, 96, 40));
    lblPosizione->setAlignment(Qt::AlignCenter);
    caption(shpFrecce, QStringLiteral("scheda n."), QRect(167, 120, 96, 18))->setAlignment(Qt::AlignCenter);
}

void TfrmClienti::createButtonColumn(QWidget *panel)
{
    panControlli = new QFrame(panel);
    panControlli->setObjectName(QStringLiteral("panControlli"));
    panControlli->setGeometry(1074, 16, 150, 584);
    // Like Arrow, the reference lets the loop assign the member buttons.
    struct Tool {
        QToolButton *&button;
        const char *name;
        const char *caption;
        const char *picture;
    };
    // Four groups of buttons, top to bottom, a thin line between two groups.
    const QList<QList<Tool>> groups = {
        {{cmdNuovo, "cmdNuovo", "Nuovo", "termario_nuovo"},
         {cmdDuplica, "cmdDuplica", "Duplica", "termario_duplica"},
         {cmdFile, "cmdFile", "Allega file", "clienti_allega"},
         {cmdSalva, "cmdSalva", "Salva", "termario_salva"}},
        {{cmdTrova, "cmdTrova", "Trova", "termario_trova"},
         {cmdAnteprima, "cmdAnteprima", "Anteprima", "termario_anteprima"},
         {cmdStampa, "cmdStampa", "Stampa", "termario_stampa"},
         {cmdPDF, "cmdPDF", "Crea PDF", "clienti_pdf"}},
        {{cmdRicontatta, "cmdRicontatta", "Da ricontattare", "clienti_ricontatta"},
         {cmdEsporta, "cmdEsporta", "Esporta archivio", "termario_esporta"}},
        {{cmdGuida, "cmdGuida", "Guida", "termario_guida"}, {cmdEsci, "cmdEsci", "Esci", "termario_esci"}},
    };
    constexpr int buttonHeight = 42;
    constexpr int separatorGap = 6;
    // Traced: the first group places buttons at 10, 54, 98 and 142, so y is 186; the line goes at
    // 191 and y becomes 198; the last group ends with a button at 530, whose bottom, 572, is
    // inside the 584-pixel frame.
    int y = 10;
    for (const QList<Tool> &group : groups) {
        // y is still 10 only before the first group, so no line is drawn above it.
        if (y > 10) {
            auto *line = new QFrame(panControlli);
            line->setObjectName(QStringLiteral("shpSeparatore"));
            line->setGeometry(14, y + separatorGap - 1, 122, 1);
            y += 2 * separatorGap;
        }
        for (const Tool &tool : group) {
            tool.button = WindowKit::makeCaptionedButton(panControlli, QString::fromLatin1(tool.name),
                                                         QString::fromUtf8(tool.caption), image(tool.picture),
                                                         QSize(134, buttonHeight));
            tool.button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            tool.button->setIconSize(QSize(28, 28));
            tool.button->move(8, y);
            y += buttonHeight + 2;
        }
    }
}

void TfrmClienti::createStatusLine(QWidget *panel)
{
    shpInfo = new QFrame(panel);
    shpInfo->setObjectName(QStringLiteral("shpInfo"));
    shpInfo->setGeometry(16, 614, 1208, 34);
    decoration(shpInfo, QStringLiteral("icoInfo"), image("termario_info"), QRect(10, 7, 20, 20));
    // The status text that PointerHints rewrites as the pointer moves over controls.
    panInfo = WindowKit::makeLabel(shpInfo, QStringLiteral("panInfo"),
                                   QStringLiteral("Pronto per archiviare una nuova scheda..."), QRect(38, 0, 1160, 34));
}

// Typing limits, key rules, focus frames, the Return chain, the tidying of texts and the tab
// order of the boxes.
void TfrmClienti::setUpEntryBoxes()
{
    // The object names in the table are the same strings given to edit() and province() when the
    // boxes were made.
    m_fields = std::make_unique<EntryFields<TContatto, ContattoField>>(panContainer, entryBoxes());
    // Binds the six hidden labels to the record's attachment fields, so attachments are loaded and
    // filled along with the boxes.
    const std::pair<F, QLabel *> attachmentLabels[] = {
        {F::File01, lblFile01}, {F::File02, lblFile02}, {F::File03, lblFile03},
        {F::Desc01, lblDesc01}, {F::Desc02, lblDesc02}, {F::Desc03, lblDesc03},
    };
    for (const auto &[field, label] : attachmentLabels)
        m_fields->bindState(field, label);

    // The fiscal code and IBAN are upper-cased and trimmed, sex and CAP are only upper-cased, and
    // the mail address is only trimmed.
    tidyOnEdit(txtCodFisc, Tidy::UpperTrimmed);
    tidyOnEdit(txtIban, Tidy::UpperTrimmed);
    tidyOnEdit(txtProvNasc, Tidy::UpperTrimmed, true);
    tidyOnEdit(txtProvRes, Tidy::UpperTrimmed, true);
    tidyOnEdit(txtSesso, Tidy::Upper);
    tidyOnEdit(txtCapRes, Tidy::Upper);
    tidyOnEdit(txtEmail, Tidy::Trimmed, true);

    QList<QWidget *> tabOrder = m_fields->boxes();
    // The check box goes in just before txtNote, which the table places right after txtQuestioni,
    // so Tab moves from txtQuestioni to the check box to txtNote.
    tabOrder.insert(tabOrder.indexOf(txtNote), chkRicontatta);
    // Each pair is chained in turn, so Tab walks the list from txtCliente to txtNote.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void TfrmClienti::setUpRecordFlow()
{
    // The binding gives the record size, the label for the record number, the archive path, the
    // callbacks that turn the screen into bytes and back, and the message shown after a save.
    m_editor = std::make_unique<RecordEditor>(RecordEditor::Binding{
        TContatto::Size, lblPosizione, &contactFilePath,
        [this](char *record) { fillBytes(record); },
        [this](const char *record, qint64 number) { loadBytes(record, number); },
        QStringLiteral("La scheda corrente è stata inserita in archivio.")});

    // The picture buttons take no focus; a user without a mouse saves with the usual keys.
    cmdSalva->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(cmdNuovo, &QToolButton::clicked, this, &TfrmClienti::cmdNuovoClick);
    connect(cmdSalva, &QToolButton::clicked, this, &TfrmClienti::cmdSalvaClick);
    connect(cmdDuplica, &QToolButton::clicked, this, &TfrmClienti::cmdDuplicaClick);
    connect(cmdEsci, &QToolButton::clicked, this, &TfrmClienti::cmdEsciClick);
    connect(cmdAnteprima, &QToolButton::clicked, this, &TfrmClienti::cmdAnteprimaClick);
    connect(cmdStampa, &QToolButton::clicked, this, &TfrmClienti::cmdStampaClick);
    connect(cmdPDF, &QToolButton::clicked, this, &TfrmClienti::cmdPDFClick);
    const std::pair<QToolButton *, Navigation::Arrow> arrows[] = {
        {cmdPrimo, Navigation::Arrow::First}, {cmdIndietro, Navigation::Arrow::Previous},
        {cmdAvanti, Navigation::Arrow::Next}, {cmdUltimo, Navigation::Arrow::Last},
    };
    for (const auto &[button, arrow] : arrows)
        connect(button, &QToolButton::clicked, this, [this, arrow = arrow] { m_editor->go(arrow); });
}

void TfrmClienti::showEvent(QShowEvent *event)
{
    // The base handler runs first, then the contact is cleared.
    QWidget::showEvent(event);
    // A window restored by the window system is only redrawn; a real show starts a new contact.
    if (!event->spontaneous())
        clearContact();
}

void TfrmClienti::closeEvent(QCloseEvent *event)
{
    // Nothing is saved and nothing is asked: the home menu comes back.
    Home::returnFrom(this);
    event->accept();
}

void TfrmClienti::clearContact()
{
    // Each of the 29 boxes is emptied, the province drop-downs included.
    for (QWidget *box : m_fields->boxes())
        WindowKit::setControlText(box, QString());
    chkRicontatta->setChecked(false);
    // An empty Attachments sets all six hidden labels to empty text.
    setAttachments({});
    // Setting the index to -1 leaves no province code selected in either drop-down.
    txtProvNasc->setCurrentIndex(-1);
    txtProvRes->setCurrentIndex(-1);
    // An empty position label marks the screen as a new contact.
    lblPosizione->clear();
    txtCliente->setFocus();
}

// Hands the record's bytes to loadBytes, the same path RecordEditor uses when it moves between
// records.
void TfrmClienti::loadRecord(const TContatto &record, qint64 number) { loadBytes(record.data(), number); }

void TfrmClienti::loadBytes(const char *record, qint64 number)
{
    m_fields->load(record);
    // The flag is read from the Ricontatta field after the boxes are loaded, since that field has
    // no box in the table.
    WindowKit::applyFlag(chkRicontatta, FixedField::readFlag(TContatto::get(record, F::Ricontatta)));
    // The record number is shown in decimal, e.g. 12 becomes "12".
    lblPosizione->setText(QString::number(number));
}

void TfrmClienti::fillBytes(char *record) const
{
    // The boxes and bound labels are written first; the flag field is then set from the check box,
    // which the table does not cover.
    m_fields->fill(record);
    TContatto::set(record, F::Ricontatta, FixedField::flagText(chkRicontatta->isChecked()));
}

// A linear search over the 29 entries; a field with no box, such as Ricontatta or the attachment
// fields, gives an empty string. For example F::Sesso is entry 4, so boxes()[4] is txtSesso.
QString TfrmClienti::shownText(ContattoField field) const
{
    const QList<EntryField<F>> &table = entryBoxes();
    for (qsizetype i = 0; i < table.size(); ++i) {
        if (table[i].field == field)
            return WindowKit::controlText(m_fields->boxes()[i]);  // the boxes are in the table's order
    }
    return {};
}

Attachments TfrmClienti::attachments() const
{
    // Each text is trimmed, so blanks around a path or description never reach the attachments
    // window.
    return {{{Text::Trim(lblFile01->text()), Text::Trim(lblDesc01->text())},
             {Text::Trim(lblFile02->text()), Text::Trim(lblDesc02->text())},
             {Text::Trim(lblFile03->text()), Text::Trim(lblDesc03->text())}}};
}

void TfrmClienti::setAttachments(const Attachments &attachments)
{
    // Row i pairs attachment i's file label with its description label.
    const std::array<std::pair<QLabel *, QLabel *>, 3> rows = {
        {{lblFile01, lblDesc01}, {lblFile02, lblDesc02}, {lblFile03, lblDesc03}}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].first->setText(Text::Trim(attachments[i].file));
        rows[i].second->setText(Text::Trim(attachments[i].description));
    }
}

// Does exactly what a non-spontaneous show does.
void TfrmClienti::cmdNuovoClick() { clearContact(); }

void TfrmClienti::cmdSalvaClick()
{
    // A name made only of spaces counts as empty; no other box is checked before saving.
    if (Text::Trim(txtCliente->text()).isEmpty()) {
        Messages::warning(QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del contatto."));
        txtCliente->setFocus();
        return;
    }
    // RecordEditor performs the save, using fillBytes to build the record.
    m_editor->save();
}

void TfrmClienti::cmdDuplicaClick()
{
    // The copy keeps every box and the re-contact flag, but not the attachments.
    if (!m_editor->beginDuplicate([this] { setAttachments({}); }))
        return;
    txtCliente->setFocus();
    // Called after the focus moves, as the last step of a successful duplicate.
    RecordEditor::duplicateDone();
}

// close() leads to closeEvent, which returns to the home menu without saving.
void TfrmClienti::cmdEsciClick() { close(); }
