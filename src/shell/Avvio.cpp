/*
 * Builds the start menu. Its window paints a vertical gradient behind a fixed-size, rounded menu
 * panel, centred in a scroll area. Inside the panel, from the top: a title row, a subtitle
 * picture, four tiles on a gradient background, and a bottom row. On each tile, the photo and the
 * APRI button share one handler, which hands control from frmAvvio to another global window
 * through WindowKit::handOver. Info and credits open modally, in dialogs owned only for the length
 * of the click handler. Both Esci and closing the window quit the application.
 */
#include "shell/Avvio.h"

#include "common/Modal.h"
#include "common/Publisher.h"
#include "common/WindowKit.h"
#include "contacts/Clienti.h"
#include "deadlines/MenuTermario.h"
#include "monitoring/MenuRiepCosti.h"
#include "monitoring/Scadenze.h"
#include "shell/Guida.h"
#include "shell/HelpTopics.h"
#include "shell/Info.h"
#include "shell/OpenURL.h"
#include "shell/Splash.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

TfrmAvvio *frmAvvio = nullptr;

namespace {

// The menu's size: it fits a 1280 x 720 screen with its task bar and stays centred on larger ones.
constexpr int MenuWidth = 1060;
// Matches the 88-pixel height of each tile's photo and box, so the row fits them exactly.
constexpr int TileRowHeight = 88;

// A rounded surface painted with a vertical gradient.
class GradientPanel : public QWidget {
public:
    // The default transparent border draws no outline.
    GradientPanel(QWidget *parent, QColor top, QColor bottom, int radius, QColor border = Qt::transparent)
        : QWidget(parent), m_top(top), m_bottom(bottom), m_border(border), m_radius(radius)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The gradient runs from top to bottom in widget coordinates, so it stretches with the
        // panel's height.
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, m_top);
        gradient.setColorAt(1, m_bottom);
        painter.setBrush(gradient);
        // A zero alpha means no border, so the pen is dropped instead of drawing an invisible
        // line.
        painter.setPen(m_border.alpha() ? QPen(m_border, 1) : Qt::NoPen);
        // The half-pixel inset puts a 1-pixel pen on pixel centres, so the outline is neither
        // blurred nor clipped at the edges.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_radius, m_radius);
    }

private:
    QColor m_top, m_bottom, m_border;
    int m_radius;
};

// Maps a name to a resource path: "info" becomes ":/images/avvio_info.svg".
QString imageOf(const QString &name) { return QStringLiteral(":/images/avvio_%1.svg").arg(name); }

QToolButton *pictureButton(QWidget *parent, const QString &name, const QString &caption,
                           const QString &image, QSize size)
{
    return WindowKit::makePictureButton(parent, name, caption, imageOf(image), size);
}

QLabel *picture(QWidget *parent, const QString &name, const QString &caption, const QString &image, QSize size)
{
    return WindowKit::makePicture(parent, name, caption, imageOf(image), size);
}

}  // namespace

TfrmAvvio::TfrmAvvio(QWidget *owner) : QWidget(owner)
{
    // FormCreate: no process-wide formats to set, as every date and amount is converted with
    // fixed formats ("dd/MM/yyyy", decimal comma) wherever it is read or written.
    WindowKit::setupMainWindow(this, QStringLiteral(" Termario Pro 3.0"));

    // The menu stays in the middle of the maximised window; on a screen too small for it, the
    // window scrolls instead of growing beyond the screen. The menu goes into the scroll area
    // before it is filled, so that its controls are made where they stay (moving a filled menu
    // restyles each of them), and its layout fixes its size when it is first shown.
    auto *scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    // Centres the menu whenever the viewport is larger than the menu.
    scroller->setAlignment(Qt::AlignCenter);
    // The viewport stays unpainted, so the window's gradient from paintEvent shows around the
    // menu.
    scroller->viewport()->setAutoFillBackground(false);
    auto *menu = new GradientPanel(this, QColor(0xFF, 0xFF, 0xFF), QColor(0xF1, 0xF4, 0xF7), 18,
                                   QColor(0xD5, 0xDB, 0xE3));
    menu->setObjectName(QStringLiteral("panMenu"));
    scroller->setWidget(menu);
    menu->setAutoFillBackground(false);  // setWidget() turned it on: the rounded corners show the window
    // No margins, so the scroll area covers the whole window.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller);

    auto *menuLayout = new QVBoxLayout(menu);
    // The menu takes its layout's size hint and keeps it, so the scroll area never stretches it;
    // when the window is smaller, scroll bars appear.
    menuLayout->setSizeConstraint(QLayout::SetFixedSize);
    menuLayout->setContentsMargins(20, 12, 20, 12);
    menuLayout->setSpacing(10);
    menuLayout->addWidget(createTitleRow(menu));
    // As wide as MenuWidth, which sets the width of the whole menu.
    icoSottotitolo = picture(menu, QStringLiteral("icoSottotitolo"),
                             QStringLiteral("Il software che gestisce scadenze e appuntamenti di ogni tipo, con "
                                            "riepiloghi per intervallo di tempo e anagrafica contatti"),
                             QStringLiteral("sottotitolo"), QSize(MenuWidth, 38));
    menuLayout->addWidget(icoSottotitolo);
    menuLayout->addWidget(createTiles(menu));
    menuLayout->addWidget(createBottomRow(menu));
}

QWidget *TfrmAvvio::createTitleRow(QWidget *parent)
{
    auto *row = new QWidget(parent);
    imgInfo = pictureButton(row, QStringLiteral("imgInfo"), QStringLiteral("Informazioni"),
                            QStringLiteral("info"), QSize(140, 40));
    icoIcona = picture(row, QStringLiteral("icoIcona"), QStringLiteral("Termario Pro"), QStringLiteral("icona"),
                       QSize(60, 60));
    icoTitolo = picture(row, QStringLiteral("icoTitolo"), QStringLiteral("Termario Pro"), QStringLiteral("titolo"),
                        QSize(290, 60));
    icoVersione = picture(row, QStringLiteral("icoVersione"), QStringLiteral("Versione 3.0"),
                          QStringLiteral("versione"), QSize(64, 30));
    imgGuida = pictureButton(row, QStringLiteral("imgGuida"), QStringLiteral("Guida"), QStringLiteral("guida"),
                             QSize(140, 40));
    connect(imgInfo, &QToolButton::clicked, this, &TfrmAvvio::imgInfoClick);
    connect(imgGuida, &QToolButton::clicked, this, &TfrmAvvio::imgGuidaClick);

    // The two stretches keep the icon, title and version centred between the info and help
    // buttons.
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(imgInfo, 0, Qt::AlignTop);
    layout->addStretch();
    layout->addWidget(icoIcona);
    layout->addWidget(icoTitolo);
    layout->addWidget(icoVersione, 0, Qt::AlignVCenter);
    layout->addStretch();
    layout->addWidget(imgGuida, 0, Qt::AlignTop);
    return row;
}

QWidget *TfrmAvvio::createTiles(QWidget *parent)
{
    bkgSfondo = new GradientPanel(parent, QColor(0x1F, 0x8A, 0x8A), QColor(0x0D, 0x3B, 0x66), 14);
    bkgSfondo->setObjectName(QStringLiteral("bkgSfondo"));
    // Must be set before any createTile call, since createTile appends each row through
    // parent->layout().
    auto *layout = new QVBoxLayout(bkgSfondo);
    layout->setContentsMargins(14, 9, 14, 9);
    layout->setSpacing(8);

    const Tile contatti = createTile(
        bkgSfondo, 1, QStringLiteral("ANAGRAFICA CONTATTI"),
        QStringLiteral("Archivia i dati anagrafici e i recapiti di persone e aziende<br>"
                       "per importarli con un clic nelle schede delle scadenze.<br>"
                       "Verifica codice fiscale, partita IVA, IBAN e carta di credito.<br>"
                       "Tiene l'elenco dei contatti con questioni in sospeso."),
        &TfrmAvvio::imgApp01Click);
    const Tile inserimento = createTile(
        bkgSfondo, 2, QStringLiteral("INSERIMENTO SCADENZE"),
        QStringLiteral("Registra pagamenti, eventi e appuntamenti di ogni genere.<br>"
                       "Per ogni scadenza stabilisci con quanti giorni di anticipo<br>"
                       "ricevere l'avviso rispetto alla data prevista.<br>"
                       "Tiene traccia degli appuntamenti in attesa di conferma."),
        &TfrmAvvio::imgApp02Click);
    const Tile termario = createTile(
        bkgSfondo, 3, QStringLiteral("VISUALIZZAZIONE TERMARIO"),
        QStringLiteral("Mostra in ordine cronologico le scadenze e gli appuntamenti<br>"
                       "imminenti, escludendo gli impegni assolti in anticipo.<br>"
                       "Elenca gli eventi di un giorno o di un mese<br>"
                       "e li esporta in un file XLS."),
        &TfrmAvvio::imgApp03Click);
    const Tile riepiloghi = createTile(
        bkgSfondo, 4, QStringLiteral("RIEPILOGHI PER INTERVALLO"),
        QStringLiteral("Riepiloga le scadenze di qualsiasi intervallo di tempo<br>"
                       "dell'anno solare, con filtro facoltativo per causale<br>"
                       "e per nominativo del contatto.<br>"
                       "Stampa il riepilogo con il totale degli importi."),
        &TfrmAvvio::imgApp04Click);

    // Copies each tile's widgets into the named members, in the order parts() returns them.
    std::tie(imgApp01, desApp01, titApp01, btnApp01) = contatti.parts();
    std::tie(imgApp02, desApp02, titApp02, btnApp02) = inserimento.parts();
    std::tie(imgApp03, desApp03, titApp03, btnApp03) = termario.parts();
    std::tie(imgApp04, desApp04, titApp04, btnApp04) = riepiloghi.parts();
    return bkgSfondo;
}

// One tile row: the photograph and the "APRI" picture share the tile's click handler.
TfrmAvvio::Tile TfrmAvvio::createTile(QWidget *parent, int number, const QString &title,
                                      const QString &description, void (TfrmAvvio::*handler)())
{
    // Number 3 gives "03", hence the names imgApp03, desApp03, titApp03, btnApp03 and the images
    // "app03" and "tit03"; a number of 10 or more would give three digits.
    const QString suffix = QStringLiteral("0%1").arg(number);
    auto *row = new QWidget(parent);
    row->setFixedHeight(TileRowHeight);

    Tile tile{};
    tile.photo = pictureButton(row, QStringLiteral("imgApp") + suffix, title, QStringLiteral("app") + suffix,
                               QSize(150, 88));
    tile.description = new QLabel(description, row);
    tile.description->setObjectName(QStringLiteral("desApp") + suffix);
    tile.description->setTextFormat(Qt::RichText);
    // Assistive tools read the description with spaces where the rich text breaks lines, so no
    // markup is read aloud.
    tile.description->setAccessibleName(QString(description).replace(QStringLiteral("<br>"), QStringLiteral(" ")));

    auto *box = new GradientPanel(row, Qt::white, QColor(0xEE, 0xF2, 0xF6), 12);
    box->setFixedSize(330, 88);
    tile.title = picture(box, QStringLiteral("titApp") + suffix, title, QStringLiteral("tit") + suffix,
                         QSize(306, 30));
    tile.open = pictureButton(box, QStringLiteral("btnApp") + suffix, QStringLiteral("APRI"),
                              QStringLiteral("apri"), QSize(118, 36));
    // All four open buttons say "APRI", so each one's description names its tile.
    tile.open->setAccessibleDescription(title);
    connect(tile.photo, &QToolButton::clicked, this, handler);
    connect(tile.open, &QToolButton::clicked, this, handler);

    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(12, 8, 12, 8);
    boxLayout->setSpacing(4);
    boxLayout->addWidget(tile.title, 0, Qt::AlignHCenter);
    boxLayout->addWidget(tile.open, 0, Qt::AlignHCenter);

    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(18);
    layout->addWidget(tile.photo);
    layout->addWidget(tile.description, 1);
    layout->addWidget(box);
    // Requires the parent to already have a layout; the row is appended below the rows added
    // before it.
    parent->layout()->addWidget(row);
    return tile;
}

QWidget *TfrmAvvio::createBottomRow(QWidget *parent)
{
    auto *row = new QWidget(parent);
    imgCopyright = pictureButton(row, QStringLiteral("imgCopyright"), QStringLiteral("Crediti"),
                                 QStringLiteral("copyright"), QSize(140, 40));
    // The button's caption combines the publisher's name and web address; clicking it opens that
    // address.
    icoSito = pictureButton(row, QStringLiteral("icoSito"), Publisher::Name + QStringLiteral(" - ") + Publisher::WebAddress,
                            QStringLiteral("sito"), QSize(520, 40));
    imgEsci = pictureButton(row, QStringLiteral("imgEsci"), QStringLiteral("Esci"), QStringLiteral("esci"),
                            QSize(140, 40));
    connect(imgCopyright, &QToolButton::clicked, this, &TfrmAvvio::imgCopyrightClick);
    connect(icoSito, &QToolButton::clicked, this, &TfrmAvvio::icoSitoClick);
    connect(imgEsci, &QToolButton::clicked, this, &TfrmAvvio::imgEsciClick);

    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(imgCopyright);
    layout->addStretch();
    layout->addWidget(icoSito);
    layout->addStretch();
    layout->addWidget(imgEsci);
    return row;
}

void TfrmAvvio::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The window's own background, painted over its full height, behind the transparent scroll
    // area.
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(0xE9, 0xEE, 0xF3));
    gradient.setColorAt(1, QColor(0xD3, 0xDB, 0xE4));
    painter.fillRect(rect(), gradient);
}

// Each tile hands over from the global frmAvvio, not from this, so these handlers rely on that
// pointer being this window.
void TfrmAvvio::imgApp01Click() { WindowKit::handOver(frmClienti, frmAvvio); }
void TfrmAvvio::imgApp02Click() { WindowKit::handOver(frmMenuTermario, frmAvvio); }
void TfrmAvvio::imgApp03Click() { WindowKit::handOver(frmScadenze, frmAvvio); }
void TfrmAvvio::imgApp04Click() { WindowKit::handOver(frmMenuRiepCosti, frmAvvio); }

void TfrmAvvio::imgGuidaClick()
{
    // The help text comes from the "avvio" topic, under a fixed heading.
    showHelp(this, QStringLiteral("Uno sguardo a Termario Pro 3.0."), helpTopic(QStringLiteral("avvio")).text());
}

void TfrmAvvio::imgInfoClick()
{
    // The dialog is destroyed when this method returns, after Modal::show.
    const auto about = std::make_unique<TfrmInfo>(this);
    Modal::show(about.get());
}

void TfrmAvvio::imgCopyrightClick()
{
    const auto credits = std::make_unique<TfrmSplash>(this);
    Modal::show(credits.get());
}

void TfrmAvvio::icoSitoClick() { TMisc::Open(Publisher::WebAddress); }

// Ends the application's event loop, whatever other windows are open.
void TfrmAvvio::imgEsciClick() { QCoreApplication::quit(); }

void TfrmAvvio::closeEvent(QCloseEvent *event)
{
    event->accept();
    // The close is accepted first; quitting then ends the application instead of leaving other
    // windows running.
    QCoreApplication::quit();
}
