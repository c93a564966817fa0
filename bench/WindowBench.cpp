/*
 * Shared support for timing and sizing Qt windows in the benchmarks. runMain starts the
 * application and passes the count to the work. ScriptedMessages answers questions through the
 * message handler while it lives. MemoryProbe reads resident memory from /proc/self/status.
 */
#include "WindowBench.h"

#include "common/DataFolder.h"
#include "common/GridWindow.h"
#include "common/Messages.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <cstdio>
#include <malloc.h>
#include <stdexcept>

namespace WindowBench {

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

// One line of /proc/self/status, in KiB; -1 when missing.
qint64 statusKiB(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

}  // namespace

int runMain(int argc, char **argv, const std::function<void(int records)> &work)
{
    // Set before QApplication is built, because the platform is chosen at construction; a platform
    // that is already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return Floor::runWithCount(app.arguments(), QStringLiteral("records"), 100000, work);
}

ScriptedMessages::ScriptedMessages()
{
    Messages::setHandler([this](MsgKind kind, const QString &text) {
        if (kind == MsgKind::Question && text.startsWith(QStringLiteral("L'esportazione")))
            return true;
        if (kind == MsgKind::Question && text.startsWith(QStringLiteral("Le schede in archivio")))
            return false;
        // Any other message is kept and answered with No, so the run goes on and check() reports
        // the message later.
        m_unexpected.append(text);
        return false;
    });
}

// Clears the handler so that no message reaches this object after it is gone.
ScriptedMessages::~ScriptedMessages() { Messages::setHandler({}); }

void ScriptedMessages::check() const
{
    if (!m_unexpected.isEmpty())
        throw std::runtime_error("unexpected message: " + m_unexpected.first().toStdString());
}

void showAndPaint(QWidget &window)
{
    window.show();
    QCoreApplication::processEvents();
}

MemoryProbe::MemoryProbe()
{
    malloc_trim(0);
    m_before = statusKiB("VmRSS");
    // Writing 5 here starts the peak over from the present size (Linux).
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    m_peakReset = clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

void MemoryProbe::print(const QString &name, qint64 fileBytes) const
{
    const qint64 now = statusKiB("VmRSS");
    // Without the reset the peak could include earlier measurements, so the present size is used
    // instead.
    const qint64 peak = m_peakReset ? statusKiB("VmHWM") : now;
    const QByteArray text = name.toUtf8();
    std::printf("%s: resident %.1f MB before, %.1f MB after, peak growth%s\n", text.constData(),
                double(m_before) / 1024.0, double(now) / 1024.0,
                m_peakReset ? "" : " unknown, growth after filling shown");
    std::printf("%s memory %.1f file %.1f\n", text.constData(), double(peak - m_before) / 1024.0,
                double(fileBytes) / kMiB);
    // Growth in KiB times 1024 gives bytes, which are compared with the file's bytes. Example:
    // 51200 KiB of growth over a 26214400-byte file gives 2.00.
    std::printf("%s_memory ratio %.2f\n", text.constData(), double(peak - m_before) * 1024.0 / double(fileBytes));
    std::fflush(stdout);
}

void measureExportWrite(GridWindow &window, const QString &fileName, const ScriptedMessages &messages)
{
    // Each of the kRuns exports writes the same file again, so the size and the write floor below
    // come from the last one.
    const double seconds = Floor::bestSeconds([] {}, [&window] { window.cmdEsportaClick(); });
    messages.check();
    const QString path = DataFolder::path() + fileName;
    const qint64 written = QFileInfo(path).size();
    if (written == 0)
        throw std::runtime_error("the export left no spreadsheet file");
    std::printf("export_file: %.1f MB written\n", double(written) / kMiB);
    Floor::printWriteRatio(QStringLiteral("export_file_write"), seconds, path);
}

}  // namespace WindowBench
