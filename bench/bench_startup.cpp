// Start-up: from launching the program to its login window on screen, against launching a bare
// Qt Widgets window, in the same run. Each launch is a fresh process (this program, started
// again with --child), so that both pay the same loading and set-up; the best of several
// launches counts. Usage: bench_startup [--launches N]. Needs a display: the measure is of a window
// put on an X server. QT_QPA_PLATFORM=offscreen also runs it, but there the bare window costs
// next to nothing and the figure says little about what a user waits for.
#include "Floor.h"

#include "common/Look.h"
#include "shell/Password.h"
#include "shell/StartUp.h"
#include "shell/Windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

constexpr int kDefaultLaunches = 10;
constexpr unsigned long kSettleMilliseconds = 250;
const QString kChildOption = QStringLiteral("--child");
const QString kBare = QStringLiteral("bare");
const QString kProgram = QStringLiteral("program");

// Notes the first paint of a window: by the time the event loop has handed it out, the whole
// window has been drawn.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget *window) { window->installEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            seen = true;
        return false;
    }
};

void showAndWaitForPaint(QWidget *window)
{
    FirstPaint paint(window);
    window->show();
    while (!paint.seen)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
}

// The child: starts as the program starts, shows the window, says so and leaves at once (what
// happens after start-up is not measured).
int runChild(int argc, char **argv, const QString &what)
{
    QApplication app(argc, argv);
    if (what == kProgram) {
        StartUp::prepare(app);  // as the main block does
        Look::apply();
        createWindows();
        showAndWaitForPaint(frmPassword);
    } else {
        QWidget bare;
        showAndWaitForPaint(&bare);
    }
    std::fputs("shown\n", stdout);
    std::fflush(stdout);
    std::_Exit(0);
}

// Seconds from launching a child to its window being on screen.
double launchSeconds(const QString &program, const QString &what)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    child.start(program, {kChildOption, what});
    while (!child.canReadLine()) {
        if (!child.waitForReadyRead(30000))
            throw std::runtime_error("the " + what.toStdString() + " start-up did not show its window");
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    child.waitForFinished();
    return seconds;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && kChildOption == QLatin1String(argv[1]))
        return runChild(argc, argv, QString::fromLatin1(argv[2]));

    QCoreApplication app(argc, argv);
    return Floor::runWithCount(app.arguments(), QStringLiteral("launches"), kDefaultLaunches, [](int launches) {
        const QString self = QCoreApplication::applicationFilePath();
        // Alternating the two keeps a passing load on the machine from favouring either. Each
        // launch waits a moment first: right after a launch ends, the display server is still
        // clearing up after it, and the next launch would pay for that.
        double bare = 1e9;
        double program = 1e9;
        for (int launch = 0; launch < launches; ++launch) {
            QThread::msleep(kSettleMilliseconds);
            bare = std::min(bare, launchSeconds(self, kBare));
            QThread::msleep(kSettleMilliseconds);
            program = std::min(program, launchSeconds(self, kProgram));
        }
        Floor::printRatio(QStringLiteral("startup"), program, bare);
    });
}
