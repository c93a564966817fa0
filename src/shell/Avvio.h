#pragma once
// The home menu: the four applications of the program, the help, about and credits windows,
// the publisher's web page and the way out.
#include <QWidget>
#include <tuple>

class QLabel;
class QToolButton;

class TfrmAvvio : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget *owner = nullptr);

    // Title row
    QLabel *icoIcona;
    QLabel *icoTitolo;
    QLabel *icoVersione;
    QToolButton *imgInfo;
    QToolButton *imgGuida;
    QLabel *icoSottotitolo;
    // Tile rows: photograph, description, title and "APRI" of each application
    QWidget *bkgSfondo;
    QToolButton *imgApp01, *imgApp02, *imgApp03, *imgApp04;
    QLabel *desApp01, *desApp02, *desApp03, *desApp04;
    QLabel *titApp01, *titApp02, *titApp03, *titApp04;
    QToolButton *btnApp01, *btnApp02, *btnApp03, *btnApp04;
    // Bottom row
    QToolButton *icoSito;
    QToolButton *imgCopyright;
    QToolButton *imgEsci;

protected:
    void closeEvent(QCloseEvent *event) override;  // FormClose
    void paintEvent(QPaintEvent *event) override;

private slots:
    void imgApp01Click();
    void imgApp02Click();
    void imgApp03Click();
    void imgApp04Click();
    void imgGuidaClick();
    void imgInfoClick();
    void imgCopyrightClick();
    void icoSitoClick();
    void imgEsciClick();

private:
    struct Tile {
        QToolButton *photo;
        QLabel *description;
        QLabel *title;
        QToolButton *open;
        auto parts() const { return std::tuple(photo, description, title, open); }
    };
    QWidget *createTitleRow(QWidget *parent);
    QWidget *createTiles(QWidget *parent);
    Tile createTile(QWidget *parent, int number, const QString &title, const QString &description,
                    void (TfrmAvvio::*handler)());
    QWidget *createBottomRow(QWidget *parent);
};

extern TfrmAvvio *frmAvvio;
