#pragma once
// The four boxes of one dotted address (an IP address, a source or server address), typed
// and pasted as people write addresses:
// - "." (and the keypad's decimal key) moves to the next box of the address and selects its
//   text, as a Tab would (from the last box, on to the next control); a "." typed first in a
//   box that the previous box's third digit moved to stays there ("239." then "10");
// - pasting a dotted address ("239.10.1.20") into any of the boxes fills all four. Each octet
//   is checked as if typed: one above 255 is handed to `refuse` (which shows the octet
//   message) and no box changes; otherwise the boxes are filled and `filled` lets the window
//   take the new values. Anything else pasted reaches the box as before.
#include <QLineEdit>

#include <array>
#include <functional>
#include <optional>

namespace tavro {

using AddressBoxArray = std::array<QLineEdit*, 4>;

void Make_Address_Boxes(const AddressBoxArray& boxes, std::function<void(QLineEdit* box)> refuse,
                        std::function<void(const AddressBoxArray& boxes)> filled);

// The four octets of a dotted address as text ("239.10.1.20", blanks around it allowed):
// four groups of one to three digits, none checked against 255. None for other text.
std::optional<std::array<QString, 4>> Dotted_Address_Parts(const QString& text);

} // namespace tavro
