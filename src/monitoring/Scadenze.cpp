/*
 * Implements the alert window. The constructor builds a fixed 900 x 640 panel with absolute
 * positions, centred by a grid layout, and selects today on the calendar. Each non-spontaneous
 * show scans the current year's archive until the first imminent record. The result switches
 * between the two banners, enables or disables OK, and plays a chime when a deadline is imminent.
 * The day, month and imminent buttons open modal list windows, which read the picked date through
 * calendarDate. Closing stops any loaded sound before the window hands back to Home. m_sound must
 * never be null, because the scan and the close use it without checking.
 */
#include "monitoring/Scadenze.h"

#include "common/Clock.h"
#include "common/DataFolder.h"
#include "common/FillGuard.h"
#include "common/Help.h"
#include "common/Home.h"
#include "common/Launch.h"
#include "common/ListWindow.h"
#include "common/RecordFile.h"
#include "common/RecordScan.h"
#include "common/WindowKit.h"
#include "deadlines/Scadenza.h"
#include "monitoring/AlertSound.h"
#include "monitoring/ExpGiornaliere.h"
#include "monitoring/ExpImminenti.h"
#include "monitoring/ExpMensili.h"
#include "monitoring/Imminence.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

TfrmScadenze *frmScadenze = nullptr;

namespace {

// Maps a bare name to a resource path: "monitoring_giorno" becomes
// ":/images/monitoring_giorno.svg".
QString imageOf(const char *name) { return QStringLiteral(":/images/%1.svg").arg(QString::fromLatin1(name)); }

// An 84 x 70 button with its caption under the picture, moved to an absolute point because the
// panel has no layout.
QToolButton *captionedButton(QWidget *parent, const char *name, const char *caption, const char *image,
                             QPoint at)
{
    QToolButton *button = WindowKit::makeCaptionedButton(parent, QString::fromLatin1(name),
                                                         QString::fromUtf8(caption), imageOf(image), QSize(84, 70));
    button->move(at);
    return button;
}

// A 176 x 56 picture button for the list launchers, placed absolutely like captionedButton.
QToolButton *listButton(QWidget *parent, const char *name, const char *caption, const char *image, QPoint at)
{
    QToolButton *button = WindowKit::makePictureButton(parent, QString::fromLatin1(name),
                                                       QString::fromUtf8(caption), imageOf(image), QSize(176, 56));
    button->move(at);
    return button;
}

// The calendar's arrows and year box carry no text that assistive tools can read out.
void nameCalendarControls(QCalendarWidget *calendar)
{
    // Qt's own object names for the calendar's child controls; findChild returns null for a
    // missing one, and that control is simply left unnamed.
    const std::pair<const char *, const char *> names[] = {{"qt_calendar_prevmonth", "Mese precedente"},
                                                           {"qt_calendar_nextmonth", "Mese successivo"},
                                                           {"qt_calendar_yearedit", "Anno"}};
    for (const auto &[objectName, accessibleName] : names) {
        if (QWidget *control = calendar->findChild<QWidget *>(QString::fromLatin1(objectName)))
            control->setAccessibleName(QString::fromLatin1(accessibleName));
    }
}

// A bare frame at a fixed geometry that serves as a parent box; its object name is the only thing
// that sets it apart.
QFrame *decoration(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(geometry);
    return frame;
}

}  // namespace

// The sound is created with the window, so a later setAlertSound replaces it rather than filling
// an empty slot.
TfrmScadenze::TfrmScadenze(QWidget *owner) : QWidget(owner), m_sound(makeMediaSound())
{
    WindowKit::setupMainWindow(this, QStringLiteral(" Termario Pro 3.0 - Visualizzazione termario"));
    setAttribute(Qt::WA_StyledBackground);
    // Must run before the next line, which needs the calendar created here.
    createControls();
    // FormCreate: the calendar shows the day of start-up until the user picks another.
    calAppuntamenti->setSelectedDate(Clock::today());
}

TfrmScadenze::~TfrmScadenze() = default;

void TfrmScadenze::createControls()
{
    // Made in the window it stays in: moving a filled panel there would restyle each control.
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panContainer"));
    // Every child below is placed in pixels inside this size, so resizing the window only moves
    // the panel, through the centring grid.
    panel->setFixedSize(900, 640);
    using WindowKit::makeLabel;
    using WindowKit::makePicture;

    makePicture(panel, QStringLiteral("imgLogo01"), QString(), imageOf("monitoring_campana"), QRect(14, 39, 64, 64));
    makePicture(panel, QStringLiteral("imgTitolo"), QStringLiteral("SCADENZE E APPUNTAMENTI"),
                imageOf("monitoring_titolo"), QRect(90, 16, 720, 110));
    makePicture(panel, QStringLiteral("imgLogo02"), QString(), imageOf("avvio_icona"), QRect(822, 39, 64, 64));

    QFrame *calendarBox = decoration(panel, "shpCalendario", QRect(24, 146, 412, 474));
    const char *calendarLines[] = {"Selezionare una data dal calendario", "e fare clic sui pulsanti in calce per",
                                   "visualizzare le scadenze relative a", "un giorno o a un mese dell'anno."};
    for (int i = 0; i < 4; ++i)
        makeLabel(calendarBox, QStringLiteral("lblRigo0%1").arg(i + 1), QString::fromUtf8(calendarLines[i]),
                  QRect(20, 14 + i * 20, 372, 20));
    // The calendar asks its style for the month arrows as it is made. Our own pictures, given by a
    // sheet on its box, answer at once; the platform's icon theme would be searched instead.
    calendarBox->setStyleSheet(QStringLiteral("QCalendarWidget { leftarrow-icon: url(%1); rightarrow-icon: url(%2); }")
                                   .arg(imageOf("calendario_indietro"), imageOf("calendario_avanti")));
    calAppuntamenti = new QCalendarWidget(calendarBox);
    calAppuntamenti->setObjectName(QStringLiteral("calAppuntamenti"));
    calAppuntamenti->setAccessibleName(QStringLiteral("Calendario"));
    // Gives the calendar Italian month and day names.
    calAppuntamenti->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    // Hides the column of week numbers.
    calAppuntamenti->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calAppuntamenti->setGeometry(20, 104, 372, 270);
    // Called only after the calendar exists, because its child controls are created with it.
    nameCalendarControls(calAppuntamenti);
    btnGiorno = listButton(calendarBox, "btnGiorno", "Scadenze del giorno", "monitoring_giorno", QPoint(20, 392));
    btnMese = listButton(calendarBox, "btnMese", "Scadenze del mese", "monitoring_mese", QPoint(212, 392));

    QFrame *imminentBox = decoration(panel, "shpImminenti", QRect(464, 146, 412, 370));
    // Both banners share one rectangle; showBanner keeps exactly one visible.
    imgAssenti = makePicture(imminentBox, QStringLiteral("imgAssenti"), QStringLiteral("Non ci sono scadenze"),
                             imageOf("monitoring_assenti"), QRect(16, 20, 380, 70));
    imgPresenti = makePicture(imminentBox, QStringLiteral("imgPresenti"), QStringLiteral("Ci sono scadenze"),
                              imageOf("monitoring_presenti"), QRect(16, 20, 380, 70));
    // Until the first scan, the banner for no deadlines is the one shown.
    imgPresenti->hide();
    makeLabel(imminentBox, QStringLiteral("lblRigo05"), QStringLiteral("Visualizza le scadenze imminenti."),
              QRect(16, 118, 380, 22));
    makeLabel(imminentBox, QStringLiteral("lblRigo06"),
              QStringLiteral("Premere OK per ottenere l'elenco delle scadenze."), QRect(16, 140, 380, 22));
    btnOK = WindowKit::makeTextButton(imminentBox, QStringLiteral("btnOK"), QStringLiteral("OK"),
                                      QRect(126, 184, 160, 40));
    QLabel *note = makeLabel(imminentBox, QStringLiteral("lblRigo07"),
                             QStringLiteral("N.B. Il pulsante OK si attiva solo quando sono presenti "
                                            "scadenze imminenti."),
                             QRect(16, 250, 380, 44));
    note->setWordWrap(true);

    imgGuida = captionedButton(panel, "imgGuida", "Guida", "termario_guida", QPoint(698, 542));
    imgEsci = captionedButton(panel, "imgEsci", "Esci", "termario_esci", QPoint(792, 542));

    connect(btnGiorno, &QToolButton::clicked, this, &TfrmScadenze::btnGiornoClick);
    connect(btnMese, &QToolButton::clicked, this, &TfrmScadenze::btnMeseClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmScadenze::btnOKClick);
    connect(imgGuida, &QToolButton::clicked, this, &TfrmScadenze::imgGuidaClick);
    connect(imgEsci, &QToolButton::clicked, this, &TfrmScadenze::imgEsciClick);

    auto *centring = new QGridLayout(this);
    // The single cell centres the fixed panel in whatever size the window takes.
    centring->addWidget(panel, 0, 0, Qt::AlignCenter);
}

QDate TfrmScadenze::calendarDate() const { return calAppuntamenti->selectedDate(); }

// The previous sound is destroyed when it is replaced.
void TfrmScadenze::setAlertSound(std::unique_ptr<AlertSound> sound) { m_sound = std::move(sound); }

void TfrmScadenze::showEvent(QShowEvent *event)
{
    // The base handler runs first, before any scan.
    QWidget::showEvent(event);
    if (!event->spontaneous())  // a restore after minimising neither scans nor chimes again
        fillWithinMemory([this] { scanForImminent(); });
}

// Reads the current year's archive until the first imminent deadline. A record that cannot be
// read is not imminent and the reading goes on; an archive that cannot be read leaves the
// banner and the button as they were and is reported.
void TfrmScadenze::scanForImminent()
{
    const QDate today = Clock::today();
    // The archive is the data folder's path followed by the year's four digits and ".ter"; the
    // path is joined without a separator.
    const QString archive = DataFolder::path() + today.toString(QStringLiteral("yyyy")) + QStringLiteral(".ter");
    bool imminent = false;
    try {
        // Returning !imminent stops the scan at the first imminent record. The flag stays true
        // only when the scan stopped there, and an empty archive leaves it false.
        scanRecords(archive, TScadenza::Size, [&](const char *record, qint64) {
            imminent = isImminent(record, today);
            return !imminent;
        });
    } catch (const ArchiveError &) {
        showArchiveAccessNotice();
        return;
    }
    showBanner(imminent);
    // The chime is Avviso.mp3 from the data folder, played from its start each time.
    if (imminent)
        m_sound->playFromStart(DataFolder::path() + QStringLiteral("Avviso.mp3"));
}

void TfrmScadenze::showBanner(bool imminent)
{
    imgAssenti->setVisible(!imminent);
    imgPresenti->setVisible(imminent);
    // OK is enabled only while the banner reports deadlines, so the imminent list opens only when
    // there is something to show.
    btnOK->setEnabled(imminent);
}

void TfrmScadenze::closeEvent(QCloseEvent *event)
{
    // stop is called only when the sound is loaded.
    if (m_sound->isLoaded())
        m_sound->stop();
    // Runs before the close is accepted.
    Home::returnFrom(this);
    event->accept();
}

// Each list opens modally over this window and reads the picked date through calendarDate.
void TfrmScadenze::btnGiornoClick() { launchModal<TfrmExpGiornaliere>(this); }

void TfrmScadenze::btnMeseClick() { launchModal<TfrmExpMensili>(this); }

void TfrmScadenze::btnOKClick() { launchModal<TfrmExpImminenti>(this); }

void TfrmScadenze::imgGuidaClick() { Help::show(this, QStringLiteral("scadenze")); }

// Goes through closeEvent, so the sound stops here too.
void TfrmScadenze::imgEsciClick() { close(); }
