#pragma once
// Message boxes. Warning, error and information boxes carry OK and Cancel (either only closes
// the box); a notice carries OK alone; a question carries Yes and No. Tests replace the handler
// to record kind and text and to answer questions.
#include <QString>
#include <functional>

enum class MsgKind { Warning, Error, Information, Notice, Question };

namespace Messages {

// The blank line between two paragraphs of a message, as the program's texts store it.
inline const QString ParagraphBreak = QStringLiteral("\n\r\n\r");

// Returns the answer to a question: true unless the user said No.
using Handler = std::function<bool(MsgKind kind, const QString &text)>;
void setHandler(Handler handler);  // an empty handler returns to real boxes

void warning(const QString &text);
void error(const QString &text);
void information(const QString &text);
void notice(const QString &text);
bool question(const QString &text);

// What every window says when a record file cannot be opened, read or written.
QString archiveAccessText();

}  // namespace Messages
