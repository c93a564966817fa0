#include "common/RecordFile.h"

#include "common/Text.h"

#include <QFile>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int g_lockWaitMs = 5000;
constexpr int kLockPollMs = 10;

int openReadWrite(const QByteArray &path)
{
    int fd;
    do {
        fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

int createExclusive(const QByteArray &path)
{
    int fd;
    do {
        fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool tryLock(int fd)
{
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;  // the whole file, however it grows
#ifdef F_OFD_SETLK
    // Locks of the open file, not of the process: two files open in one process exclude each
    // other too, and closing one descriptor does not drop another's lock.
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
#else
    return ::fcntl(fd, F_SETLK, &lock) == 0;
#endif
}

RecordFile::LockAttempt g_lockAttempt = tryLock;

// What fcntl answers on a file system that keeps no locks.
bool locksUnsupported(int error) { return error == ENOLCK || error == EOPNOTSUPP || error == EINVAL; }

// The record files this program has open, by device and inode. The program has one thread.
std::set<std::pair<dev_t, ino_t>> &openFiles()
{
    static std::set<std::pair<dev_t, ino_t>> files;
    return files;
}

}  // namespace

RecordFile::RecordFile(int recordSize) : m_recordSize(recordSize) {}

RecordFile::~RecordFile() { release(); }

void RecordFile::setLockWaitMs(int ms) { g_lockWaitMs = ms; }

void RecordFile::setLockAttempt(LockAttempt attempt) { g_lockAttempt = attempt ? attempt : tryLock; }

void RecordFile::open(const QString &path)
{
    release();
    m_path = path;
    const QByteArray native = QFile::encodeName(path);
    m_fd = openReadWrite(native);
    if (m_fd < 0 && errno == ENOENT) {
        m_fd = createExclusive(native);
        if (m_fd < 0 && errno == EEXIST)  // another program created it in between
            m_fd = openReadWrite(native);
    }
    if (m_fd < 0)
        fail(QStringLiteral("apertura"));
    struct stat info {};
    if (::fstat(m_fd, &info) != 0)
        fail(QStringLiteral("apertura"));
    if (!S_ISREG(info.st_mode)) {
        errno = EINVAL;  // a device or a pipe is no record file
        fail(QStringLiteral("apertura"));
    }
    countAsOpen(info.st_dev, info.st_ino);
    lockOrThrow();
    m_position = 0;
}

// A second open of a file this program holds would wait for its own lock and fail after the
// whole wait; it is a fault of the calling code, so it fails at once and names the file.
void RecordFile::countAsOpen(dev_t device, ino_t inode)
{
    if (!openFiles().insert({device, inode}).second)
        fail(QStringLiteral("apertura"), QStringLiteral("il file è già aperto in questo programma"));
    m_identity = std::pair(device, inode);
}

void RecordFile::forgetOpen()
{
    if (m_identity)
        openFiles().erase(*m_identity);
    m_identity.reset();
}

void RecordFile::lockOrThrow()
{
    for (int waited = 0; !g_lockAttempt(m_fd); waited += kLockPollMs) {
        if (locksUnsupported(errno))
            return;  // as on some network shares: the file is used without a lock, as it always was
        if ((errno != EAGAIN && errno != EACCES && errno != EINTR) || waited >= g_lockWaitMs)
            fail(QStringLiteral("blocco"));
        QThread::msleep(kLockPollMs);
    }
}

void RecordFile::release()
{
    forgetOpen();
    if (m_fd >= 0) {
        ::close(m_fd);  // also releases the lock
        m_fd = -1;
    }
}

void RecordFile::close()
{
    if (m_fd < 0)
        return;
    forgetOpen();
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        throw ArchiveError(QStringLiteral("chiusura di %1: %2")
                               .arg(m_path, QString::fromLocal8Bit(std::strerror(errno)))
                               .toStdString());
}

void RecordFile::fail(const QString &what) { fail(what, QString::fromLocal8Bit(std::strerror(errno))); }

void RecordFile::fail(const QString &what, const QString &reason)
{
    release();
    throw ArchiveError(QStringLiteral("%1 di %2: %3").arg(what, m_path, reason).toStdString());
}

qint64 RecordFile::count()
{
    // A size that cannot be read must not look like an empty file: an append would then
    // write over record 1.
    if (m_fd < 0)
        return 0;
    struct stat info {};
    if (::fstat(m_fd, &info) != 0)
        fail(QStringLiteral("lettura della dimensione"));
    return info.st_size / m_recordSize;
}

void RecordFile::read(qint64 index, char *record) { readMany(index, 1, record); }

void RecordFile::readMany(qint64 first, qint64 records, char *buffer)
{
    // Compared without adding, so that no pair of arguments can overflow.
    const qint64 available = count();
    if (m_fd < 0 || first < 0 || records < 0 || first > available || records > available - first) {
        errno = EINVAL;
        fail(QStringLiteral("lettura"));
    }
    const qint64 total = records * m_recordSize;
    qint64 done = 0;
    while (done < total) {
        const ssize_t got = ::pread(m_fd, buffer + done, size_t(total - done),
                                    off_t(first * m_recordSize + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            fail(QStringLiteral("lettura"));
        done += got;
    }
    m_position = first + records;
}

void RecordFile::write(qint64 index, const char *record)
{
    if (m_fd < 0 || index < 0 || index > count()) {
        errno = EINVAL;
        fail(QStringLiteral("scrittura"));
    }
    qint64 done = 0;
    while (done < m_recordSize) {
        const ssize_t put = ::pwrite(m_fd, record + done, size_t(m_recordSize - done),
                                     off_t(index * m_recordSize + done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            fail(QStringLiteral("scrittura"));
        done += put;
    }
    m_position = index + 1;
}

void ApriArchivio(RecordFile &file, const QString &path) { file.open(Text::Trim(path)); }
