#include "common/Messages.h"

#include <QApplication>
#include <QMessageBox>

namespace {

Messages::Handler g_handler;

// The texts keep the line-break bytes they were written with (CR LF, or LF CR); on screen each
// such pair is one line break, so that a text followed by a blank line shows exactly that.
QString displayText(const QString &text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

bool showBox(MsgKind kind, const QString &text)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QStringLiteral(" Termario Pro 3.0"));
    box.setTextFormat(Qt::PlainText);  // texts may quote what the user typed
    box.setText(displayText(text));
    switch (kind) {
    case MsgKind::Warning:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MsgKind::Error:
        box.setIcon(QMessageBox::Critical);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MsgKind::Information:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MsgKind::Notice:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgKind::Question:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    }
    return box.exec() != QMessageBox::No;
}

bool dispatch(MsgKind kind, const QString &text)
{
    return g_handler ? g_handler(kind, text) : showBox(kind, text);
}

}  // namespace

namespace Messages {

void setHandler(Handler handler) { g_handler = std::move(handler); }
void warning(const QString &text) { dispatch(MsgKind::Warning, text); }
void error(const QString &text) { dispatch(MsgKind::Error, text); }
void information(const QString &text) { dispatch(MsgKind::Information, text); }
void notice(const QString &text) { dispatch(MsgKind::Notice, text); }
bool question(const QString &text) { return dispatch(MsgKind::Question, text); }

QString archiveAccessText()
{
    return QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                          "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                          "installazione del programma.");
}

}  // namespace Messages
