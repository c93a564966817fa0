// Reads and decodes a 100,000-record yearly archive, and the same number of contacts, and
// compares the time with the floor of the same run: reading the same file in blocks into a reused
// buffer. Usage: bench [--records N]. The sample files are generated into a temporary folder.
#include "Floor.h"
#include "SampleData.h"

#include "common/FixedRecord.h"
#include "common/RecordFile.h"
#include "contacts/Contatto.h"
#include "deadlines/Scadenza.h"

#include <QCoreApplication>
#include <vector>

namespace {

// Reads the whole archive through the record file, as a list window does, into a reused buffer,
// and decodes every field of every record; the total length keeps the work from being left out.
template <typename Record>
qint64 readAndDecode(const QString &path, std::vector<char> &buffer)
{
    RecordFile file(Record::Size);
    ApriArchivio(file, path);
    const qint64 records = file.count();
    const std::size_t bytes = std::size_t(records * Record::Size);
    if (buffer.size() < bytes)
        buffer.resize(bytes);
    file.readMany(0, records, buffer.data());
    qint64 characters = 0;
    for (std::size_t at = 0; at < bytes; at += Record::Size) {
        for (const FieldSpec &field : Record::layout())
            characters += FixedField::load(buffer.data() + at, field.offset, field.capacity).size();
    }
    return characters;
}

template <typename Record>
void measure(const QString &name, const QString &path)
{
    Floor::Archive archive(path);
    const double floor = archive.readSeconds();
    std::vector<char> buffer;
    const double decode = Floor::bestSeconds([&] { return readAndDecode<Record>(path, buffer); });
    Floor::printRatio(name, decode, floor);
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return Floor::runWithCount(app.arguments(), QStringLiteral("records"), 100000, [](int records) {
        const SampleData::Folder dir;
        const QString yearPath = dir.filePath(QStringLiteral("2024.ter"));
        SampleData::writeYear(yearPath, 2024, records, 2024);
        measure<TScadenza>(QStringLiteral("decode_records"), yearPath);

        const QString contactPath = dir.filePath(QString::fromLatin1(kContactFileName));
        SampleData::writeContacts(contactPath, records, 3372);
        measure<TContatto>(QStringLiteral("decode_contacts"), contactPath);
    });
}
