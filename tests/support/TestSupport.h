#pragma once
// What window tests share: recorded message boxes, the modal hook and the clock set for the
// life of an object, a temporary data folder.
#include "common/Clock.h"
#include "common/FixedRecord.h"
#include "common/Messages.h"
#include "common/Modal.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <sys/resource.h>

struct RecordedMessage {
    MsgKind kind;
    QString text;
    bool operator==(const RecordedMessage &other) const
    {
        return kind == other.kind && text == other.text;
    }
};

// Records every message box instead of showing it; questions get the scripted answers in
// order, then Yes.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    QList<RecordedMessage> messages;
    QList<bool> answers;
    void clear() { messages.clear(); }
    QString lastText() const { return messages.isEmpty() ? QString() : messages.last().text; }
};

// Every secondary window shown while the object lives goes to `hook` instead of its own loop.
class ModalHook {
public:
    explicit ModalHook(Modal::Hook hook);
    ~ModalHook();
    ModalHook(const ModalHook &) = delete;
    ModalHook &operator=(const ModalHook &) = delete;
};

// The clock stands at a fixed moment while the object lives; set() moves it.
class FixedClock {
public:
    explicit FixedClock(const QDateTime &moment);
    ~FixedClock();
    FixedClock(const FixedClock &) = delete;
    FixedClock &operator=(const FixedClock &) = delete;
    void set(const QDateTime &moment);
};

// A fresh temporary folder set as the data folder for the life of the object.
class TempDataFolder {
public:
    TempDataFolder();
    ~TempDataFolder();
    QString path() const;  // with trailing separator
    QString file(const QString &name) const { return path() + name; }

private:
    QTemporaryDir m_dir;
};

// Keeps the files this process writes under `bytes` while the object lives, so that a write
// fails for real, also for root. The process must ignore SIGXFSZ, as the program does after
// StartUp::prepare; otherwise the signal ends it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_saved{};
};

// Stands in, while the object lives, for a disk that takes the first half of the next record
// write and refuses every record write after it: a save stops part-way, and the old bytes cannot
// be put back either.
class DiskFailingMidWrite {
public:
    DiskFailingMidWrite();
    ~DiskFailingMidWrite();
    DiskFailingMidWrite(const DiskFailingMidWrite &) = delete;
    DiskFailingMidWrite &operator=(const DiskFailingMidWrite &) = delete;
};

// The file-size limit that leaves room for `share` of a file of `size` bytes, less one byte:
// share 0 leaves no room, 0.5 half the file, 1 all of it but its last byte.
rlim_t roomFor(qint64 size, double share);

// Reads a whole file's bytes (empty when missing).
QByteArray readFileBytes(const QString &path);
void writeFileBytes(const QString &path, const QByteArray &bytes);

// Writes `text` into a record's field as a file written elsewhere may hold it: as it is, blanks
// around it included (the program itself stores every text trimmed).
template <typename Record, typename Field>
void storeUntrimmed(Record &record, Field field, const QByteArray &text)
{
    const FieldSpec &spec = Record::layout()[std::size_t(field)];
    record.data()[spec.offset] = char(text.size());
    std::memcpy(record.data() + spec.offset + 1, text.constData(), std::size_t(text.size()));
}

// The reason each deadline line of a list begins with (its first 40 characters, trimmed), in
// the list's order.
QStringList reasonsOf(const QStringList &lines);
