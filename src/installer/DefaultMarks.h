#pragma once
// Whether a menu item's value differs from its chassis default, as the Installer Menu
// window marks it.
#include "installer/MenuRows.h"

#include <optional>

namespace tavro {

// The number an item is compared with its default as: for an item whose carrier holds part
// of it (Carried_Value: #104, the start channel minor, counts its high part, kept in bits
// 0..5 of item #6: value + 256 x (#6 and 63)) with the carrier's row, `carrier`; any other
// row is compared as its value. A Null value counts as the item's default (a profile carries
// an item without a value as its default), and so does a Null carrier.
int Comparison_Value(const MenuRow& row, const MenuRow* carrier);

// The item's comparison value differs from its own default. `carrier` is the row of the
// item's carrier (item #6 for #104), read only for an item that has one. An item without a
// value is never marked: a profile carries it as its default.
bool Differs_From_Default(const MenuRow& row, const MenuRow* carrier);

} // namespace tavro
