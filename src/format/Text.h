#pragma once
// The text side of the format: blanks, decimal tokens and the profile and setup payloads as
// the list database keeps them (numbers 0 to 255 separated by single spaces), and the
// one-byte-per-character rule of every text a TLX file carries (ISO-8859-1).
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tavro {

// The text without the blanks at either end. Only blanks: a no-break space is one of the
// label characters a TV shows.
QString Trim_Blanks(const QString& text);

// The text with every control character (below 32, 127, and 128 to 159) written as \xNN, so
// that a text from a file cannot move a terminal's cursor, end a line or forge one.
QString Escape_Controls(const QString& text);

// The numeric value of a typed text: leading blanks skipped, then the leading decimal
// digits; a text without leading digits counts as 0. Values too large for any field stay
// above every limit.
long long Numeric_Value(const QString& text);

// One value of a list row: "0".."255", or where `allowNegative` "-1".."-255" (a negative
// value stands for its two's-complement byte). Anything else is no value.
std::optional<int> Parse_Byte_Token(QStringView token, bool allowNegative);

// The tokens of a `Data` text separated by single spaces; an empty text has none. Only the
// blanks around the whole text are forgiven; inside, every blank separates.
QStringList Split_Data(const QString& data);

// Installer_Menu `Data`: MenuItemZero then items 1..127, one byte each. A row read from a
// file may hold fewer values; `values` then ends early.
struct ProfileValues {
    std::vector<int> values; // values[n] is profile byte n (0 = MenuItemZero)
    QString error;           // why the text is not a profile; values then holds what came before
};
ProfileValues Parse_Profile_Data(const QString& data);

namespace tlx {

// Raised when a list value cannot be written as the format requires. `reason` says
// which value and why, in a user's words.
struct EncodeError {
    QString reason;
};

// ISO-8859-1 bytes of a text; throws EncodeError naming `what` when a character has no
// byte of its own.
QByteArray Latin1_Bytes(const QString& text, const QString& what);

// Profile and setup payloads: numbers 0 to 255 separated by single spaces. Text_Bytes
// throws EncodeError for a token that is not such a number.
QString Bytes_Text(QByteArrayView bytes);
QByteArray Text_Bytes(const QString& data);

} // namespace tlx

} // namespace tavro
