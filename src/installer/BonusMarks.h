#pragma once
// Whether a bonus frame's values differ from the chassis defaults, as the Installer Menu
// window marks it, and the bonus template's keys the window walks.
#include "installer/MenuRows.h"

#include <utility>
#include <vector>

namespace tavro {

// Rows a frame compares, counted from its first row: the four server address bytes (frame
// 6), the port's two bytes (frame 7), the start IP channel's nine rows, or thirteen from
// chassis 94 up where the source address follows (frame 8); any other frame its own row.
int Bonus_Frame_Row_Count(int frame, int chassisId);

// A row's value differs from its default. A row without a value or without a default is
// never counted as differing: a profile carries a missing value as its default.
bool Bonus_Row_Differs(const BonusRow& row);

// Whether the frame whose first row is rows[first] differs: any compared row differing,
// for the domain name (frame 13) a text other than the empty box's "Type_DNS_Entry". For
// the pre-loaded apps (frame 11) this is the one row; the frame's mark follows
// Apps_Changed.
bool Bonus_Frame_Differs(const std::vector<BonusRow>& rows, std::size_t first, int chassisId);

// Pre-loaded app rows (category 6, each with its own frame) that are active and differ.
int Apps_Changed(const std::vector<BonusRow>& rows);

// The (CategoryID, CateNum) keys of the bonus template named by BonusTemplate, in
// `Category` order; none when there is no such template.
std::vector<std::pair<int, int>> Bonus_Template_Keys(Session& s);

// Writes each listed row's default into its value, in one transaction.
void Apply_Bonus_Defaults(Session& s, const std::vector<std::pair<int, int>>& keys);

} // namespace tavro
