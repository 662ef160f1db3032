#include "installer/DefaultMarks.h"

namespace tavro {

int Comparison_Value(const MenuRow& row, const MenuRow* carrier6)
{
    const int value = row.InsVal.value_or(row.InsDefault);
    if (row.MenuNum != 104 || !carrier6)
        return value;
    const int high = carrier6->InsVal.value_or(carrier6->InsDefault);
    return value + 256 * (high & 63);
}

bool Differs_From_Default(const MenuRow& row, const MenuRow* carrier6)
{
    return row.InsVal && Comparison_Value(row, carrier6) != row.InsDefault;
}

} // namespace tavro
