#include "installer/DefaultMarks.h"

#include "installer/ItemRules.h"

namespace tavro {

int Comparison_Value(const MenuRow& row, const MenuRow* carrier6)
{
    const int value = row.InsVal.value_or(row.InsDefault);
    if (row.MenuNum != 104 || !carrier6)
        return value;
    return Start_Minor_Number(value, carrier6->InsVal.value_or(carrier6->InsDefault));
}

bool Differs_From_Default(const MenuRow& row, const MenuRow* carrier6)
{
    return row.InsVal && Comparison_Value(row, carrier6) != row.InsDefault;
}

} // namespace tavro
