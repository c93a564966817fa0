#include "Floor.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace Floor {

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

qint64 writeFloor(qint64 bytes)
{
    static std::vector<char> buffer;
    if (buffer.size() < std::size_t(bytes))
        buffer.resize(std::size_t(bytes), 'x');
    QTemporaryFile file;
    if (!file.open() || file.write(buffer.data(), bytes) != bytes || !file.flush())
        throw std::runtime_error("cannot write a temporary file");
    file.close();
    return bytes;
}

double bestSeconds(int runs, const std::function<qint64()> &work)
{
    double best = 1e9;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        volatile qint64 result = work();
        (void)result;
        best = std::min(best, double(timer.nsecsElapsed()) / 1e9);
    }
    return best;
}

void printRatio(const QString &name, double seconds, double floorSeconds)
{
    const QByteArray text = name.toUtf8();
    std::printf("%s: %.4f s, floor %.4f s\n", text.constData(), seconds, floorSeconds);
    std::printf("%s ratio %.2f\n", text.constData(), seconds / floorSeconds);
    std::fflush(stdout);
}

}  // namespace Floor
