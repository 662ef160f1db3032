#pragma once
// The icon list of the reference database as the alphabetical icon index shows it, and the
// reading of a chosen node's text.
#include <QString>

#include <optional>
#include <vector>

namespace tavro {

struct LogoEntry {
    int logo_num = 0;
    QString logo;  // display text: number, hyphen, description
    QString alpha; // heading
};

// Every row of `Logo` in the order of its index `AlphaDesc`: by heading, then as stored.
std::vector<LogoEntry> Read_Icon_Index(const QString& referencePath);

// The icon number a node's text starts with (icon nodes start with their number; the root
// and the headings do not), or nothing.
std::optional<int> Node_Icon_Number(const QString& nodeText);

struct IconChoice {
    QString entry;       // the icon list entry to select: the text before the first hyphen
    QString description; // the text between the first and the second hyphen
};
IconChoice Split_Icon_Text(const QString& chosen);

} // namespace tavro
