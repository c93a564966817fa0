#pragma once
// Status-line hints: moving the pointer over a control writes its one-line description into the
// window's status label; moving it over the window's background empties the label. Controls
// without a hint leave the label as it is.
#include <QString>

class QLabel;
class QWidget;

namespace PointerHints {

void setHint(QWidget *control, QLabel *status, const QString &text);
// The background: the window itself, its panels, strips and decorations.
void clearOver(QWidget *background, QLabel *status);

}  // namespace PointerHints
