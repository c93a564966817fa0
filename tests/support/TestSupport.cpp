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
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }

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
