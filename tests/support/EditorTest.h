#pragma once
// What the tests of the two record editors (contacts and deadlines) share: each test runs on a
// fresh window set with its data folder in a temporary folder and its message boxes recorded;
// the messages both editors give in the same words; and the walks both answer alike: the arrows
// on a file without records or with three, the Return chain, printing to a PDF, the help topic
// and the way back to the home menu.
#include "support/TestSupport.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>

class QAbstractButton;
class QDialog;
class QLineEdit;
class QWidget;

// The bytes of a record with `fields` set and every other field empty.
template <typename Record, typename Field>
QByteArray recordBytes(const QList<std::pair<Field, QString>> &fields)
{
    Record record;
    for (const auto &[field, value] : fields)
        record.set(field, value);
    return QByteArray(record.data(), Record::Size);
}

class EditorTest : public QObject {
    Q_OBJECT

protected:
    static inline const QString kOverwritten =
        QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    static inline const QString kEmpty = QStringLiteral("L'archivio non contiene nessuna scheda.");
    static inline const QString kAccess = QStringLiteral(
        "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere "
        "i privilegi di scrittura nella cartella di installazione del programma.");
    static inline const QString kDuplicateRefused =
        QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata "
                       "inserita in archivio.");
    static inline const QString kDuplicateReady =
        QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                       "Al termine premere Salva per inserire la scheda in archivio.");

    std::unique_ptr<TempDataFolder> m_folder;
    std::unique_ptr<MessageRecorder> m_messages;

    // A fresh data folder and message recorder, then the window set.
    void createEditorWindows();
    // Shows the editor and waits until it is the active window.
    static void showEditor(QWidget *editor);
    // The window set destroyed, the modal hook cleared, the recorder and the folder gone.
    void destroyEditorWindows();

    static void click(QAbstractButton *button);
    // The object name of the control that has the focus (empty when none has it).
    static QString focusName();
    // `count` access errors, as each failed access of an editor reports one.
    static QList<RecordedMessage> accessErrors(int count);

    // The table of arrows pressed on a file without records, with the four rows where the file
    // does not exist yet; each test adds the rows on an empty file.
    static void addNavigationWithoutRecordsRows();
    // One row of that table on `editor`, whose records are kept in `file`: the arrow leaves the
    // file there and empty, reports the empty archive or not, and leaves the record number.
    void checkNavigationWithoutRecords(QWidget *editor, const QString &file);

    // The arrows on a file of three records whose `shown` box reads "uno", "due" and "tre":
    // each press shows the record it should, and none goes past either end.
    static void walkThreeRecords(QWidget *editor, QLineEdit *shown);

    // Return in each box of `chain` moves the focus to the next one, the first box having it
    // first; each box shows its focus frame (named "eff" and its name after "txt") while it has
    // the focus, and hides it after.
    static void walkReturnChain(QWidget *editor, const QStringList &chain);

    // A modal hook's answer that prints to the PDF file `pdf` when `window` is the print dialog
    // and closes any other window unaccepted.
    static int printToPdf(QDialog *window, const QString &pdf);

    // The help window's title and text after a click on `button`.
    struct ShownHelp {
        QString title;
        QString text;
    };
    static ShownHelp helpShownBy(QAbstractButton *button);

    // "Esci" hands over to the home menu; the editor's `file` is not touched and nothing is said.
    void checkExitGoesHome(QWidget *editor, const QString &file);
};
