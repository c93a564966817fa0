#include "shell/StartUp.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>
#include <csignal>

namespace {

void loadItalianQtTexts(QApplication &app)
{
    auto *translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(translator);
}

void substituteFonts()
{
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
}

}  // namespace

namespace StartUp {

void prepare(QApplication &app)
{
    // With the signal ignored, the write returns EFBIG and the archive or password file is
    // reported as not written, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    loadItalianQtTexts(app);
    substituteFonts();
}

}  // namespace StartUp
