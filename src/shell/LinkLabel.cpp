/*
 * Implements the link label and the shared bottom row. One event filter is installed on the label
 * itself and on each added icon. It turns a mouse press into the pressed colour and a release into
 * the normal colour, and it emits clicked only for a left release inside the widget that received
 * it.
 */
#include "shell/LinkLabel.h"

#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>

LinkLabel::LinkLabel(const QString &objectName, const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setObjectName(objectName);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setColour(NormalColour);
    setCursor(Qt::PointingHandCursor);
    // Filtering its own events lets the label share one path with its icons.
    installEventFilter(this);
}

void LinkLabel::addIcon(QWidget *icon)
{
    icon->setCursor(Qt::PointingHandCursor);
    icon->installEventFilter(this);
}

QColor LinkLabel::colour() const { return palette().color(QPalette::WindowText); }

void LinkLabel::setColour(QRgb colour)
{
    QPalette linkPalette = palette();
    linkPalette.setColor(QPalette::WindowText, QColor::fromRgba(colour));
    setPalette(linkPalette);
}

bool LinkLabel::eventFilter(QObject *watched, QEvent *event)
{
    // Presses are consumed, so neither the label nor the icon handles them further.
    if (event->type() == QEvent::MouseButtonPress) {
        setColour(PressedColour);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        setColour(NormalColour);
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const auto *source = static_cast<QWidget *>(watched);
        // The release position is in the watched widget's coordinates, so a release dragged
        // outside it emits nothing, though the colour is still reset.
        if (mouse->button() == Qt::LeftButton && source->rect().contains(mouse->position().toPoint()))
            emit clicked();
        return true;
    }
    return QLabel::eventFilter(watched, event);
}

QHBoxLayout *makeLinkRow(QDialog *window, QLabel *icon, LinkLabel *link, QPushButton *&btnChiudi)
{
    btnChiudi = new QPushButton(QStringLiteral("Chiudi"), window);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    btnChiudi->setMinimumWidth(100);
    btnChiudi->setDefault(true);
    QObject::connect(btnChiudi, &QPushButton::clicked, window, &QDialog::accept);

    auto *row = new QHBoxLayout;
    row->addWidget(icon);
    row->addWidget(link);
    row->addStretch();
    row->addWidget(btnChiudi);
    return row;
}
