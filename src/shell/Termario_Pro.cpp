// The main block: the application, its start-up settings, the window set, the login.
#include "common/Look.h"
#include "shell/Password.h"
#include "shell/StartUp.h"
#include "shell/Windows.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    StartUp::prepare(app);
    Look::apply();
    createWindows();
    frmPassword->show();
    const int result = app.exec();
    destroyWindows();
    return result;
}
