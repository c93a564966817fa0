#pragma once
// What the main block sets for the whole process before the windows are created.
class QApplication;

namespace StartUp {

// Qt's own dialogs speak Italian, the font families the windows name get their stand-ins, and a
// write past the process's file-size limit fails with an error that its handler reports instead
// of ending the program with the SIGXFSZ signal.
void prepare(QApplication &app);

}  // namespace StartUp
