/*
 * Each action opens the record file afresh through ApriArchivio inside a try block, and shows its
 * message only after that block, so the file's lock is released before any message box waits for
 * the user. Failures are caught as ArchiveError and reported with the shared access text. The one
 * exception is RecordDamaged, which has its own message.
 */
#include "common/RecordEditor.h"

#include "common/Messages.h"
#include "common/RecordFile.h"
#include "common/Text.h"

#include <QDir>
#include <QLabel>

namespace {

// What a save says when the record numbered `record` of the file at `path` may be left part old,
// part new.
QString recordDamagedText(const QString &path, qint64 record)
{
    return QStringLiteral("Attenzione: il salvataggio della scheda n. %1 si è interrotto e non è stato possibile "
                          "ripristinarne il contenuto precedente nel file:\r\n%2\r\n\r\n"
                          "La scheda potrebbe essere danneggiata: controllarla prima di proseguire il lavoro.")
        .arg(QString::number(record), QDir::toNativeSeparators(path));
}

}  // namespace

// The buffer starts zero-filled at one record's size and is reused by every call for as long as
// the editor exists.
RecordEditor::RecordEditor(Binding binding)
    : m_binding(std::move(binding)), m_buffer(m_binding.recordSize, '\0')
{
}

void RecordEditor::save()
{
    const QString shown = Text::Trim(m_binding.position->text());
    // An empty record number means the card was never stored, so the save appends at count().
    const bool append = shown.isEmpty();
    qint64 index = 0;
    try {
        RecordFile file(m_binding.recordSize);
        ApriArchivio(file, m_binding.path());
        // A text that is no record number gives index -1, where the write fails.
        index = append ? file.count() : shown.toLongLong() - 1;
        // Bytes that fill leaves untouched keep whatever the last read or write put in the buffer.
        m_binding.fill(m_buffer.data());
        file.write(index, m_buffer.constData());
        file.close();  // a write that only fails on closing is a failed save too
    } catch (const RecordDamaged &damaged) {
        Messages::error(recordDamagedText(damaged.path(), damaged.record()));
        return;
    } catch (const ArchiveError &) {
        Messages::error(Messages::archiveAccessText());
        return;
    }
    // Reached only after a successful close: appending to a file of 5 records writes index 5 and
    // shows 6.
    m_binding.position->setText(QString::number(index + 1));
    Messages::information(append ? m_binding.appendedText
                                 : QStringLiteral("Le modifiche apportate alla scheda corrente sono "
                                                  "state salvate in archivio."));
}

void RecordEditor::go(Navigation::Arrow arrow)
{
    Navigation::Step step;
    try {
        RecordFile file(m_binding.recordSize);
        ApriArchivio(file, m_binding.path());
        step = Navigation::decide(arrow, m_binding.position->text(), file.count());
        if (step.outcome == Navigation::Outcome::Show)
            file.read(step.record - 1, m_buffer.data());
    } catch (const ArchiveError &) {
        Messages::error(Messages::archiveAccessText());
        return;
    }
    // Applied only once the file work succeeded; an access error leaves the label alone.
    if (step.clearPosition)
        m_binding.position->clear();
    if (step.outcome == Navigation::Outcome::EmptyArchive)
        Messages::information(emptyArchiveText());
    else if (step.outcome == Navigation::Outcome::Show)
        m_binding.load(m_buffer.constData(), step.record);
}

bool RecordEditor::beginDuplicate(const std::function<void()> &forget)
{
    if (Text::Trim(m_binding.position->text()).isEmpty()) {
        Messages::warning(QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire "
                                         "soltanto dopo che questa è stata inserita in archivio."));
        return false;
    }
    // The number is already cleared, and forget already run, when the file check below fails and
    // false is returned.
    m_binding.position->clear();
    if (forget)
        forget();
    try {
        RecordFile file(m_binding.recordSize);  // nothing is read or written
        ApriArchivio(file, m_binding.path());
    } catch (const ArchiveError &) {
        Messages::error(Messages::archiveAccessText());
        return false;
    }
    return true;
}

void RecordEditor::duplicateDone()
{
    Messages::information(
        QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                       "Al termine premere Salva per inserire la scheda in archivio."));
}

QString RecordEditor::emptyArchiveText() { return QStringLiteral("L'archivio non contiene nessuna scheda."); }
