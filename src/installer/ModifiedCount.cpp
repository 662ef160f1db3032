/*
 * Counts how many values of a profile differ from its chassis template defaults, for three
 * sources: the working database, configuration-list text rows and TLX packet bytes. The working
 * path reads the Install and Bonus tables and takes the template and the values from the same
 * rows. The list and packet paths turn their data into ItemValues and BonusRecords and share
 * countAgainstTemplates. In every path countItems runs first, because the ItemCouplings it walks
 * set the Marks that countCategory then reads to drop categories 3, 2 and 8. Marks are created per
 * call, so no count depends on an earlier one.
 */
#include "installer/ModifiedCount.h"

#include "format/BonusRecords.h"
#include "format/Text.h"
#include "installer/ItemRules.h"
#include "installer/ProfileText.h"
#include "installer/TemplateTables.h"
#include "shell/Reference.h"
#include "store/Db.h"

#include <map>
#include <vector>

namespace tavro {

namespace {

// Where the profile comes from. The working profile compares a few more values than a
// list row or a packet, which carry only what a TV reads.
enum class Form { Working, Packet };

// A template row's default and active flag, as the bonus count compares them.
struct CountedRow {
    std::optional<int> def;
    bool active = false;
};
using CategoryTemplate = std::map<int, CountedRow>; // by CateNum

// One category's given values by 1-based position; `domain` is the name text that category 8
// compares with the placeholder.
struct CategoryValues {
    int category = 0;
    std::map<int, int> values; // by CateNum
    std::optional<QString> domain;
};

// Marks left by items 4 and 119 for the bonus categories; both start set.
struct Marks {
    bool item4 = true;
    bool item119 = true;
};

// Active template items with a value whose compared value differs from their default, under
// the item couplings.
int countItems(const ItemTemplate& tmpl, const ItemValues& values, Marks& marks)
{
    // A fresh coupling state for each count; when Compared_Value gives no value, the item is not
    // counted.
    ItemCouplings couplings;
    int count = 0;
    for (const ItemTemplateRow& t : tmpl) {
        if (!t.active)
            continue;
        const std::optional<int> v = Item_Value(values, t.menuNum);
        if (!v)
            continue;
        const std::optional<int> compared = couplings.Compared_Value(t.menuNum, *v, values);
        // The bool adds 0 or 1: a compared 3 against a default 1 adds 1, and a template row
        // without a default never counts.
        count += compared && t.def && *compared != *t.def;
    }
    // Read only after the whole pass, once the couplings have met items 4 and 119.
    marks.item4 = couplings.Start_IP_Channel_Counts();
    marks.item119 = couplings.Server_Counts();
    return count;
}

// The count's own rules for the bonus values: the window marks a whole frame, the count
// counts values and pairs per category, and it leaves the server's and the start IP
// channel's categories out by the marks the item couplings leave (ItemCouplings: both set
// until #4 or #119 is read).
int countCategory(const CategoryTemplate& rows, const CategoryValues& in, const Marks& marks, Form form, bool domainMode)
{
    const int c = in.category;
    const bool working = form == Form::Working;
    // The item-4 mark withdraws category 3, and the item-119 mark withdraws categories 2 and 8.
    if (c == 3 && !marks.item4)
        return 0;
    if ((c == 2 || c == 8) && !marks.item119)
        return 0;
    // In the working form the domain-name category counts only while the server is given by its
    // name.
    if (working && c == 8 && !domainMode)
        return 0;
    // A list row or packet never counts category 4 or any category above 8.
    if (!working && (c == 4 || c > 8))
        return 0;

    // Yields the template row only when it exists and is active.
    const auto active = [&](int k) -> const CountedRow* {
        const auto r = rows.find(k);
        return r != rows.end() && r->second.active ? &r->second : nullptr;
    };
    // Also needs the profile to give a value at that position; a missing value never counts.
    const auto takes = [&](int k) -> const CountedRow* { return in.values.count(k) ? active(k) : nullptr; };
    const auto differs = [&](int k) {
        const CountedRow* r = takes(k);
        return r && r->def && in.values.at(k) != *r->def;
    };
    // A 16-bit number in two values, compared with the default of its low byte.
    const auto pairDiffers = [&](int high, int low) {
        const CountedRow* lo = takes(low);
        // Only the low byte's default is compared: high 1 and low 4 give 1*256+4 = 260, which is
        // compared with the low row's default.
        return takes(high) && lo && lo->def && in.values.at(high) * 256 + in.values.at(low) != *lo->def;
    };
    // Counts each template position that differs on its own, leaving out those `skip` accepts.
    const auto eachDiffering = [&](auto skip) {
        int n = 0;
        for (const auto& [k, row] : rows)
            if (!skip(k) && differs(k))
                ++n;
        return n;
    };

    switch (c) {
    case 2: {
        int n = 0;
        // Positions 2 to 5 together count once, and the pair 6/7 counts once. With working values,
        // every other differing position counts on its own, so a differing 3 and 5 plus a
        // differing pair give 2.
        if (!(working && domainMode) && (differs(2) || differs(3) || differs(4) || differs(5)))
            ++n;
        if (pairDiffers(6, 7))
            ++n;
        if (working)
            n += eachDiffering([](int k) { return k >= 2 && k <= 7; });
        return n;
    }
    case 3:
        // The bool result makes the whole category count at most 1.
        return pairDiffers(5, 6) || pairDiffers(7, 8) || eachDiffering([](int k) { return k >= 5 && k <= 8; }) > 0;
    case 6:
        // Category 6 likewise counts once at most, however many positions differ.
        return eachDiffering([](int) { return false; }) > 0;
    case 8: {
        int n = 0;
        // The domain name is compared with the placeholder, not with a default; an active position
        // 3 with any other text counts 1.
        if (active(3) && in.domain && *in.domain != kDomainPlaceholder)
            ++n;
        // Positions 1 and 2 as one 16-bit pair count only in the list and packet form.
        if (!working && pairDiffers(1, 2))
            ++n;
        return n;
    }
    default:
        // In any other category each differing position counts separately.
        return eachDiffering([](int) { return false; });
    }
}

bool truthy(const SQLite::Column& c)
{
    // A NULL flag reads as false.
    return !c.isNull() && c.getInt() != 0;
}

// The bonus template's rows by category and position; of equal keys the first counts.
std::map<int, CategoryTemplate> byCategory(const BonusTemplate& rows)
{
    std::map<int, CategoryTemplate> out;
    for (const BonusTemplateRow& r : rows)
        out[r.category].emplace(r.cateNum, CountedRow{r.def, r.active});
    return out;
}

// The rules of a list row or a packet: `items` and `bonus` are already read from the
// text or the bytes.
ModifiedCount countAgainstTemplates(const Session& s, const ModelTemplates& t, ItemValues items,
                                    const BonusRecords* bonus, bool packetItem27)
{
    ModifiedCount out;
    Marks marks;

    // `held` keeps the shared template alive while `itemTemplate` refers to it.
    const std::shared_ptr<const ItemTemplate> held = Item_Template(s, t.imTemplate);
    const ItemTemplate& itemTemplate = *held;
    // `items` is a copy, so replacing a byte 27 of 254 with 2 leaves the caller's values
    // unchanged. When the profile lacks item 27, the optional compares unequal to 254.
    if (packetItem27 && Item_Value(items, 27) == 254) {
        for (const ItemTemplateRow& it : itemTemplate) {
            if (it.menuNum == 27 && it.active) {
                items[27] = 2;
                out.item27Was254 = true;
            }
        }
    }
    out.count += countItems(itemTemplate, items, marks);

    // Without bonus data only items count, and the error stays empty here.
    if (!bonus)
        return out;
    const std::map<int, CategoryTemplate> bonusTemplate = byCategory(*Bonus_Template(s, t.bonusTemplate));
    if (!bonusTemplate.empty()) {
        for (const BonusRecord& rec : bonus->records) {
            // Marker records are skipped, and so is any category whose template has no position 1.
            const auto cat = rec.marker ? bonusTemplate.end() : bonusTemplate.find(rec.category);
            if (cat == bonusTemplate.end() || !cat->second.count(1))
                continue;
            CategoryValues values;
            values.category = rec.category;
            // Record values are 1-based: values[0] becomes position 1.
            for (size_t k = 0; k < rec.values.size(); ++k)
                values.values[static_cast<int>(k) + 1] = rec.values[k];
            // Every record carries its text, but only category 8 reads it.
            values.domain = rec.text;
            out.count += countCategory(cat->second, values, marks, Form::Packet, false);
        }
    }
    // Taken even when the bonus template is empty and nothing was counted.
    out.error = bonus->error;
    return out;
}

ItemValues toItemValues(const std::vector<int>& v)
{
    return ItemValues(v.begin(), v.end());
}

} // namespace

ModifiedCount Count_Modified_Working(const Session& s)
{
    SQLite::Database work = db::openRead(s.paths.working);
    Marks marks;
    ModifiedCount out;

    ItemTemplate items;
    ItemValues values;
    {
        // Each Install row serves as its own template row (default, active) and as the value.
        SQLite::Statement q(work, "SELECT MenuNum, Iactive, InsDefault, InsVal FROM Install ORDER BY MenuNum");
        while (q.executeStep()) {
            if (q.getColumn(0).isNull())
                continue;
            const int n = q.getColumn(0).getInt();
            // Every numbered row joins the template, but only numbers 0 to 255 get a value slot.
            // Numbers skipped by the resize keep no value.
            items.push_back({n, db::optInt(q.getColumn(2)), truthy(q.getColumn(1)), {}, {}, {}});
            if (n >= 0 && n <= 255) { // profile bytes; other numbers are no items
                if (n >= static_cast<int>(values.size()))
                    values.resize(n + 1);
                values[n] = db::optInt(q.getColumn(3));
            }
        }
    }
    // Items go first so that the marks are set before any category is counted.
    out.count += countItems(items, values, marks);

    if (!s.profile.Bonus_Loaded)
        return out;

    // With rows ordered by category and position, each category arrives as one run, and a change
    // of CategoryID closes the previous run.
    SQLite::Statement q(work, "SELECT CategoryID, CateNum, CateDefault, CateActive, ValidCategory, CateVal, CateTxt "
                              "FROM Bonus ORDER BY CategoryID, CateNum");
    CategoryTemplate rows;
    CategoryValues cat;
    bool valid = false;
    bool open = false;
    const auto finish = [&] {
        // Only an opened category whose first row was valid is counted. The state is then reset
        // for the next run.
        if (open && valid)
            out.count += countCategory(rows, cat, marks, Form::Working, s.profile.Domain_Name_Mode);
        rows.clear();
        cat = CategoryValues{};
        open = false;
    };
    while (q.executeStep()) {
        if (q.getColumn(0).isNull() || q.getColumn(1).isNull())
            continue;
        const int c = q.getColumn(0).getInt();
        const int k = q.getColumn(1).getInt();
        if (open && c != cat.category)
            finish();
        if (!open) {
            // Whether a category applies is decided by its first row.
            open = true;
            cat.category = c;
            valid = truthy(q.getColumn(4));
        }
        // Of duplicate positions the first row is kept.
        rows.emplace(k, CountedRow{db::optInt(q.getColumn(2)), truthy(q.getColumn(3))});
        // A NULL CateVal leaves the position without a value, so it cannot count.
        if (const auto v = db::optInt(q.getColumn(5)))
            cat.values[k] = *v;
        if (c == 8 && k == 3)
            cat.domain = db::optText(q.getColumn(6));
    }
    // Flushes the last category, which no category change closed.
    finish();
    return out;
}

ModifiedCount Count_Modified_List_Data(const Session& s, const ModelTemplates& templates, const QString& profileData,
                                       const std::optional<QString>& bonusData)
{
    const ProfileValues profile = Parse_Profile_Data(profileData);
    std::optional<BonusRecords> bonus;
    if (bonusData)
        bonus = Parse_Bonus_Data(*bonusData);
    ModifiedCount out = countAgainstTemplates(s, templates, toItemValues(profile.values), bonus ? &*bonus : nullptr, false);
    // When both the profile and the bonus data fail, the profile's error replaces the bonus error.
    if (!profile.error.isEmpty())
        out.error = profile.error;
    return out;
}

ModifiedCount Count_Modified_List_Row(const Session& s, int chassis, int version, int zone)
{
    std::optional<QString> profileData;
    std::optional<QString> bonusData;
    {
        SQLite::Database list = db::openRead(s.paths.list);
        SQLite::Statement q(list, "SELECT Data FROM Installer_Menu WHERE ChassisID = ? AND PTCNVRAMver = ? AND Zone = ?");
        SQLite::Statement b(list, "SELECT Data FROM Bonus_Menu WHERE ChassisID = ? AND PTCNVRAMver = ? AND Zone = ?");
        for (SQLite::Statement* st : {&q, &b}) {
            st->bind(1, chassis);
            st->bind(2, version);
            st->bind(3, zone);
        }
        // Only the first row with the key is read.
        if (q.executeStep())
            profileData = db::text(q.getColumn(0));
        if (b.executeStep())
            bonusData = db::text(b.getColumn(0));
    }
    // No Installer_Menu row gives an empty result: count 0 and no error.
    if (!profileData)
        return {};
    return Count_Modified_List_Data(s, Find_Model_Templates(s, chassis, version), *profileData, bonusData);
}

ModifiedCount Count_Modified_Packet(const Session& s, const ModelTemplates& templates, QByteArrayView profile,
                                    std::optional<QByteArrayView> bonusRecords)
{
    ItemValues items;
    // Byte i becomes item i, read unsigned (0 to 255); byte 0 is MenuItemZero.
    items.reserve(profile.size());
    for (char b : profile)
        items.push_back(static_cast<int>(static_cast<unsigned char>(b)));
    std::optional<BonusRecords> bonus;
    if (bonusRecords)
        bonus = Parse_Bonus_Bytes(*bonusRecords);
    return countAgainstTemplates(s, templates, std::move(items), bonus ? &*bonus : nullptr, true);
}

ModifiedCount Count_Modified_Packet(const Session& s, int chassis, int version, QByteArrayView profile,
                                    std::optional<QByteArrayView> bonusRecords)
{
    return Count_Modified_Packet(s, Find_Model_Templates(s, chassis, version), profile, bonusRecords);
}

QString Count_Text(int count)
{
    if (count == 0)
        return QStringLiteral("IMS (Items Default) ");
    // 1 gives "IMS (1 Item Mod) " and 3 gives "IMS (3 Items Mod) ".
    return QStringLiteral("IMS (%1 %2 Mod) ").arg(count).arg(count == 1 ? QStringLiteral("Item") : QStringLiteral("Items"));
}

} // namespace tavro
