/*
 * Lays out the attachments window and moves its rows between the screen and an Attachments value.
 * The constructor builds three identical rows through createRow, and each row's buttons act on
 * that row's widgets only. Path boxes are read-only: a path arrives through showAttachments,
 * through browse with one shared file dialog, or is emptied by the clear button, and the open
 * button is enabled only while its path is non-blank. btnApplicaClick reads the rows back trimmed
 * through attachments() and passes them to frmClienti only when lblMemory holds
 * kAttachForContacts.
 */
#include "contacts/AllegaCartella.h"

#include "common/Modal.h"
#include "common/Opener.h"
#include "common/Text.h"
#include "common/WindowKit.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>

// Starts null; nothing in this file assigns it.
TfrmAllegaCartella *frmAllegaCartella = nullptr;

namespace {

const QSize kWindowSize(760, 400);
// Row n's path box sits at 96 + (n-1)*88, so 96, 184 and 272. Its description sits 36 lower, so
// the last one spans 308 to 334, above the buttons at 352.
constexpr int kFirstRowTop = 96;
constexpr int kRowStep = 88;

// The path boxes show their text in grey: it is chosen, not typed.
void showAsChosen(QLineEdit *edit)
{
    edit->setReadOnly(true);
    QPalette palette = edit->palette();
    // The Text colour comes from the disabled group, so the box looks greyed while staying
    // enabled, which keeps it focusable and its text selectable.
    palette.setColor(QPalette::Text, palette.color(QPalette::Disabled, QPalette::Text));
    edit->setPalette(palette);
}

}  // namespace

TfrmAllegaCartella::TfrmAllegaCartella(QWidget *owner) : QDialog(owner)
{
    WindowKit::setupFixedWindow(this, QStringLiteral(" Allega file"), kWindowSize);
    imgAllegati = WindowKit::makePicture(this, QStringLiteral("imgAllegati"), QStringLiteral("Allegati"),
                                         QStringLiteral(":/images/contatti_allegati.svg"), QRect(20, 18, 48, 48));
    lblRigo01 = WindowKit::makeLabel(this, QStringLiteral("lblRigo01"),
        QStringLiteral("Selezionare i file da allegare alla scheda corrente servendosi del pulsante Sfoglia."),
        QRect(84, 14, 660, 18));
    lblRigo02 = WindowKit::makeLabel(this, QStringLiteral("lblRigo02"),
        QStringLiteral("Quindi fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le modifiche."),
        QRect(84, 34, 660, 18));
    lblRigo03 = WindowKit::makeLabel(this, QStringLiteral("lblRigo03"),
        QStringLiteral("Per aprire un file è sufficiente premere il pulsante Apri."), QRect(84, 54, 660, 18));

    // The row count follows m_rows; the numbered members are copied afterwards so that each widget
    // can also be reached by name.
    for (int i = 0; i < int(m_rows.size()); ++i)
        m_rows[std::size_t(i)] = createRow(i + 1, kFirstRowTop + i * kRowStep);
    txtFile01 = m_rows[0].file, txtFile02 = m_rows[1].file, txtFile03 = m_rows[2].file;
    txtDesc01 = m_rows[0].description, txtDesc02 = m_rows[1].description, txtDesc03 = m_rows[2].description;
    btnSfoglia01 = m_rows[0].browse, btnSfoglia02 = m_rows[1].browse, btnSfoglia03 = m_rows[2].browse;
    btnApri01 = m_rows[0].open, btnApri02 = m_rows[1].open, btnApri03 = m_rows[2].open;
    imgCancella01 = m_rows[0].clear, imgCancella02 = m_rows[1].clear, imgCancella03 = m_rows[2].clear;

    // Its starting text is its own name, which never equals kAttachForContacts, so Applica does
    // nothing until the opener writes that flag.
    lblMemory = WindowKit::makeStateLabel(this, QStringLiteral("lblMemory"), QStringLiteral("lblMemory"));
    btnAnnulla = WindowKit::makeTextButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"),
                                           QRect(460, 352, 130, 32));
    btnApplica = WindowKit::makeTextButton(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"),
                                           QRect(600, 352, 140, 32));
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmAllegaCartella::btnAnnullaClick);
    connect(btnApplica, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
}

TfrmAllegaCartella::Row TfrmAllegaCartella::createRow(int number, int top)
{
    // Number 1 to 3 gives the suffixes "01" to "03" that the object names and numbered members
    // use.
    const QString n = QStringLiteral("0%1").arg(number);
    Row row;
    row.file = new QLineEdit(this);
    row.file->setObjectName(QStringLiteral("txtFile") + n);
    row.file->setGeometry(250, top, 290, 26);
    showAsChosen(row.file);
    WindowKit::makeLabel(this, QStringLiteral("lblFile") + n,
                         QStringLiteral("Percorso %1° file allegato:").arg(number), QRect(20, top, 224, 26))
        ->setBuddy(row.file);
    row.clear = WindowKit::makePictureButton(this, QStringLiteral("imgCancella") + n,
                                             QStringLiteral("Cancella il percorso del %1° file").arg(number),
                                             QStringLiteral(":/images/contatti_cancella.svg"), QSize(22, 22));
    row.clear->move(546, top);
    row.browse = WindowKit::makeTextButton(this, QStringLiteral("btnSfoglia") + n, QStringLiteral("Sfoglia..."),
                                           QRect(580, top - 2, 90, 30));
    row.open = WindowKit::makeTextButton(this, QStringLiteral("btnApri") + n, QStringLiteral("Apri"),
                                         QRect(676, top - 2, 64, 30));
    // Starts disabled because the path starts empty; the textChanged connection below enables it
    // once a non-blank path arrives.
    row.open->setEnabled(false);

    row.description = new QLineEdit(this);
    row.description->setObjectName(QStringLiteral("txtDesc") + n);
    row.description->setGeometry(250, top + 36, 490, 26);
    WindowKit::makeLabel(this, QStringLiteral("lblDesc") + n,
                         QStringLiteral("Descrizione %1° file allegato:").arg(number), QRect(20, top + 36, 224, 26))
        ->setBuddy(row.description);

    // The open button follows the path, whoever sets it: the opener, a browse or a clear.
    connect(row.file, &QLineEdit::textChanged, row.open,
            [open = row.open](const QString &path) { open->setEnabled(!Text::Trim(path).isEmpty()); });
    // The Row is captured by value, but it holds only pointers, so the copy refers to the same
    // widgets.
    connect(row.browse, &QPushButton::clicked, this, [this, row] { browse(row); });
    connect(row.open, &QPushButton::clicked, this, [this, row] { openFile(row); });
    // Emptying the path also disables the open button through the textChanged connection.
    connect(row.clear, &QToolButton::clicked, row.file, &QLineEdit::clear);
    return row;
}

void TfrmAllegaCartella::showAttachments(const Attachments &attachments)
{
    // Row i takes entry i of the attachments.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        WindowKit::setTextFromStart(m_rows[i].file, Text::Trim(attachments[i].file));
        WindowKit::setTextFromStart(m_rows[i].description, Text::Trim(attachments[i].description));
    }
}

Attachments TfrmAllegaCartella::attachments() const
{
    Attachments rows;
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        rows[i] = {Text::Trim(m_rows[i].file->text()), Text::Trim(m_rows[i].description->text())};
    return rows;
}

QFileDialog *TfrmAllegaCartella::fileDialog()
{
    // Built once and kept, so later browses reuse the same dialog and the folder it last showed.
    if (!dlgFile) {
        dlgFile = new QFileDialog(this, QStringLiteral("Selezionare il file da allegare:"));
        dlgFile->setObjectName(QStringLiteral("dlgFile"));
        dlgFile->setNameFilter(QStringLiteral("Tutti i file (*)"));
        dlgFile->setFileMode(QFileDialog::ExistingFile);
        dlgFile->setAcceptMode(QFileDialog::AcceptOpen);
    }
    return dlgFile;
}

void TfrmAllegaCartella::browse(const Row &row)
{
    QFileDialog *dialog = fileDialog();
    // Any result other than Accepted counts as a cancel.
    if (Modal::show(dialog) != QDialog::Accepted)
        return;  // cancelled: the path stays
    // A confirmed dialog without a file clears the row rather than keep a path not chosen.
    WindowKit::setTextFromStart(row.file, dialog->selectedFiles().value(0));
}

void TfrmAllegaCartella::openFile(const Row &row)
{
    // Handed over as one target, never through a shell: blanks, quotes and "$" in a path are
    // only characters of its name.
    Opener::open(Text::Trim(row.file->text()));
}

void TfrmAllegaCartella::btnApplicaClick()
{
    // The flag is trimmed before the comparison, so surrounding blanks written by the opener still
    // match.
    if (Text::Trim(lblMemory->text()) != QLatin1String(kAttachForContacts))
        return;  // no window to hand the rows to: the window stays open
    // The rows go over trimmed, and accept closes the window only after the hand-over.
    frmClienti->setAttachments(attachments());
    accept();
}

void TfrmAllegaCartella::btnAnnullaClick() { reject(); }
