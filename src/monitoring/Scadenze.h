#pragma once
// The alert window: tells at each showing whether the current year holds deadlines whose notice
// has begun, with a banner, the OK button and a chime, and opens the day, month and imminent
// lists. Its calendar picks the day or month those lists show.
#include <QDate>
#include <QWidget>
#include <memory>

class AlertSound;
class QCalendarWidget;
class QLabel;
class QPushButton;
class QToolButton;

class TfrmScadenze : public QWidget {
    Q_OBJECT
public:
    explicit TfrmScadenze(QWidget *owner = nullptr);
    ~TfrmScadenze() override;

    QCalendarWidget *calAppuntamenti;
    QToolButton *btnGiorno;
    QToolButton *btnMese;
    QPushButton *btnOK;
    QLabel *imgAssenti;
    QLabel *imgPresenti;
    QToolButton *imgGuida;
    QToolButton *imgEsci;

    // The date the day and month lists show.
    QDate calendarDate() const;
    // Tests put a recording sound in place of the media player.
    void setAlertSound(std::unique_ptr<AlertSound> sound);

public slots:
    void btnGiornoClick();
    void btnMeseClick();
    void btnOKClick();
    void imgGuidaClick();
    void imgEsciClick();

protected:
    void showEvent(QShowEvent *event) override;    // FormShow
    void closeEvent(QCloseEvent *event) override;  // FormClose

private:
    void createControls();
    void scanForImminent();
    void showBanner(bool imminent);

    std::unique_ptr<AlertSound> m_sound;
};

extern TfrmScadenze *frmScadenze;
