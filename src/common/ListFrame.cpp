/*
 * Builds the shared frame: it fixes the window at 862 by 560, covers it with one panel at its
 * origin and lays the 70-pixel banner across the panel's full width.
 */
#include "common/ListFrame.h"

#include "common/WindowKit.h"

#include <QFrame>
#include <QLabel>

namespace {

const QSize kWindowSize(862, 560);
constexpr int kBannerHeight = 70;

}  // namespace

ListFrame makeListFrame(QWidget *window, const QString &caption, const QString &bannerResource)
{
    WindowKit::setupFixedWindow(window, caption, kWindowSize);
    auto *panel = new QFrame(window);
    panel->setObjectName(QStringLiteral("panContainer"));
    panel->setGeometry(QRect(QPoint(0, 0), kWindowSize));
    // The banner's text is the caption with surrounding blanks removed.
    QLabel *banner = WindowKit::makePicture(panel, QStringLiteral("imgLogo"), caption.trimmed(), bannerResource,
                                            QRect(0, 0, kWindowSize.width(), kBannerHeight));
    return {panel, banner};
}
