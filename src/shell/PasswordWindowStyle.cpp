#include "shell/PasswordWindowStyle.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace {

const QColor kBackground(0xF4, 0xF6, 0xF8);

const QString kStyleSheet = QStringLiteral(R"(
QLabel { color: #33393F; font-size: 10pt; }
QLabel[crimson="true"] { color: #DC143C; }
QLineEdit {
    background: #FFFFFF; color: #1E2328; font-size: 11pt;
    border: 1px solid #AEB6BF; border-radius: 5px; padding: 2px 8px;
    lineedit-password-character: 9679;
}
QLineEdit:focus { border-color: #1F8A8A; }
QPushButton {
    color: #FFFFFF; font-size: 10pt; font-weight: bold;
    border: none; border-radius: 6px; padding: 4px 14px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2BA3A3, stop:1 #1F8A8A);
}
QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #33B3B3, stop:1 #23979B); }
QPushButton:pressed { background: #1A7575; }
QPushButton:focus { border: 2px solid #00008B; }
QPushButton[primary="true"] {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F28C3A, stop:1 #E8731A);
}
QPushButton[primary="true"]:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F59A4E, stop:1 #EC7F2B);
}
QPushButton[primary="true"]:pressed { background: #C9620F; }
QPushButton:disabled, QPushButton[primary="true"]:disabled { background: #C8CED4; color: #F4F6F8; }
)");

}  // namespace

namespace PasswordWindowStyle {

void apply(QWidget *window)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, kBackground);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    window->setStyleSheet(kStyleSheet);
}

void makeCrimson(QLabel *label) { label->setProperty("crimson", true); }

QLineEdit *passwordEdit(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

void makePrimary(QPushButton *button) { button->setProperty("primary", true); }

}  // namespace PasswordWindowStyle
