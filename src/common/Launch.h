#pragma once
// The launch protocol of every secondary window: a fresh instance owned by the opener, prepared
// (a caller flag, a prefilled box), shown modally, destroyed when its loop returns. Whatever the
// window hands back it writes into its opener's controls before it closes.
#include "common/Modal.h"

#include <QDialog>

template <typename Window, typename Prepare>
void launchModal(QWidget *owner, Prepare prepare)
{
    Window window(owner);
    prepare(window);
    Modal::show(&window);
}

template <typename Window>
void launchModal(QWidget *owner)
{
    launchModal<Window>(owner, [](Window &) {});
}
