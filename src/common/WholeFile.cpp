#include "common/WholeFile.h"

#include <QDebug>
#include <QSaveFile>

namespace {

// Hands the filler's bytes on to the new file and remembers whether any of them were refused:
// the filler may ignore the counts a device returns (QPdfWriter does), the file engine reports
// a short write only by its count.
class CheckedOutput : public QIODevice {
public:
    explicit CheckedOutput(QIODevice &target) : m_target(target) { open(QIODevice::WriteOnly); }

    bool isSequential() const override { return true; }
    bool failed() const { return m_failed; }

protected:
    qint64 readData(char *, qint64) override { return -1; }

    qint64 writeData(const char *data, qint64 length) override
    {
        if (m_failed)
            return -1;
        const qint64 taken = m_target.write(data, length);
        if (taken != length) {
            m_failed = true;
            return -1;
        }
        return taken;
    }

private:
    QIODevice &m_target;
    bool m_failed = false;
};

// The step at which the new file failed, or nullptr when every byte of it reached the disk.
const char *failedStep(bool filled, const CheckedOutput &out, QSaveFile &file)
{
    if (out.failed())
        return "scrittura";
    if (!filled)
        return "contenuto";
    // The last bytes may still wait in the file's buffer: only the flush tells whether they
    // reached the disk, and commit() would not stop for its failure.
    if (!file.flush())
        return "svuotamento";
    return nullptr;
}

// Writes why a whole file was not written to the program's log, for whoever looks into it later:
// the user is told in plainer words.
void logFailure(const QSaveFile &file, const char *step)
{
    // A write the system cut short, or a filler that gave up, leaves no error on the file.
    const QString reason = file.error() == QFileDevice::NoError ? QStringLiteral("nessuna causa indicata dal sistema")
                                                                : file.errorString();
    qWarning().noquote() << QStringLiteral("Scrittura di %1 non riuscita (%2): %3")
                                .arg(file.fileName(), QLatin1String(step), reason);
}

}  // namespace

namespace WholeFile {

bool write(const QString &path, const Fill &fill, const Finish &finish)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        logFailure(file, "apertura");
        return false;
    }
    CheckedOutput out(file);
    const bool filled = fill(out);
    if (const char *step = failedStep(filled, out, file)) {
        logFailure(file, step);
        file.cancelWriting();
        return false;
    }
    if (finish)
        finish(file);
    if (!file.commit()) {
        logFailure(file, "sostituzione");
        return false;
    }
    return true;
}

bool write(const QString &path, const QByteArray &bytes, const Finish &finish)
{
    return write(
        path, [&bytes](QIODevice &out) { return out.write(bytes) == bytes.size(); }, finish);
}

}  // namespace WholeFile
