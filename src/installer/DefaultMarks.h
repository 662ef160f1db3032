#pragma once
// Whether a menu item's value differs from its chassis default, as the Installer Menu
// window marks it.
#include "installer/MenuRows.h"

#include <optional>

namespace tavro {

// The number an item is compared with its default as. Item #104 (start channel minor)
// counts its high part, kept in bits 0..5 of item #6: value + 256 x (#6 and 63). A Null
// value counts as the item's default (a profile carries an item without a value as its
// default), and so does a Null #6.
int Comparison_Value(const MenuRow& row, const MenuRow* carrier6);

// The item's comparison value differs from its own default. `carrier6` is item #6's row,
// read only for item #104. An item without a value is never marked: a profile carries it as
// its default.
bool Differs_From_Default(const MenuRow& row, const MenuRow* carrier6);

} // namespace tavro
