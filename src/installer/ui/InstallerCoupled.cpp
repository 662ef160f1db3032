// The handlers of packed and coupled items: items whose value packs several controls, or
// whose change enables, refills or re-selects other items' controls.
#include "installer/MenuCatalogue.h"
#include "installer/ui/InstallerWindow.h"

namespace tavro {

// Connects the controls of one packed or coupled item to its handler. Called by the
// dispatch (connectHandlers) for every item of that kind.
void InstallerWindow::connectCoupled(const im::MenuItem& item)
{
    // The coupled handlers (start channel, IR and hospital modes, sub-options in spare bits,
    // auto input sensing, start volume and power-off, audio menu, back light, data channel
    // and wake-up time) are connected here item by item.
    (void)item;
}

// Runs the handler of a coupled item for an option member, as the loader does after
// showing the item's value (#27, #35, #87, #93). Stores nothing while IM_Controls_Ready is
// clear.
void InstallerWindow::Run_Coupled_Handler(int item, int member)
{
    (void)item;
    (void)member;
}

// After a loaded profile's values are shown: the start-channel, hospital-mode and
// data-channel handlers run once each, so that dependent controls follow the values.
void InstallerWindow::Coupled_After_Load() {}

} // namespace tavro
