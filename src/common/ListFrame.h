#pragma once
// The frame the list and grid windows share: a window of fixed size with its caption, one panel
// over the whole of it and the window's banner across the top of the panel.
#include <QString>

class QFrame;
class QLabel;
class QWidget;

struct ListFrame {
    QFrame *panel;   // panContainer
    QLabel *banner;  // imgLogo, read by assistive tools as the caption without its leading blank
};

// Sets `window` up as a fixed window and builds its panel and banner, the picture `bannerResource`.
ListFrame makeListFrame(QWidget *window, const QString &caption, const QString &bannerResource);
