#pragma once
// The frame the four identifier checks share: a banner with the window's logo and instruction,
// one edit for the identifier, and the "Controlla" and "Chiudi" buttons.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class ValidatorWindow : public QDialog {
    Q_OBJECT
public:
    QLabel *lblTitolo;
    QPushButton *btnControlla;
    QPushButton *btnChiudi;

protected:
    struct EntryRules {
        QString editName;
        int typingLimit;
        bool digitsOnly;        // the key filter of numeric identifiers
        bool normaliseOnKeyUp;  // trimmed and upper-cased after every key release
    };

    ValidatorWindow(QWidget *owner, const QString &caption, const QString &title,
                    const QString &logoResource, const EntryRules &rules);

    QLineEdit *entry() const { return m_entry; }

    // The entry cannot be checked yet: the message, then the focus back in the edit for a
    // correction; the window stays open.
    void keepOpenWith(const QString &warning);
    // The check gave its result: an information box for a valid identifier, a warning for a
    // wrong one; the window closes when the box is dismissed.
    void reportAndClose(bool valid, const QString &text);

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

protected slots:
    virtual void btnControllaClick() = 0;
    void btnChiudiClick();

private:
    void normaliseEntry();

    QLineEdit *m_entry;
    bool m_normaliseOnKeyUp;
};
