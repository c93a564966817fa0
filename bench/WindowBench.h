#pragma once
// What the window benchmarks share: scripted answers to the export's questions, the timing of a
// window's work after an untimed preparation, and the memory a window takes as it fills.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace WindowBench {

inline constexpr int kRuns = 5;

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

// The best time in seconds of kRuns runs of `work`, each after an untimed `prepare`.
double bestSeconds(const std::function<void()> &prepare, const std::function<void()> &work);

// The memory that filling a window takes: resident size at its highest from construction to
// print(), less the resident size at construction. Freed memory is handed back first, so that
// what earlier measurements left in the allocator does not hide the growth.
class MemoryProbe {
public:
    MemoryProbe();
    // Prints "<name> memory <MB> file <MB>".
    void print(const QString &name, qint64 fileBytes) const;

private:
    qint64 m_before = 0;
    bool m_peakReset = false;
};

}  // namespace WindowBench
