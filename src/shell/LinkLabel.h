#pragma once
// A link as the program shows it: an underlined dark-blue text with an icon beside it. The text
// and its icon react to the mouse alike: the text turns orange while a mouse button is held down
// on either of them and dark blue again when it is released; a left click on either (press and
// release on the same one) leaves it dark blue and emits clicked().
#include <QLabel>
#include <QRgb>

class QDialog;
class QHBoxLayout;
class QPushButton;

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    static constexpr QRgb NormalColour = 0xFF00008B;   // dark blue
    static constexpr QRgb PressedColour = 0xFFFFA500;  // orange

    LinkLabel(const QString &objectName, const QString &text, QWidget *parent);
    // The icon beside the text: same hand pointer, same mouse handling as the text.
    void addIcon(QWidget *icon);
    QColor colour() const;

signals:
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setColour(QRgb colour);
};

// The bottom row of the help, about and credits windows: the link with its icon on the left and
// the "Chiudi" button, which closes `window`, on the right. The button is returned in `btnChiudi`.
QHBoxLayout *makeLinkRow(QDialog *window, QLabel *icon, LinkLabel *link, QPushButton *&btnChiudi);
