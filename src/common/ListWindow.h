#pragma once
// The list window: records of a file shown as sorted one-line texts, with find-next, print and
// a double click that hands the record behind a line back to the window that needs it.
// A window kind gives its caption, banner, print title, its own LastSearch, how it fills the
// list and what a double click does.
#include <QDialog>
#include <QString>
#include <QStringList>

class LineListModel;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

class ListWindow : public QDialog {
    Q_OBJECT
public:
    // The controls of the list panel, in its reading order.
    QFrame *panContainer;
    QLabel *imgLogo;
    QLabel *lblRigo01;
    QLabel *lblRigo02;
    QLabel *imgLente;
    QLineEdit *txtTrova;
    QPushButton *btnTrova;
    QListView *lstRecords;
    QLabel *lblRigo03;
    QPushButton *btnStampa;
    QPushButton *btnChiudi;

    const QStringList &lines() const;
    // The selected line, or an empty text when no line is selected.
    QString selectedLine() const;
    int selectedRow() const;  // -1 when none

public slots:
    void btnTrovaClick();
    // The list summary of the lines; a window that prints more than its lines gives its own.
    virtual void btnStampaClick();
    void btnChiudiClick();

protected:
    struct Kind {
        QString caption;
        QString banner;      // picture resource
        QString printTitle;
        QString *lastSearch; // one per window class
    };
    ListWindow(const Kind &kind, QWidget *owner);

    // Fills the list when the window is shown. The lines collected so far are shown also when
    // reading fails part-way.
    virtual void fillList() = 0;
    // A double click on a line; afterwards the window closes, whatever happened.
    virtual void loadLine(const QString &line) = 0;

    void setLines(QStringList lines);
    // What showing the window does; by default startList(). A search window shows its criteria
    // instead, and the window whose LastSearch lasts the whole run keeps it.
    virtual void formShow() { startList(); }
    // Clears LastSearch and the find box, fills the list, puts the focus in the find box.
    void startList();
    const Kind &kind() const { return m_kind; }

    void showEvent(QShowEvent *event) override;    // FormShow
    void closeEvent(QCloseEvent *event) override;  // FormClose: the lines go
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void lstRecordsDblClick();

private:
    void createListPanel();

    Kind m_kind;
    LineListModel *m_model;
};

// The notice for a list or grid that could not be read from its archive.
void showArchiveAccessNotice();
