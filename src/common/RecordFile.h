#pragma once
// Files of fixed-size records (the yearly deadline archives and the contact file).
//
// A RecordFile is opened with ApriArchivio, used within one user action and closed when it goes
// out of scope. While it is open it holds an exclusive advisory lock on the file, so that two
// programs sharing the data folder never append at the same record index.
#include <QByteArray>
#include <QString>
#include <optional>
#include <stdexcept>
#include <sys/types.h>
#include <utility>

// A record file that could not be opened, read, written or closed; what() says which file and
// why, and is also written to the program's log.
class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A record write that stopped part-way and whose old bytes could not be put back either: the
// record numbered `record()` (from 1) of the file at `path()` may now be part old, part new.
class RecordDamaged : public ArchiveError {
public:
    RecordDamaged(const QString &message, QString path, qint64 record)
        : ArchiveError(message.toStdString()), m_path(std::move(path)), m_record(record)
    {
    }
    const QString &path() const { return m_path; }
    qint64 record() const { return m_record; }

private:
    QString m_path;
    qint64 m_record;
};

class RecordFile {
public:
    explicit RecordFile(int recordSize);
    ~RecordFile();
    RecordFile(const RecordFile &) = delete;
    RecordFile &operator=(const RecordFile &) = delete;

    // Opens the existing file for reading and writing, or creates it empty when it does not
    // exist. An existing file is never emptied or replaced. Throws ArchiveError on failure,
    // also when another program holds the file for longer than the lock wait, and at once when
    // this program has the file open already (a handler that opens an archive its caller holds
    // would otherwise wait for itself). Where the file system has no locks (some network
    // shares), the file is used without one.
    void open(const QString &path);
    // Closes the file and releases the lock. Throws ArchiveError when the system reports a
    // failure (on a network share a write may only fail here); the destructor closes silently.
    void close();
    bool isOpen() const { return m_fd >= 0; }

    int recordSize() const { return m_recordSize; }
    // Whole records in the file (0 when closed); an incomplete tail is not counted.
    qint64 count();
    // Index (from 0) of the record after the last one read or written.
    qint64 position() const { return m_position; }

    void read(qint64 index, char *record);
    // Reads `records` consecutive records from `first` in one go.
    void readMany(qint64 first, qint64 records, char *buffer);
    // The same read with nothing changed and nothing thrown: false when it failed. Another
    // thread may make it while this one leaves the file alone.
    bool tryReadMany(qint64 first, qint64 records, char *buffer) const;
    // Writes one record at index; index == count() appends, over any incomplete tail. A write
    // the system stops part-way (a full disk, a file-size limit) puts back what was there
    // before it throws: the record's old bytes, the file's old length. When even that fails,
    // it throws RecordDamaged.
    void write(qint64 index, const char *record);
    void append(const char *record) { write(count(), record); }

    // How long open() waits for another program's lock before giving up.
    static void setLockWaitMs(int ms);

    // One try at the lock on an open descriptor: true when taken, otherwise false with errno
    // set. Tests stand in for a file system without locks; nullptr returns to the system's.
    using LockAttempt = bool (*)(int fd);
    static void setLockAttempt(LockAttempt attempt);

    // One positioned write on an open descriptor, as pwrite(2) answers it. Tests stand in for a
    // disk that stops a write part-way; nullptr returns to the system's.
    using WriteAttempt = ssize_t (*)(int fd, const void *bytes, size_t length, off_t offset);
    static void setWriteAttempt(WriteAttempt attempt);

private:
    qint64 byteSize();
    bool putBack(qint64 start, const QByteArray &previous, qint64 written, qint64 oldSize);
    void lockOrThrow();
    void countAsOpen(dev_t device, ino_t inode);
    void forgetOpen();
    void release();
    [[noreturn]] void fail(const QString &what);
    [[noreturn]] void fail(const QString &what, const QString &reason);
    [[noreturn]] void failDamaged(qint64 index, const QString &reason);

    int m_recordSize;
    int m_fd = -1;
    qint64 m_position = 0;
    QString m_path;
    // Device and inode of the open file while it is counted among the program's open files.
    std::optional<std::pair<dev_t, ino_t>> m_identity;
};

// Opens `file` at `path` (trimmed) and positions it at index 0; throws ArchiveError on failure.
void ApriArchivio(RecordFile &file, const QString &path);
