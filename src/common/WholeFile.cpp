#include "common/WholeFile.h"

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

}  // namespace

namespace WholeFile {

bool write(const QString &path, const Fill &fill, const Finish &finish)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    CheckedOutput out(file);
    const bool filled = fill(out) && !out.failed();
    // The last bytes may still wait in the file's buffer: only the flush tells whether they
    // reached the disk, and commit() would not stop for its failure.
    if (!filled || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    if (finish)
        finish(file);
    return file.commit();
}

bool write(const QString &path, const QByteArray &bytes, const Finish &finish)
{
    return write(
        path, [&bytes](QIODevice &out) { return out.write(bytes) == bytes.size(); }, finish);
}

}  // namespace WholeFile
