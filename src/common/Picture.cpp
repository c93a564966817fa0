#include "common/Picture.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

namespace {

struct PictureKey {
    QString resource;
    QSize size;
    QIcon::Mode mode;
    qreal scale;
    bool operator==(const PictureKey &other) const
    {
        return resource == other.resource && size == other.size && mode == other.mode
               && scale == other.scale;
    }
};

size_t qHash(const PictureKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.resource, key.size.width(), key.size.height(), int(key.mode), key.scale);
}

// Emptied when the application goes, while pixmaps can still be released properly.
QHash<PictureKey, QPixmap> &drawnPictures()
{
    static QHash<PictureKey, QPixmap> pictures;
    static const bool clearedAtExit = [] {
        qAddPostRoutine([] { pictures.clear(); });
        return true;
    }();
    (void)clearedAtExit;
    return pictures;
}

// Draws the picture to fit `size` at `scale` device pixels a pixel, keeping its proportions, and
// in the look of `mode`, as an icon of the picture would: straight from the renderer, with no
// icon engine to load and no second reading of the file.
QPixmap drawPicture(const QString &resource, QSize size, QIcon::Mode mode, qreal scale)
{
    if (!resource.endsWith(QLatin1String(".svg")))
        return QIcon(resource).pixmap(size, scale, mode);
    QSvgRenderer renderer(resource);
    QSize fitted = renderer.defaultSize();
    fitted.scale(size * scale, Qt::KeepAspectRatio);
    if (!renderer.isValid() || fitted.isEmpty())
        return QPixmap();
    QImage image(fitted, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    QPixmap drawn = QPixmap::fromImage(std::move(image));
    if (mode != QIcon::Normal) {
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        drawn = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
    }
    drawn.setDevicePixelRatio(scale);
    return drawn;
}

QPixmap cachedPixmap(const QString &resource, QSize size, QIcon::Mode mode, qreal scale)
{
    QHash<PictureKey, QPixmap> &pictures = drawnPictures();
    const PictureKey key{resource, size, mode, scale};
    auto found = pictures.constFind(key);
    if (found == pictures.cend())
        found = pictures.insert(key, drawPicture(resource, size, mode, scale));
    return *found;
}

// The engine behind Picture::icon: every pixmap a button asks for comes from the shared pictures.
// QIcon asks for device pixels, so the engine's own pixmaps are drawn at a scale of 1.
class SharedPictureEngine : public QIconEngine {
public:
    explicit SharedPictureEngine(QString resource) : m_resource(std::move(resource)) {}

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        return cachedPixmap(m_resource, size, mode, 1.0);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        const QPixmap drawn = cachedPixmap(m_resource, rect.size(), mode, painter->device()->devicePixelRatioF());
        const QSize shown = drawn.deviceIndependentSize().toSize();
        painter->drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, shown, rect), drawn);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }
    QIconEngine *clone() const override { return new SharedPictureEngine(m_resource); }
    QString key() const override { return QStringLiteral("SharedPictureEngine"); }

private:
    QString m_resource;
};

}  // namespace

namespace Picture {

QIcon icon(const QString &resource) { return QIcon(new SharedPictureEngine(resource)); }

}  // namespace Picture

PictureLabel::PictureLabel(QWidget *parent, const QString &resource, QSize size)
    : QLabel(parent), m_resource(resource), m_size(size)
{
}

void PictureLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);  // the frame and background, if a style gives the label any
    const QPixmap drawn = cachedPixmap(m_resource, m_size, isEnabled() ? QIcon::Normal : QIcon::Disabled,
                                       devicePixelRatioF());
    const QSize shown = drawn.deviceIndependentSize().toSize();
    QPainter painter(this);
    painter.drawPixmap(QStyle::alignedRect(layoutDirection(), alignment(), shown, contentsRect()), drawn);
}
