// The main block: the application, Qt's Italian texts, the fonts, the window set, the login.
#include "shell/Password.h"
#include "shell/Windows.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

void loadItalianQtTexts(QApplication &app, QTranslator &translator)
{
    if (translator.load(QStringLiteral("qtbase_it"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&translator);
}

void substituteFonts()
{
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTranslator qtItalian;
    loadItalianQtTexts(app, qtItalian);
    substituteFonts();
    createWindows();
    frmPassword->show();
    const int result = app.exec();
    destroyWindows();
    return result;
}
