#pragma once
// What the login and change-password windows share: the marks by which the style file picks out
// their crimson texts and their confirming button, and the masked edit box.
#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace PasswordWindowStyle {

void makeCrimson(QLabel *label);
// An edit box whose characters are masked.
QLineEdit *passwordEdit(QWidget *parent, const QString &name, const QRect &geometry);
// The button that confirms the window, drawn in the accent colour.
void makePrimary(QPushButton *button);

}  // namespace PasswordWindowStyle
