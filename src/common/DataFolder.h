#pragma once
// The data folder: the executable's folder, where every file of the program lives.
#include <QString>

namespace DataFolder {

// With its trailing separator, so a file name follows it directly.
QString path();
// Points the program at another folder (tests); an empty text returns to the executable's.
void set(const QString &folder);

}  // namespace DataFolder
