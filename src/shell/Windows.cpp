/*
 * Builds the global window set from one ordered list of slots. Each registration adds a lambda
 * that, given true, creates its window and hides it, and given false, deletes it and nulls its
 * global pointer. createWindows registers once, installs the help and home hooks, then runs every
 * slot forward; destroyWindows runs them backward, so windows are deleted in the opposite order of
 * their creation.
 */
#include "shell/Windows.h"

#include "common/Help.h"
#include "common/Home.h"
#include "common/WindowKit.h"
#include "contacts/AllegaCartella.h"
#include "contacts/Clienti.h"
#include "contacts/ExpClienti.h"
#include "contacts/Ricontatta.h"
#include "contacts/TrovaClienti.h"
#include "deadlines/Confermati.h"
#include "deadlines/DaConfermare.h"
#include "deadlines/ExpTermario.h"
#include "deadlines/MenuTermario.h"
#include "deadlines/NonConfermati.h"
#include "deadlines/Termario.h"
#include "deadlines/TrovaTermario.h"
#include "monitoring/ExpGiornaliere.h"
#include "monitoring/ExpImminenti.h"
#include "monitoring/ExpMensili.h"
#include "monitoring/MenuRiepCosti.h"
#include "monitoring/RiepCosti.h"
#include "monitoring/Scadenze.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Guida.h"
#include "shell/HelpTopics.h"
#include "shell/Info.h"
#include "shell/Password.h"
#include "shell/Splash.h"
#include "validators/Carta.h"
#include "validators/CodFisc.h"
#include "validators/Iban.h"
#include "validators/PartitaIVA.h"

#include <QList>
#include <QWidget>
#include <functional>

namespace {

// Creation order, with the slot of each global instance; destruction walks it backwards.
QList<std::function<void(bool create)>> &windowSlots()
{
    // A function-local static, so the list exists on first use whatever order other files'
    // file-level objects are built in.
    static QList<std::function<void(bool)>> windows;
    return windows;
}

template <typename Window>
void registerWindow(Window *&instance)
{
    // The lambda holds a reference to the global pointer itself, so create and destroy update the
    // very variable the other windows read.
    windowSlots().append([&instance](bool create) {
        if (create) {
            instance = new Window();
            instance->hide();
        } else {
            delete instance;
            instance = nullptr;
        }
    });
}

void registerAll()
{
    // A second createWindows after destroyWindows must not append the slots again, or each window
    // would be built twice.
    if (!windowSlots().isEmpty())
        return;
    // The login window comes first, so main can show it as soon as the set exists.
    registerWindow(frmPassword);
    registerWindow(frmAvvio);
    registerWindow(frmGuida);
    registerWindow(frmInfo);
    registerWindow(frmCambiaPassword);
    registerWindow(frmSplash);
    registerWindow(frmClienti);
    registerWindow(frmCodFisc);
    registerWindow(frmPartitaIva);
    registerWindow(frmCarta);
    registerWindow(frmIban);
    registerWindow(frmAllegaCartella);
    registerWindow(frmRicontatta);
    registerWindow(frmTrovaClienti);
    registerWindow(frmExpClienti);
    registerWindow(frmMenuTermario);
    registerWindow(frmTermario);
    registerWindow(frmTrovaTermario);
    registerWindow(frmExpTermario);
    registerWindow(frmDaConfermare);
    registerWindow(frmConfermati);
    registerWindow(frmNonConfermati);
    registerWindow(frmScadenze);
    registerWindow(frmExpGiornaliere);
    registerWindow(frmExpMensili);
    registerWindow(frmExpImminenti);
    registerWindow(frmMenuRiepCosti);
    registerWindow(frmRiepCosti);
}

}  // namespace

void createWindows()
{
    registerAll();
    Help::setShower([](QWidget *owner, const QString &topic) {
        const HelpTopic help = helpTopic(topic);
        showHelp(owner, help.title, help.text());
    });
    // Returning home hands over to frmAvvio; before it exists, or after destroyWindows has nulled
    // it, the request does nothing.
    Home::setReturn([](QWidget *current) {
        if (frmAvvio)
            WindowKit::handOver(frmAvvio, current);
    });
    for (const auto &slot : windowSlots())
        slot(true);
}

void destroyWindows()
{
    const auto &windows = windowSlots();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it)
        (*it)(false);
}
