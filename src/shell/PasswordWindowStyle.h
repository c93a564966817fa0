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

// A picture from an SVG resource, read by assistive tools as `description`.
QLabel *picture(QWidget *parent, const QString &name, const QString &description,
                const QString &resource, const QRect &geometry);
QLabel *label(QWidget *parent, const QString &name, const QString &text, const QRect &geometry);
void makeCrimson(QLabel *label);
// An edit box whose characters are masked.
QLineEdit *passwordEdit(QWidget *parent, const QString &name, const QRect &geometry);
// The button that confirms the window, drawn in the accent colour.
void makePrimary(QPushButton *button);

}  // namespace PasswordWindowStyle
