#include "common/RecordFile.h"

#include "common/Text.h"

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QThread>
#include <algorithm>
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
RecordFile::WriteAttempt g_writeAttempt = ::pwrite;

// What fcntl answers on a file system that keeps no locks.
bool locksUnsupported(int error) { return error == ENOLCK || error == EOPNOTSUPP || error == EINVAL; }

// Reads `length` bytes at `offset`; false with errno set when the system refuses or the file
// ends before.
bool readFully(int fd, char *buffer, qint64 length, qint64 offset)
{
    qint64 done = 0;
    while (done < length) {
        const ssize_t got = ::pread(fd, buffer + done, size_t(length - done), off_t(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += got;
    }
    return true;
}

// Writes `length` bytes at `offset` and returns how many were written: fewer when the system
// stopped the write (a full disk, a file-size limit), with errno set.
qint64 writeFully(int fd, const char *bytes, qint64 length, qint64 offset)
{
    qint64 done = 0;
    while (done < length) {
        const ssize_t put = g_writeAttempt(fd, bytes + done, size_t(length - done), off_t(offset + done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            if (put == 0)
                errno = ENOSPC;  // a write that takes nothing and names no error: the disk is full
            break;
        }
        done += put;
    }
    return done;
}

QString systemReason() { return QString::fromLocal8Bit(std::strerror(errno)); }

QString failureText(const QString &what, const QString &path, const QString &reason)
{
    return QStringLiteral("%1 di %2: %3").arg(what, path, reason);
}

// Writes the failure's reason to the program's log, for whoever looks into it later: the user is
// told in plainer words.
template <typename Error>
const Error &logged(const Error &error)
{
    qWarning().noquote() << "Archivio:" << error.what();
    return error;
}

// The record files this program has open, by device and inode. Files are opened and closed on
// the user-interface thread only.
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

void RecordFile::setWriteAttempt(WriteAttempt attempt) { g_writeAttempt = attempt ? attempt : ::pwrite; }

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
        throw logged(ArchiveError(failureText(QStringLiteral("chiusura"), m_path, systemReason()).toStdString()));
}

void RecordFile::fail(const QString &what) { fail(what, systemReason()); }

void RecordFile::fail(const QString &what, const QString &reason)
{
    release();
    throw logged(ArchiveError(failureText(what, m_path, reason).toStdString()));
}

void RecordFile::failDamaged(qint64 index, const QString &reason)
{
    release();
    const QString text = failureText(QStringLiteral("scrittura"), m_path, reason)
                         + QStringLiteral("; la scheda n. %1 non è stata ripristinata").arg(index + 1);
    throw logged(RecordDamaged(text, m_path, index + 1));
}

qint64 RecordFile::count() { return m_fd < 0 ? 0 : byteSize() / m_recordSize; }

qint64 RecordFile::byteSize()
{
    // A size that cannot be read must not look like an empty file: an append would then
    // write over record 1.
    struct stat info {};
    if (::fstat(m_fd, &info) != 0)
        fail(QStringLiteral("lettura della dimensione"));
    return info.st_size;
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
    if (!readFully(m_fd, buffer, records * m_recordSize, first * m_recordSize))
        fail(QStringLiteral("lettura"));
    m_position = first + records;
}

bool RecordFile::tryReadMany(qint64 first, qint64 records, char *buffer) const
{
    return m_fd >= 0 && readFully(m_fd, buffer, records * m_recordSize, first * m_recordSize);
}

void RecordFile::write(qint64 index, const char *record)
{
    const qint64 oldSize = m_fd < 0 ? 0 : byteSize();
    if (m_fd < 0 || index < 0 || index > oldSize / m_recordSize) {
        errno = EINVAL;
        fail(QStringLiteral("scrittura"));
    }
    const qint64 start = index * m_recordSize;
    // What the write replaces: the record's bytes, or the incomplete tail an append goes over.
    QByteArray previous(std::min<qint64>(m_recordSize, oldSize - start), Qt::Uninitialized);
    if (!readFully(m_fd, previous.data(), previous.size(), start))
        fail(QStringLiteral("lettura"));
    const qint64 written = writeFully(m_fd, record, m_recordSize, start);
    if (written < m_recordSize) {
        const QString reason = systemReason();
        if (!putBack(start, previous, written, oldSize))
            failDamaged(index, reason);
        fail(QStringLiteral("scrittura"), reason);
    }
    m_position = index + 1;
}

// A record write that stopped part-way must not leave half a record: the bytes it wrote over
// are written back and the file is cut back to its size before, so that the records around it,
// and any copy taken of the file meanwhile, read as they did. Neither needs room the file did
// not have. False when the system refused even that.
bool RecordFile::putBack(qint64 start, const QByteArray &previous, qint64 written, qint64 oldSize)
{
    const qint64 overwritten = std::min<qint64>(written, previous.size());
    bool restored = writeFully(m_fd, previous.constData(), overwritten, start) == overwritten;
    if (start + written > oldSize)
        restored = ::ftruncate(m_fd, off_t(oldSize)) == 0 && restored;
    return restored;
}

void ApriArchivio(RecordFile &file, const QString &path) { file.open(Text::Trim(path)); }
