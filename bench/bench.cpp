// Reads and decodes a 100,000-record yearly archive, and the same number of contacts, and
// compares the time with the floor of the same run: reading the same bytes without decoding.
// Usage: bench [records]. The sample files are generated into a temporary folder.
#include "SampleData.h"

#include "common/FixedRecord.h"
#include "common/RecordFile.h"
#include "contacts/Contatto.h"
#include "deadlines/Scadenza.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kRuns = 5;

// The whole file in one read, as a list window loads it.
std::vector<char> readWholeFile(const QString &path, int recordSize)
{
    RecordFile file(recordSize);
    ApriArchivio(file, path);
    const qint64 records = file.count();
    std::vector<char> bytes(std::size_t(records * recordSize));
    file.readMany(0, records, bytes.data());
    return bytes;
}

// Decodes every field of every record; the total length keeps the work from being optimised away.
template <typename Record>
qint64 readAndDecode(const QString &path)
{
    const std::vector<char> bytes = readWholeFile(path, Record::Size);
    qint64 characters = 0;
    for (std::size_t at = 0; at < bytes.size(); at += Record::Size) {
        for (const FieldSpec &field : Record::layout())
            characters += FixedField::load(bytes.data() + at, field.offset, field.capacity).size();
    }
    return characters;
}

qint64 readOnly(const QString &path, int recordSize)
{
    const std::vector<char> bytes = readWholeFile(path, recordSize);
    return qint64(bytes.size());
}

double bestSeconds(const std::function<qint64()> &work)
{
    double best = 1e9;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        volatile qint64 result = work();
        (void)result;
        best = std::min(best, double(timer.nsecsElapsed()) / 1e9);
    }
    return best;
}

template <typename Record>
void measure(const char *what, const QString &path, int records)
{
    const double floor = bestSeconds([&] { return readOnly(path, Record::Size); });
    const double decode = bestSeconds([&] { return readAndDecode<Record>(path); });
    std::printf("decode %d %s: %.3f s, floor %.3f s, ratio %.1f\n", records, what, decode, floor,
                decode / floor);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int records = 100000;
    if (argc > 1) {
        bool ok = false;
        records = app.arguments().at(1).toInt(&ok);
        if (!ok || records <= 0) {
            std::fprintf(stderr, "usage: bench [records]\n");
            return 2;
        }
    }
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    try {
        const QString yearPath = dir.filePath(QStringLiteral("2024.ter"));
        SampleData::writeYear(yearPath, 2024, records, 2024);
        measure<TScadenza>("records", yearPath, records);

        const QString contactPath = dir.filePath(QString::fromLatin1(kContactFileName));
        SampleData::writeContacts(contactPath, records, 3372);
        measure<TContatto>("contacts", contactPath, records);
    } catch (const ArchiveError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
