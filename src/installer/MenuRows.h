#pragma once
// The working `Install` rows as the Installer Menu window reads them: one pass in item
// order, so that loading and marking never seek row by row.
#include "shell/Session.h"

#include <QString>

#include <optional>
#include <vector>

namespace tavro {

struct MenuRow {
    int MenuNum = 0;
    std::optional<int> InsVal; // Null: no value given
    int InsDefault = 0;
    bool Iactive = false;
    QString BoxName;           // empty: the item has no control
    std::optional<QString> Caption;
    QString OptDisable;        // Null reads as empty
    QString OptCaption;        // Null reads as empty
};

// Every `Install` row in item order, of the working database or of the database at `path`
// (the empty database holds the blank rows a profile starts from).
std::vector<MenuRow> Read_Menu_Rows(Session& s);
std::vector<MenuRow> Read_Menu_Rows(const QString& path);
// One row, or nothing when the table lacks the item.
std::optional<MenuRow> Read_Menu_Row(Session& s, int item);
// The row of `item` among rows read before, or nullptr when they lack it.
const MenuRow* Find_Menu_Row(const std::vector<MenuRow>& rows, int item);

// The working `Bonus` rows in `Category` order. `Frame` is the row's own FrameNum, or that
// of the nearest preceding row that has one (0 before any).
struct BonusRow {
    int CategoryID = 0;
    int CateNum = 0;
    std::optional<int> FrameNum;
    int Frame = 0;
    QString objName;
    std::optional<QString> Caption;
    std::optional<int> CateVal;
    std::optional<int> CateDefault;
    bool CateActive = false;
    bool ValidCategory = false;
    QString OptDisable;
    QString OptCaption;
    std::optional<QString> CateTxt;
};
std::vector<BonusRow> Read_Bonus_Rows(Session& s);
std::vector<BonusRow> Read_Bonus_Rows(const QString& path);

// Writes each listed item's default into its value, in one transaction.
void Apply_Menu_Defaults(Session& s, const std::vector<int>& items);

} // namespace tavro
