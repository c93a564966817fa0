/*
 * Sets up what window tests share. Each helper object installs a global setting in its constructor
 * (message handler, modal hook, clock, data folder, file-size limit or record write function) and
 * clears or restores it in its destructor, so its scope bounds the effect. A start-up function
 * gives the test's first widget the program's look, and small helpers read and write whole files.
 */
#include "TestSupport.h"

#include "common/DataFolder.h"
#include "common/Look.h"
#include "common/RecordFile.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <cerrno>
#include <unistd.h>

namespace {

// The windows under test look as they do in the program. The style can be set only once the
// test's application is complete, which is after its start-up functions run, and must be set
// before the first window is styled: so it is set as the first widget is being created.
class LookOnFirstWidget : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Create && watched->isWidgetType()) {
            // The filter removes itself at the first widget creation, so the look is applied once;
            // returning false lets the creation go on.
            qApp->removeEventFilter(this);
            Look::apply();
        }
        return false;
    }
};

void applyProgramLookInTests()
{
    // The filter is installed only for a widget application; a test with a core application, or
    // with none, gets no filter.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        qApp->installEventFilter(new LookOnFirstWidget(qApp));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(applyProgramLookInTests)

MessageRecorder::MessageRecorder()
{
    Messages::setHandler([this](MsgKind kind, const QString &text) {
        messages.append({kind, text});
        return kind == MsgKind::Question && !answers.isEmpty() ? answers.takeFirst() : true;
    });
}

// The handler captures this, so it is cleared before the recorder goes.
MessageRecorder::~MessageRecorder() { Messages::setHandler({}); }

ModalHook::ModalHook(Modal::Hook hook) { Modal::setHook(std::move(hook)); }

ModalHook::~ModalHook() { Modal::setHook({}); }

FixedClock::FixedClock(const QDateTime &moment) { set(moment); }

FixedClock::~FixedClock() { Clock::set(QDateTime()); }

void FixedClock::set(const QDateTime &moment) { Clock::set(moment); }

TempDataFolder::TempDataFolder() { DataFolder::set(m_dir.path()); }

TempDataFolder::~TempDataFolder() { DataFolder::set({}); }

QString TempDataFolder::path() const { return DataFolder::path(); }

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    getrlimit(RLIMIT_FSIZE, &m_saved);
    rlimit limit = m_saved;
    // Only the soft limit changes; the destructor puts back the saved pair, hard limit included.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }

namespace {

bool s_diskTookHalf = false;

ssize_t halfThenNothing(int fd, const void *bytes, size_t length, off_t offset)
{
    if (s_diskTookHalf) {
        errno = EIO;
        return -1;
    }
    s_diskTookHalf = true;
    // Writes half the bytes and returns that count, so a 100-byte write puts 50 bytes and returns
    // 50. The flag makes every later call fail with EIO.
    return ::pwrite(fd, bytes, length / 2, offset);
}

}  // namespace

DiskFailingMidWrite::DiskFailingMidWrite()
{
    // Reset so each object begins with the half write, even after an earlier object failed every
    // write.
    s_diskTookHalf = false;
    RecordFile::setWriteAttempt(halfThenNothing);
}

DiskFailingMidWrite::~DiskFailingMidWrite() { RecordFile::setWriteAttempt(nullptr); }

// For 200 bytes, share 0.5 gives 99 and share 1 gives 199; share 0 gives -1, which is clamped to
// 0.
rlim_t roomFor(qint64 size, double share) { return rlim_t(qMax(0.0, double(size) * share - 1)); }

QByteArray readFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A file that cannot be opened is left as it is, and nothing is reported.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QStringList reasonsOf(const QStringList &lines)
{
    QStringList reasons;
    for (const QString &line : lines)
        reasons.append(line.left(40).trimmed());
    return reasons;
}
