/*
 * A criteria panel is laid over the list window's panel and swapped with it. Showing the window
 * clears the last search and brings the panel back, with the focus on the first criterion. A mouse
 * press on Cerca shows the waiting label. The click then gathers the typed criteria in screen
 * order and runs the kind's search inside fillWithinMemory. It turns to the list panel only when
 * the listing finished and the file was read.
 */
#include "common/SearchWindow.h"

#include "common/CriteriaMatch.h"
#include "common/FillGuard.h"
#include "common/Messages.h"
#include "common/RecordFile.h"
#include "common/ReturnChain.h"
#include "common/WindowKit.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Criterion rows start below the three instruction lines, which end at 72, and each next row is 38
// lower. The third row's top is 92 + 2 * 38 = 168.
constexpr int kFirstRowTop = 92;
constexpr int kRowStep = 38;

}  // namespace

SearchWindow::SearchWindow(const Kind &kind, const SearchKind &search, QWidget *owner)
    : ListWindow(kind, owner), m_countText(search.countText)
{
    // The count text starts out with 0 in place of "%1".
    lblTrovate = WindowKit::makeLabel(panContainer, QStringLiteral("lblTrovate"), m_countText.arg(0),
                                      QRect(20, 520, 540, 20));
    createCriteriaPanel(search);
}

void SearchWindow::createCriteriaPanel(const SearchKind &search)
{
    panAvvio = new QFrame(this);
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    // The panel covers the list panel exactly, so hiding one and showing the other switches the
    // whole view.
    panAvvio->setGeometry(panContainer->geometry());
    QWidget *panel = panAvvio;

    imgRicerca = WindowKit::makePicture(panel, QStringLiteral("imgRicerca"), QStringLiteral("Ricerca"),
                                        search.picture, QRect(24, 18, 48, 48));
    lblRigo04 = WindowKit::makeLabel(panel, QStringLiteral("lblRigo04"),
        QStringLiteral("Immettere nei campi prescelti una o più parole consecutive presenti nelle "
                       "schede da trovare e premere il pulsante Cerca."),
        QRect(86, 14, 760, 18));
    lblRigo05 = WindowKit::makeLabel(panel, QStringLiteral("lblRigo05"),
                                     QStringLiteral("Lasciare in bianco tutti gli altri campi."),
                                     QRect(86, 34, 760, 18));
    lblRigo06 = WindowKit::makeLabel(panel, QStringLiteral("lblRigo06"),
        QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente."),
        QRect(86, 54, 760, 18));

    int top = kFirstRowTop;
    for (const Criterion &criterion : search.criteria) {
        auto *box = new QLineEdit(panel);
        box->setObjectName(QString::fromLatin1(criterion.box));
        box->setGeometry(300, top, 520, 26);
        // mid(3) drops the box name's first three characters: a box named "txtAutore" gets the
        // label "lblAutore".
        QLabel *label = WindowKit::makeLabel(panel, QStringLiteral("lbl") + box->objectName().mid(3),
                                             QString::fromUtf8(criterion.label), QRect(40, top, 250, 26));
        // As the box's buddy, the label's shortcut moves the focus into the box.
        label->setBuddy(box);
        WindowKit::addFocusFrame(box, QString::fromLatin1(criterion.frame));
        // The order of appending is the screen order, which is also the order the typed texts
        // reach CriteriaMatch in btnCercaClick.
        m_criteria.append(box);
        top += kRowStep;
    }
    // Return in the last criterion goes back to the first, not to Cerca.
    chainOnReturn({m_criteria.begin(), m_criteria.end()});

    lblAttendere = WindowKit::makeLabel(panel, QStringLiteral("lblAttendere"),
                                        QStringLiteral("Ricerca schede in corso. Attendere..."),
                                        QRect(40, 480, 500, 20));
    // The waiting label is hidden until a mouse press on Cerca. It is hidden again only when the
    // window closes.
    lblAttendere->hide();
    lblConta = WindowKit::makeStateLabel(panel, QStringLiteral("lblConta"), QStringLiteral("0"));
    lblMemory = WindowKit::makeStateLabel(panel, QStringLiteral("lblMemory"), QStringLiteral("lblMemory"));
    btnAnnulla = WindowKit::makeTextButton(panel, QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"),
                                           QRect(582, 512, 125, 32));
    btnCerca = WindowKit::makeTextButton(panel, QStringLiteral("btnCerca"), QStringLiteral("Cerca"),
                                         QRect(717, 512, 125, 32));
    // The filter sees the mouse press before the clicked signal starts the search. This lets the
    // waiting label appear first.
    btnCerca->installEventFilter(this);
    connect(btnAnnulla, &QPushButton::clicked, this, &ListWindow::btnChiudiClick);
    connect(btnCerca, &QPushButton::clicked, this, &SearchWindow::btnCercaClick);
}

void SearchWindow::formShow()
{
    // Nothing from an earlier showing carries over: the kind's last search and the find box are
    // emptied. The criteria panel goes back over the list.
    kind().lastSearch->clear();
    txtTrova->clear();
    panContainer->hide();
    panAvvio->show();
    m_criteria.first()->setFocus();
}

bool SearchWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only a mouse press shows the label. A click made from the keyboard starts the search without
    // it.
    if (watched == btnCerca && event->type() == QEvent::MouseButtonPress) {
        lblAttendere->show();
        lblAttendere->repaint();  // seen before the search takes the user-interface thread
    }
    return ListWindow::eventFilter(watched, event);
}

void SearchWindow::btnCercaClick()
{
    QStringList typed;
    for (const QLineEdit *box : m_criteria)
        typed.append(box->text());
    const CriteriaMatch match(typed);
    // The hidden label keeps the number of criteria in use for the search that follows.
    lblConta->setText(QString::number(match.inUse()));

    bool readable = true;
    // The lambda catches the read failure itself, so setLines runs even then, with the lines found
    // before the failure.
    const bool listed = fillWithinMemory([this, &match, &readable] {
        QStringList found;
        try {
            search(match, found);
        } catch (const ArchiveError &) {
            readable = false;  // what was found is kept in the hidden list until the next search
        }
        setLines(std::move(found));
    });
    // When the listing did not finish, the window stays on the criteria panel as it was.
    if (!listed)
        return;
    // After a read failure the user gets the notice and stays on the criteria panel. The partial
    // lines are set but not shown.
    if (!readable) {
        Messages::notice(Messages::archiveAccessText());
        return;
    }
    // "%1" becomes the number of lines set by the search, for example 12.
    lblTrovate->setText(m_countText.arg(lines().size()));
    panContainer->show();
    panAvvio->hide();
    txtTrova->clear();
    txtTrova->setFocus();
}

void SearchWindow::closeEvent(QCloseEvent *event)
{
    // Neither the search nor formShow hides the waiting label. Hiding it here means a reopened
    // window does not start with it shown.
    lblAttendere->hide();
    ListWindow::closeEvent(event);
}
