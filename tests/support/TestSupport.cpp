#include "TestSupport.h"

#include "common/DataFolder.h"

#include <QFile>

MessageRecorder::MessageRecorder()
{
    Messages::setHandler([this](MsgKind kind, const QString &text) {
        messages.append({kind, text});
        return kind == MsgKind::Question && !answers.isEmpty() ? answers.takeFirst() : true;
    });
}

MessageRecorder::~MessageRecorder() { Messages::setHandler({}); }

TempDataFolder::TempDataFolder() { DataFolder::set(m_dir.path()); }

TempDataFolder::~TempDataFolder() { DataFolder::set({}); }

QString TempDataFolder::path() const { return DataFolder::path(); }

QByteArray readFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}
