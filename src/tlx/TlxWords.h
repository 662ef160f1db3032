#pragma once
// A TLX file in words: every item of the "TLX File Contents" view with what it holds, in the
// words of the windows that edit it (the map editor's fields, the Installer Menu window's
// captions and choices with its marks, the Wi-Fi zone list, the Setup Menu entries), as text
// and as JSON; and the comparison of the contents of two files, item by item and line by
// line. `tavro-tlx show` and `diff` print these, and the File Manager shows the same text.
//
// The text of an item is its heading "[KEY] TEXT" (key and text as the contents view has
// them) and one line per channel, menu item, bonus frame, Wi-Fi zone or Setup Menu entry,
// each indented by two blanks. A Wi-Fi security key is a secret: it is masked unless keys
// are asked for, and a comparison only ever says that it changed.
#include "shell/Session.h"
#include "tlx/TlxRead.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace tavro {

// One named value of a content line.
struct WordsField {
    enum class Shown {
        Always, // the value is shown and compared
        Secret, // shown masked unless keys are asked for; a comparison says only that it changed
        Never,  // compared only (the opaque bytes of a Setup Menu entry); a comparison says it changed
        Note,   // shown only: a warning drawn from the other values, which a comparison already names
    };
    QString name;     // "Label", "IP Port", ...; empty for the one value of a menu item or bonus frame
    QString value;    // as shown
    QString compared; // what two files compare
    Shown shown = Shown::Always;
};

// What the JSON object of a content line is made from. The object is made only when asked
// for (Content_Line_Json): the text of `show` and most of a comparison never need it.
struct LineJson {
    virtual ~LineJson() = default;
    virtual QJsonObject object() const = 0;
};

// One content line: a channel, a menu item, a bonus frame, a Wi-Fi zone or a Setup Menu entry.
struct ContentLine {
    QString group;  // the JSON array that holds it: "channels", "menuItems", "bonus", "wifiZones", "setupMenu"
    QString id;     // the same in every file, so that the lines of two files pair up: "channel 5", "#4", "wifi 2"
    QString label;  // what the line is about: "Channel 5", "#4 <Index text>", a bonus frame's title
    std::vector<WordsField> fields;
    bool differs = false; // the Installer Menu window marks the value as differing from the default
    std::shared_ptr<const LineJson> json; // the line for scripts, secrets masked as in the text
};

// The line for scripts (an empty object for a line without one).
QJsonObject Content_Line_Json(const ContentLine& line);

// One contents item with its lines.
struct ItemWords {
    ContentsItem item;
    std::vector<ContentLine> lines;
    std::optional<bool> registered; // profiles: whether the chassis has templates of its own
};

// The words of every contents item of the open file (s.tlx, already checked), in view order.
// Keys of Wi-Fi zones are masked unless `showKeys`.
std::vector<ItemWords> TLX_File_Words(Session& s, bool showKeys = false);

// "label: values" (a menu item's or bonus frame's meaning, or the named values joined by
// "; "), with " *" for a marked value.
QString Content_Line_Text(const ContentLine& line);
// The heading line and the indented content lines, each ending in "\n".
QString Item_Words_Text(const ItemWords& words);
// {"key", "text", "type", [chassis, version, zone, registered,] and the lines by group}.
QJsonObject Item_Words_Json(const ItemWords& words);

// The differences between the contents of two files, A and B. Items pair up by key (the n-th
// item of a key in A with the n-th of that key in B) and so do their lines by id: the same
// items in another packet order are equal.
struct WordsComparison {
    QString text;          // one line per difference, each ending in "\n"; empty when equal
    QJsonArray differences; // the same for scripts
    bool equal() const { return text.isEmpty(); }
};
WordsComparison Compare_TLX_Words(const std::vector<ItemWords>& a, const std::vector<ItemWords>& b);

// The open file's contents item with list key `key` (as TLX_File_Contents gives it for s.tlx) in words, exactly as
// `show` prints it: the heading line and its indented content lines, each ending in "\n". Wi-Fi keys masked unless
// `showKeys`. Empty when the open file has no such item.
QString Contents_Item_Words(Session& s, const QString& key, bool showKeys = false);
// The same for an item the contents view already lists for the open file (as TLX_File_Contents
// gave it for s.tlx), without listing the file again.
QString Contents_Item_Words(Session& s, const ContentsItem& item, bool showKeys = false);

// Compares the open file (s.tlx) with the TLX file at `path`, read and checked without changing the open file.
struct TlxComparison {
    std::optional<TlxReport> problem; // the other file cannot be read, or is rejected (its report)
    QString text;                     // diff's lines as `diff A B` prints them with A the open file; empty when equal
};
TlxComparison Compare_Open_File_With(Session& s, const QString& path);

} // namespace tavro
