#include "Floor.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <unistd.h>

namespace Floor {

namespace {

enum class Sync { No, Data };

qint64 writeTemporary(qint64 bytes, Sync sync)
{
    static std::vector<char> buffer;
    if (buffer.size() < std::size_t(bytes))
        buffer.resize(std::size_t(bytes), 'x');
    QTemporaryFile file;
    if (!file.open() || file.write(buffer.data(), bytes) != bytes || !file.flush())
        throw std::runtime_error("cannot write a temporary file");
    if (sync == Sync::Data && ::fdatasync(file.handle()) != 0)
        throw std::runtime_error("cannot sync a temporary file");
    file.close();
    return bytes;
}

}  // namespace

qint64 readFloor(const QString &path, std::vector<char> &buffer)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw std::runtime_error("cannot open " + path.toStdString());
    const qint64 size = file.size();
    if (buffer.size() < std::size_t(size))
        buffer.resize(std::size_t(size));
    qint64 done = 0;
    while (done < size) {
        const qint64 got = file.read(buffer.data() + done, size - done);
        if (got <= 0)
            throw std::runtime_error("cannot read " + path.toStdString());
        done += got;
    }
    return done;
}

qint64 sortFloor(QStringList lines)
{
    std::sort(lines.begin(), lines.end());
    return lines.isEmpty() ? 0 : lines.size() + lines.first().size();
}

qint64 writeFloor(qint64 bytes) { return writeTemporary(bytes, Sync::No); }

qint64 syncedWriteFloor(qint64 bytes) { return writeTemporary(bytes, Sync::Data); }

double bestSeconds(const std::function<void()> &prepare, const std::function<void()> &work)
{
    double best = 1e9;
    for (int run = 0; run < kRuns; ++run) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e9);
    }
    return best;
}

double bestSeconds(const std::function<qint64()> &work)
{
    return bestSeconds([] {}, [&work] {
        volatile qint64 result = work();
        (void)result;
    });
}

qint64 Archive::bytes() const { return QFileInfo(m_path).size(); }

double Archive::readSeconds()
{
    return bestSeconds([this] { return readFloor(m_path, m_buffer); });
}

double Archive::readAndSortSeconds(const QStringList &lines)
{
    return readSeconds() + bestSeconds([&lines] { return sortFloor(lines); });
}

void printRatio(const QString &name, double seconds, double floorSeconds)
{
    const QByteArray text = name.toUtf8();
    std::printf("%s: %.4f s, floor %.4f s\n", text.constData(), seconds, floorSeconds);
    std::printf("%s ratio %.2f\n", text.constData(), seconds / floorSeconds);
    std::fflush(stdout);
}

void printWriteRatios(const QString &name, double seconds, qint64 bytes, double otherFloorSeconds)
{
    const double plain = bestSeconds([bytes] { return writeFloor(bytes); });
    const double synced = bestSeconds([bytes] { return syncedWriteFloor(bytes); });
    if (otherFloorSeconds > 0)
        std::printf("%s to the writing alone: %.2f\n", qPrintable(name), seconds / plain);
    printRatio(name, seconds, otherFloorSeconds + plain);
    printRatio(name + QStringLiteral("_synced"), seconds, otherFloorSeconds + synced);
}

int runWithCount(const QStringList &arguments, int fallback, const char *usage,
                 const std::function<void(int count)> &work)
{
    int count = fallback;
    if (arguments.size() > 1) {
        bool ok = false;
        count = arguments.at(1).toInt(&ok);
        if (!ok || count <= 0) {
            std::fprintf(stderr, "usage: %s\n", usage);
            return 2;
        }
    }
    try {
        work(count);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}

}  // namespace Floor
