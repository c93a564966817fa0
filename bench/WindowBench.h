#pragma once
// What the window benchmarks share: their main block, scripted answers to the export's questions,
// the timing of a window's filling, the memory a window takes as it fills, and the export.
#include "Floor.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class GridWindow;
class QWidget;

namespace WindowBench {

// The main block of a window benchmark: an application on the offscreen platform unless
// QT_QPA_PLATFORM names one, then Floor::runWithCount with 100,000 records unless "--records N"
// (or N alone) gives the number.
int runMain(int argc, char **argv, const std::function<void(int records)> &work);

// Answers the export's two questions (export now: Yes; open the file: No) and records any other
// message, such as the notice of an archive that could not be read: figures taken past it
// would measure nothing, so check() then fails the run.
class ScriptedMessages {
public:
    ScriptedMessages();
    ~ScriptedMessages();
    ScriptedMessages(const ScriptedMessages &) = delete;
    ScriptedMessages &operator=(const ScriptedMessages &) = delete;
    void check() const;  // throws std::runtime_error after an unexpected message

private:
    QStringList m_unexpected;
};

// Shows the window and lets it paint once: what a user waits for when it opens.
void showAndPaint(QWidget &window);

// The best time of showing a fresh window, which fills it, and letting it paint: what a user
// waits for when it opens. Making the window beforehand and destroying it (when the user closes
// it) are not counted; `window` keeps the last one.
template <typename Window>
double bestShowSeconds(QWidget *owner, std::unique_ptr<Window> &window)
{
    return Floor::bestSeconds(
        [&] {
            window.reset();
            window = std::make_unique<Window>(owner);
        },
        [&] { showAndPaint(*window); });
}

// The memory that filling a window takes: resident size at its highest from construction to
// print(), less the resident size at construction. Freed memory is handed back first, so that
// what earlier measurements left in the allocator does not hide the growth.
class MemoryProbe {
public:
    MemoryProbe();
    // Prints "<name> memory <MB> file <MB>" and the growth against the file's size as
    // "<name>_memory ratio <value>".
    void print(const QString &name, qint64 fileBytes) const;

private:
    qint64 m_before = 0;
    bool m_peakReset = false;
};

// The memory a fresh window takes once shown and filled, against the size of the file it read.
template <typename Window>
void measureMemory(const QString &name, QWidget *owner, qint64 fileBytes)
{
    MemoryProbe probe;
    Window window(owner);
    showAndPaint(window);
    probe.print(name, fileBytes);
}

// Writing the export of a filled grid window, the file `fileName` in the data folder, as
// "export_file_write", against writing its bytes synced once: the export reads no file.
void measureExportWrite(GridWindow &window, const QString &fileName, const ScriptedMessages &messages);

// An export window on `archive`: filling its grid, fresh each run as each opening makes one,
// against reading the archive ("export_grid_fill"); writing its export; the memory of the filled
// grid ("export_grid").
template <typename Window>
void measureExport(QWidget *owner, Floor::Archive &archive, const QString &fileName,
                   const ScriptedMessages &messages)
{
    {
        std::unique_ptr<Window> window;
        const double fill = bestShowSeconds(owner, window);
        messages.check();
        Floor::printRatio(QStringLiteral("export_grid_fill"), fill, archive.readSeconds());
        measureExportWrite(*window, fileName, messages);
    }
    measureMemory<Window>(QStringLiteral("export_grid"), owner, archive.bytes());
}

}  // namespace WindowBench
