/*
 * Emits droppingDown before opening, so slots can refill entries first.
 */
#include "kit/ui/DropDownCombo.h"

namespace tavro {

void DropDownCombo::showPopup()
{
    Q_EMIT droppingDown();
    QComboBox::showPopup();
}

} // namespace tavro
