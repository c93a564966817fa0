/*
 * Tags labels and buttons with the dynamic properties crimson and primary for the style file to
 * match, and builds the named, placed, masked edit box both password windows use.
 */
#include "shell/PasswordWindowStyle.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace PasswordWindowStyle {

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
