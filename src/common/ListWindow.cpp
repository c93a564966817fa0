/*
 * Builds the list panel and runs its controls. Showing the window runs formShow, whose default
 * clears the search and calls the kind's fillList. Trova walks the lines with ListOrder::findNext
 * and the kind's shared lastSearch. Stampa prints the lines, and a double click hands the selected
 * line to loadLine and then closes the window. The lines live in a LineListModel that closing
 * empties, so the window holds them only while it is open.
 */
#include "common/ListWindow.h"

#include "common/FillGuard.h"
#include "common/LineListModel.h"
#include "common/ListFrame.h"
#include "common/ListOrder.h"
#include "common/ListReport.h"
#include "common/Messages.h"
#include "common/WindowKit.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShowEvent>

// The model exists before the panel is built, because the list view is bound to it there.
ListWindow::ListWindow(const Kind &kind, QWidget *owner) : QDialog(owner), m_kind(kind)
{
    m_model = new LineListModel(this);
    createListPanel();
}

void ListWindow::createListPanel()
{
    const ListFrame frame = makeListFrame(this, m_kind.caption, m_kind.banner);
    panContainer = frame.panel;
    imgLogo = frame.banner;
    QWidget *panel = panContainer;

    lblRigo01 = WindowKit::makeLabel(panel, QStringLiteral("lblRigo01"),
        QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in elenco da "
                       "cercare e premere il pulsante Trova."),
        QRect(20, 80, 822, 18));
    lblRigo02 = WindowKit::makeLabel(panel, QStringLiteral("lblRigo02"),
        QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, "
                       "fare di nuovo clic su Trova."),
        QRect(20, 98, 822, 18));
    imgLente = WindowKit::makePicture(panel, QStringLiteral("imgLente"), QStringLiteral("Lente"),
                                      QStringLiteral(":/images/lista_lente.svg"), QRect(20, 126, 32, 32));
    txtTrova = new QLineEdit(panel);
    txtTrova->setObjectName(QStringLiteral("txtTrova"));
    txtTrova->setAccessibleName(QStringLiteral("Testo da cercare"));
    txtTrova->setGeometry(60, 127, 640, 30);
    // The filter swallows Return in the find box and only moves the focus to Trova, so a search
    // runs only from the button.
    txtTrova->installEventFilter(this);
    btnTrova = WindowKit::makeTextButton(panel, QStringLiteral("btnTrova"), QStringLiteral("Trova"),
                                         QRect(712, 126, 130, 32));

    lstRecords = new QListView(panel);
    lstRecords->setObjectName(QStringLiteral("lstRecords"));
    lstRecords->setAccessibleName(QStringLiteral("Elenco delle schede"));
    lstRecords->setGeometry(20, 168, 822, 324);
    lstRecords->setModel(m_model);
    // All rows report one size hint, so the view can measure a single row instead of each one.
    lstRecords->setUniformItemSizes(true);
    lstRecords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Rows are ItemWidth pixels wide, far wider than the view, so sideways scrolling goes by pixel
    // along the permanent horizontal bar.
    lstRecords->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    lblRigo03 = WindowKit::makeLabel(panel, QStringLiteral("lblRigo03"),
        QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."),
        QRect(20, 500, 540, 20));
    btnStampa = WindowKit::makeTextButton(panel, QStringLiteral("btnStampa"), QStringLiteral("Stampa"),
                                          QRect(582, 512, 125, 32));
    btnChiudi = WindowKit::makeTextButton(panel, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"),
                                          QRect(717, 512, 125, 32));

    connect(btnTrova, &QPushButton::clicked, this, &ListWindow::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &ListWindow::btnStampaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &ListWindow::btnChiudiClick);
    // A double click anywhere in the list, also below its last line, acts on the selected line.
    lstRecords->viewport()->installEventFilter(this);
}

const QStringList &ListWindow::lines() const { return m_model->lines(); }

int ListWindow::selectedRow() const
{
    // A current index that is not selected counts as no selection, so the focus row alone never
    // makes a line selected.
    const QModelIndex current = lstRecords->selectionModel()->currentIndex();
    return lstRecords->selectionModel()->isSelected(current) ? current.row() : -1;
}

QString ListWindow::selectedLine() const
{
    const int row = selectedRow();
    // A null QString means no selection, which lets lstRecordsDblClick tell it apart from a
    // selected line that is empty.
    return row < 0 ? QString() : lines().at(row);
}

void ListWindow::setLines(QStringList lines) { m_model->setLines(std::move(lines)); }

void ListWindow::startList()
{
    // lastSearch is shared by every window of this kind; clearing it makes the first Trova with
    // non-empty text count as new and start at the first line.
    m_kind.lastSearch->clear();
    txtTrova->clear();
    fillList();
    txtTrova->setFocus();
}

void ListWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // formShow runs inside fillWithinMemory, whose second action empties the model.
    if (!event->spontaneous())  // a restore after minimising keeps the list as it is
        fillWithinMemory([this] { formShow(); }, [this] { m_model->clear(); });
}

void ListWindow::closeEvent(QCloseEvent *event)
{
    // The lines are dropped on every close, so a closed window holds none until it is shown again.
    m_model->clear();
    QDialog::closeEvent(event);
}

bool ListWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtTrova && WindowKit::isReturnKey(event)) {
        btnTrova->setFocus();
        return true;
    }
    // The double click is consumed here, so the view does not handle it as well.
    if (watched == lstRecords->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        lstRecordsDblClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ListWindow::btnTrovaClick()
{
    // On an empty list findNext returns -1, and this notice keeps that row from reaching index().
    if (lines().isEmpty()) {
        Messages::notice(QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
        return;
    }
    // With sorted lines alfa, alfabeto, beta and "Alfa" typed after a cleared search, row 0 is
    // found; the same text again finds row 1, and a third time wraps to row 0.
    const int row = ListOrder::findNext(lines(), selectedRow(), txtTrova->text(), *m_kind.lastSearch);
    const QModelIndex index = m_model->index(row);
    // ClearAndSelect makes the found row both the current index and the only selection, which is
    // what selectedRow needs.
    lstRecords->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    lstRecords->scrollTo(index);
}

// The kind's print title goes over the lines in their sorted model order.
void ListWindow::btnStampaClick() { ListReport::print(this, m_kind.printTitle, lines()); }

void ListWindow::btnChiudiClick() { close(); }

void ListWindow::lstRecordsDblClick()
{
    const QString line = selectedLine();
    // When nothing is selected, loadLine is skipped, but the window still closes.
    if (!line.isNull())
        loadLine(line);
    close();
}

void showArchiveAccessNotice() { Messages::notice(Messages::archiveAccessText()); }
