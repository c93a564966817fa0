#pragma once
// What window tests share: recorded message boxes, a temporary data folder, the window set.
#include "common/Messages.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <functional>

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

// Reads a whole file's bytes (empty when missing).
QByteArray readFileBytes(const QString &path);
void writeFileBytes(const QString &path, const QByteArray &bytes);
