/*
 * Compares a menu row's value with its default, folding in the carrier row's part when
 * Carried_Value names one for the row's item. Differs_From_Default builds on Comparison_Value.
 */
#include "installer/DefaultMarks.h"

#include "installer/ItemRules.h"

namespace tavro {

int Comparison_Value(const MenuRow& row, const MenuRow* carrier)
{
    const int value = row.InsVal.value_or(row.InsDefault);
    const CarriedValue* carried = Carried_Value(row.MenuNum);
    if (!carried || !carrier)
        return value;
    return carried->compared(value, carrier->InsVal.value_or(carrier->InsDefault));
}

bool Differs_From_Default(const MenuRow& row, const MenuRow* carrier)
{
    return row.InsVal && Comparison_Value(row, carrier) != row.InsDefault;
}

} // namespace tavro
