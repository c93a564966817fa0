// Writes sample files into a folder: bench_generate <folder> [deadlines] [contacts] [year]
// gives "<year>.ter" with that many deadlines and "Contatti.pro" with that many contacts.
#include "SampleData.h"

#include "common/RecordFile.h"
#include "contacts/Contatto.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <cstdio>

namespace {

// A whole non-negative count, or -1 when the argument is not one.
long long countArgument(const QStringList &args, int index, long long fallback)
{
    // An argument left out takes the fallback: "bench_generate dir 500" writes 500 deadlines and
    // the default 10000 contacts.
    if (index >= args.size())
        return fallback;
    bool ok = false;
    const long long value = args.at(index).toLongLong(&ok);
    // Text that toLongLong cannot read, such as "12x", and negative numbers both come back as -1,
    // which main rejects.
    return ok && value >= 0 ? value : -1;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_generate <folder> [deadlines] [contacts] [year]\n");
        return 2;
    }
    const QDir folder(args.at(1));
    const long long deadlines = countArgument(args, 2, 100000);
    const long long contacts = countArgument(args, 3, 10000);
    const long long year = countArgument(args, 4, QDate::currentDate().year());
    // The range checks come before the int casts below, so the casts never overflow; a year given
    // as -1 also fails here because it is below 1000.
    if (deadlines < 0 || contacts < 0 || deadlines > 10'000'000 || contacts > 10'000'000
        || year < 1000 || year > 9999) {
        std::fprintf(stderr, "invalid numbers: deadlines and contacts from 0 to 10000000, a four-digit year\n");
        return 2;
    }
    // A missing folder exits with 1, while bad arguments exit with 2.
    if (!folder.exists()) {
        std::fprintf(stderr, "the folder %s does not exist\n", qPrintable(folder.path()));
        return 1;
    }
    const QString yearPath = folder.filePath(QString::number(year) + QStringLiteral(".ter"));
    const QString contactPath = folder.filePath(QString::fromLatin1(kContactFileName));
    try {
        SampleData::writeYear(yearPath, int(year), int(deadlines), 2024);
        SampleData::writeContacts(contactPath, int(contacts), 3372);
    } catch (const ArchiveError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::printf("%lld deadlines appended to %s\n%lld contacts appended to %s\n", deadlines,
                qPrintable(yearPath), contacts, qPrintable(contactPath));
    return 0;
}
