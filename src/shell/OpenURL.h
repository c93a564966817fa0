#pragma once
// The one way the program hands a web address, a mail link or a document to the desktop.
#include <QString>

class TMisc {
public:
    TMisc() = delete;
    // Callers wrap paths and mail links in double quotes; the quotes are removed here and the
    // target goes to the desktop as one argument, never through a shell. The outcome is not
    // reported.
    static void Open(const QString &target);
};
