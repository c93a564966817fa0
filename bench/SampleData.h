#pragma once
// Realistic sample files for measuring the windows on large archives: Italian names, cities and
// addresses, amounts with a decimal comma, both flags, and some texts that fill a 250-character
// field. The same seed always gives the same file.
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

namespace SampleData {

// Appends `count` deadline records of `year` to the yearly archive at `path`.
void writeYear(const QString &path, int year, int count, quint32 seed);
// Appends `count` contact records to the contact file at `path`.
void writeContacts(const QString &path, int count, quint32 seed);

// A temporary folder for sample files, removed with them; throws std::runtime_error when it
// cannot be made.
class Folder : public QTemporaryDir {
public:
    Folder();
};

}  // namespace SampleData
