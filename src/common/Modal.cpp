#include "common/Modal.h"

#include <QDialog>

namespace {
Modal::Hook g_hook;
}

namespace Modal {

int show(QDialog *window)
{
    if (g_hook) {
        window->show();  // so that show handlers run as they would in exec()
        const int result = g_hook(window);
        window->hide();
        return result;
    }
    return window->exec();
}

void setHook(Hook hook) { g_hook = std::move(hook); }

}  // namespace Modal
