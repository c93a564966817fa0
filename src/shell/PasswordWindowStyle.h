#pragma once
// The look shared by the login and change-password windows: light background, rounded edit
// boxes and buttons in the program's palette, and small factories for their controls.
#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace PasswordWindowStyle {

void apply(QWidget *window);

void makeCrimson(QLabel *label);
// An edit box whose characters are masked.
QLineEdit *passwordEdit(QWidget *parent, const QString &name, const QRect &geometry);
// The button that confirms the window, drawn in the accent colour.
void makePrimary(QPushButton *button);

}  // namespace PasswordWindowStyle
