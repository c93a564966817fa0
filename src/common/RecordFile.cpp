#include "common/RecordFile.h"

#include "common/Text.h"

#include <QFile>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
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

}  // namespace

RecordFile::RecordFile(int recordSize) : m_recordSize(recordSize) {}

RecordFile::~RecordFile() { release(); }

void RecordFile::setLockWaitMs(int ms) { g_lockWaitMs = ms; }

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
    lockOrThrow();
    m_position = 0;
}

void RecordFile::lockOrThrow()
{
    for (int waited = 0; !tryLock(m_fd); waited += kLockPollMs) {
        if ((errno != EAGAIN && errno != EACCES && errno != EINTR) || waited >= g_lockWaitMs)
            fail(QStringLiteral("blocco"));
        QThread::msleep(kLockPollMs);
    }
}

void RecordFile::release()
{
    if (m_fd >= 0) {
        ::close(m_fd);  // also releases the lock
        m_fd = -1;
    }
}

void RecordFile::close()
{
    if (m_fd < 0)
        return;
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        throw ArchiveError(QStringLiteral("chiusura di %1: %2")
                               .arg(m_path, QString::fromLocal8Bit(std::strerror(errno)))
                               .toStdString());
}

void RecordFile::fail(const QString &what)
{
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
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
    if (m_fd < 0 || first < 0 || records < 0 || first + records > count()) {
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
