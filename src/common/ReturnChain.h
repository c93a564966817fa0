#pragma once
// The Return key moving the focus along a window's entry boxes.
#include <QList>

class QWidget;

// Return (or the keypad's Enter) in boxes[i] moves the focus to boxes[i + 1]; in the last box
// it moves back to the first.
void chainOnReturn(const QList<QWidget *> &boxes);
