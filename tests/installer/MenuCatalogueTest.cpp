// The Installer Menu catalogue against the delivered databases (the Install and Bonus rows of
// empty.mdb, the chassis templates of defaults.mdb), and the structural rules the window
// relies on when it builds its controls from the catalogue.
#include "installer/MenuCatalogue.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <set>

using namespace tavro::im;

// Failure messages show texts as text.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

std::string databasePath(const char* name)
{
    return QDir(QStringLiteral(TAVRO_BUILT_DATA_DIR)).filePath(QString::fromLatin1(name)).toStdString();
}

std::optional<QString> textOrNull(const SQLite::Column& c)
{
    if (c.isNull())
        return std::nullopt;
    return QString::fromStdString(c.getString());
}

struct InstallRow {
    std::optional<QString> boxName, caption;
};

std::map<int, InstallRow> installRows()
{
    SQLite::Database db(databasePath("empty.mdb"), SQLite::OPEN_READONLY);
    SQLite::Statement q(db, "SELECT MenuNum, BoxName, Caption FROM Install ORDER BY MenuNum");
    std::map<int, InstallRow> rows;
    while (q.executeStep())
        rows[q.getColumn(0).getInt()] = {textOrNull(q.getColumn(1)), textOrNull(q.getColumn(2))};
    return rows;
}

// Every control of the window that the catalogue describes, with the frame it belongs to.
struct Owned {
    QString owner; // "item 4", "bonus 8", "Wi-Fi zones"
    const std::vector<Control>* siblings;
    const Control* control;
};

std::vector<Owned> everyControl()
{
    std::vector<Owned> out;
    for (const MenuItem& m : Menu_Items())
        for (const Control& c : m.controls)
            out.push_back({QStringLiteral("item %1").arg(m.number), &m.controls, &c});
    for (const BonusFrame& f : Bonus_Frames())
        for (const Control& c : f.controls)
            out.push_back({QStringLiteral("bonus %1").arg(f.frame), &f.controls, &c});
    for (const Control& c : WiFi_Zones_Frame().controls)
        out.push_back({QStringLiteral("Wi-Fi zones"), &WiFi_Zones_Frame().controls, &c});
    return out;
}

bool isGroup(const Control& c) { return c.type == ControlType::OptionGroup || c.type == ControlType::CheckGroup; }

// The control types a name's kind prefix allows.
std::set<ControlType> typesOfPrefix(const QString& name)
{
    static const std::map<QString, std::set<ControlType>> byPrefix = {
        {QStringLiteral("opt"), {ControlType::OptionGroup}},
        {QStringLiteral("chk"), {ControlType::CheckGroup, ControlType::CheckBox}},
        {QStringLiteral("cbo"), {ControlType::ComboBox}},
        {QStringLiteral("lst"), {ControlType::ListBox, ControlType::CheckList}},
        {QStringLiteral("sld"), {ControlType::Slider}},
        {QStringLiteral("txt"), {ControlType::TextBox}},
        {QStringLiteral("lbl"), {ControlType::Label}},
        {QStringLiteral("fra"), {ControlType::SubFrame}},
        {QStringLiteral("lvw"), {ControlType::ListView}},
    };
    const auto it = byPrefix.find(name.left(3));
    return it == byPrefix.end() ? std::set<ControlType>{} : it->second;
}

} // namespace

// The Install rows name the control of each item (BoxName) and carry its built-in title
// (Caption); the loader and the window meet only through these, so they must agree.
TEST(MenuCatalogue, AgreesWithTheInstallRowsOfTheEmptyDatabase)
{
    const std::map<int, InstallRow> rows = installRows();
    ASSERT_EQ(rows.size(), 127u);

    for (const auto& [number, row] : rows) {
        SCOPED_TRACE(number);
        const MenuItem* item = Find_Menu_Item(number);
        if (row.boxName) {
            ASSERT_NE(item, nullptr) << "row names " << row.boxName->toStdString();
            EXPECT_EQ(item->boxName, *row.boxName);
            EXPECT_EQ(item->title, row.caption.value_or(QString()));
            ASSERT_FALSE(item->controls.empty());
            EXPECT_EQ(item->controls.front().name, *row.boxName) << "the BoxName control comes first";
        } else if (row.caption) {
            // A titled row without a control is a shown, inert frame.
            ASSERT_NE(item, nullptr) << row.caption->toStdString();
            EXPECT_EQ(item->handler, Handler::Inert);
            EXPECT_EQ(item->title, *row.caption);
        } else {
            EXPECT_EQ(item, nullptr) << "an item without a row title or control has no frame";
        }
    }
    for (const MenuItem& m : Menu_Items()) {
        SCOPED_TRACE(m.number);
        const auto row = rows.find(m.number);
        ASSERT_NE(row, rows.end());
        EXPECT_EQ(m.boxName, row->second.boxName.value_or(QString()));
        EXPECT_EQ(m.handler == Handler::Inert, m.boxName.isEmpty()) << "only inert items lack a BoxName";
    }
}

// Each Bonus row's objName is a control of the frame that shows the row (its own FrameNum or
// the nearest preceding one); "txtVantixIPaddr0" is member 0 of the array txtVantixIPaddr.
TEST(MenuCatalogue, AgreesWithTheBonusRowsOfTheEmptyDatabase)
{
    SQLite::Database db(databasePath("empty.mdb"), SQLite::OPEN_READONLY);
    SQLite::Statement q(db, "SELECT CategoryID, CateNum, FrameNum, objName FROM Bonus ORDER BY CategoryID, CateNum");
    std::set<int> framesOfRows;
    int frame = 0;
    while (q.executeStep()) {
        const QString key = QStringLiteral("(%1,%2)").arg(q.getColumn(0).getInt()).arg(q.getColumn(1).getInt());
        SCOPED_TRACE(key.toStdString());
        if (!q.getColumn(2).isNull()) {
            frame = q.getColumn(2).getInt();
            framesOfRows.insert(frame);
        }
        const std::optional<QString> objName = textOrNull(q.getColumn(3));
        if (!objName)
            continue;
        const BonusFrame* f = Find_Bonus_Frame(frame);
        ASSERT_NE(f, nullptr) << "frame " << frame;
        QString name = *objName;
        int member = -1;
        if (name.back().isDigit()) {
            member = name.back().digitValue();
            name.chop(1);
        }
        const Control* found = nullptr;
        for (const Control& c : f->controls)
            if (c.name == name)
                found = &c;
        ASSERT_NE(found, nullptr) << objName->toStdString() << " in frame " << frame;
        if (member >= 0) {
            EXPECT_GT(found->count, member) << objName->toStdString() << " is a member of an array";
        }
    }
    std::set<int> framesOfCatalogue;
    for (const BonusFrame& f : Bonus_Frames())
        framesOfCatalogue.insert(f.frame);
    EXPECT_EQ(framesOfCatalogue, framesOfRows);
    EXPECT_EQ(framesOfCatalogue.count(5), 0u);
}

// The window finds every control by objectName: names (with "(index)" for array members) must
// be unique across the whole window, and a name's kind prefix must fit the control built.
TEST(MenuCatalogue, ObjectNamesAreUniqueAndFitTheirControls)
{
    std::map<QString, QString> owners;
    auto claim = [&](const QString& objectName, const QString& owner) {
        const auto [it, fresh] = owners.emplace(objectName, owner);
        EXPECT_TRUE(fresh) << objectName.toStdString() << " in " << owner.toStdString() << " and "
                           << it->second.toStdString();
    };
    for (const Owned& o : everyControl()) {
        const Control& c = *o.control;
        SCOPED_TRACE((o.owner + QStringLiteral(" ") + c.name).toStdString());
        EXPECT_FALSE(c.name.contains(QLatin1Char('('))) << "arrays carry their indexes in members";
        EXPECT_EQ(typesOfPrefix(c.name).count(c.type), 1u) << "kind prefix does not fit the control type";
        const bool array = isGroup(c) || c.count > 0;
        if (!array) {
            claim(c.name, o.owner);
            continue;
        }
        std::set<int> indexes;
        for (const Member& m : c.members) {
            EXPECT_TRUE(indexes.insert(m.index).second) << "member index " << m.index << " twice";
            claim(QStringLiteral("%1(%2)").arg(c.name).arg(m.index), o.owner);
        }
        if (!isGroup(c)) {
            EXPECT_EQ(c.count, static_cast<int>(c.members.size()));
        }
    }
}

// Sub-frames, headings and the packed members refer to other controls of the same frame.
TEST(MenuCatalogue, ReferencesStayInsideTheirFrame)
{
    for (const Owned& o : everyControl()) {
        const Control& c = *o.control;
        SCOPED_TRACE((o.owner + QStringLiteral(" ") + c.name).toStdString());
        if (!c.parent.isEmpty()) {
            bool parentBefore = false;
            for (const Control& s : *o.siblings) {
                if (&s == &c)
                    break;
                parentBefore = parentBefore || (s.name == c.parent && s.type == ControlType::SubFrame);
            }
            EXPECT_TRUE(parentBefore) << "the sub-frame " << c.parent.toStdString() << " must come first";
        }
        for (const Member& m : c.members) {
            if (m.group.isEmpty())
                continue;
            bool heading = false;
            for (const Control& s : *o.siblings)
                heading = heading || (s.type == ControlType::Label && s.caption == m.group);
            EXPECT_TRUE(heading) << "member " << m.index << " heading " << m.group.toStdString();
        }
    }
}

// The handler kind says how a change becomes the stored value, so the control and its
// choices must fit it: O stores member indexes, Ci positions, Cn the entry's number, Ld item
// data, S the slider position, B a mask of member bits.
TEST(MenuCatalogue, HandlerKindsFitTheControlsAndTheirValues)
{
    for (const MenuItem& m : Menu_Items()) {
        SCOPED_TRACE(m.number);
        ASSERT_FALSE(m.controls.empty());
        const Control& c = m.controls.front();
        EXPECT_NE(m.page, Page::Index);
        switch (m.handler) {
        case Handler::O:
            ASSERT_EQ(c.type, ControlType::OptionGroup);
            for (const Member& o : c.members)
                EXPECT_EQ(o.value, o.index);
            break;
        case Handler::Ci:
            ASSERT_EQ(c.type, ControlType::ComboBox);
            for (std::size_t i = 0; i < c.entries.size(); ++i)
                EXPECT_EQ(c.entries[i].data, static_cast<int>(i)) << c.entries[i].text.toStdString();
            break;
        case Handler::Cn:
            ASSERT_EQ(c.type, ControlType::ComboBox);
            for (const Entry& e : c.entries)
                EXPECT_EQ(e.text, QString::number(e.data));
            break;
        case Handler::Ld: {
            ASSERT_EQ(c.type, ControlType::ListBox);
            std::set<int> data;
            for (const Entry& e : c.entries)
                EXPECT_TRUE(data.insert(e.data).second) << "item data " << e.data << " twice";
            break;
        }
        case Handler::S:
            ASSERT_EQ(c.type, ControlType::Slider);
            break;
        case Handler::B:
            ASSERT_EQ(c.type, ControlType::CheckGroup);
            break;
        case Handler::P:
        case Handler::Inert:
            break;
        }
        for (const Control& k : m.controls) {
            SCOPED_TRACE(k.name.toStdString());
            if (k.type == ControlType::CheckGroup) {
                for (const Member& b : k.members)
                    EXPECT_TRUE(b.value == (1 << b.index) || (m.number == 42 && b.value == 255));
            }
            if (k.type == ControlType::Slider) {
                EXPECT_LT(k.minimum, k.maximum);
                EXPECT_GT(k.tickInterval, 0);
                EXPECT_LE(k.smallStep, k.largeStep);
            }
            if (k.type == ControlType::ComboBox || k.type == ControlType::ListBox) {
                EXPECT_FALSE(k.entries.empty());
            }
        }
        if (m.frameItem != 0) {
            const MenuItem* host = Find_Menu_Item(m.frameItem);
            ASSERT_NE(host, nullptr);
            EXPECT_EQ(host->page, m.page);
            EXPECT_EQ(host->frameItem, 0);
            EXPECT_TRUE(m.title.isEmpty()) << "an item shown in another frame has no title of its own";
        } else {
            EXPECT_FALSE(m.title.isEmpty());
        }
    }
}

// Index entries are what an installer reads to find an item: every item with its own Index
// entry names its own number, and no two entries read alike.
TEST(MenuCatalogue, IndexEntriesNameTheirItem)
{
    std::set<QString> texts;
    for (const MenuItem& m : Menu_Items()) {
        SCOPED_TRACE(m.number);
        if (m.indexText.isEmpty())
            continue;
        EXPECT_TRUE(m.indexText.startsWith(QStringLiteral("#%1").arg(m.number))) << m.indexText.toStdString();
        EXPECT_TRUE(texts.insert(m.indexText).second) << m.indexText.toStdString();
    }
    for (const BonusFrame& f : Bonus_Frames()) {
        EXPECT_FALSE(f.indexText.isEmpty()) << f.frame;
        EXPECT_TRUE(texts.insert(f.indexText).second) << f.indexText.toStdString();
    }
}

TEST(MenuCatalogue, PlainCaptionReadsTheMnemonicNotation)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Both Pillow && TV", "Both Pillow & TV"},
        {"&Save", "Save"},
        {"a&&&b", "a&b"},
        {"trailing &", "trailing "},
        {"Fixed 1.00 Watt", "Fixed 1.00 Watt"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(Plain_Caption(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

// ---------------------------------------------------------------- delivered chassis templates

namespace {

struct TemplateRow {
    QString table;
    int number;
    std::optional<QString> caption, optDisable, optCaption;
};

std::vector<TemplateRow> activeTemplateRows()
{
    SQLite::Database db(databasePath("defaults.mdb"), SQLite::OPEN_READONLY);
    std::set<std::string> tables{"IMSDefault"};
    SQLite::Statement names(db, "SELECT DISTINCT IMTemplate FROM Chassis_List WHERE IMTemplate IS NOT NULL");
    while (names.executeStep())
        tables.insert(names.getColumn(0).getString());
    std::vector<TemplateRow> rows;
    for (const std::string& t : tables) {
        SQLite::Statement q(db, "SELECT MenuNum, Caption, OptDisable, OptCaption FROM \"" + t +
                                    "\" WHERE Iactive = 1 ORDER BY MenuNum");
        while (q.executeStep())
            rows.push_back({QString::fromStdString(t), q.getColumn(0).getInt(), textOrNull(q.getColumn(1)),
                            textOrNull(q.getColumn(2)), textOrNull(q.getColumn(3))});
    }
    return rows;
}

QStringList pieces(const std::optional<QString>& text)
{
    if (!text || text->isEmpty())
        return {};
    return text->split(QLatin1Char(','));
}

// Items whose option group takes an OptDisable number outside its members as "this chassis
// lacks the item's secondary part".
const std::set<int> kSecondaryParts = {20, 27, 35, 87, 93, 113};
// Combos whose loader removes OptDisable positions; other combos ignore OptDisable.
const std::set<int> kCombosWithRemovals = {4, 49, 119, 122};

} // namespace

// A chassis' own texts reach the window only through the catalogue's controls, so every
// active template row must make sense for its item: captions name the item, OptDisable
// numbers are members (or a secondary part's switch) or positions inside the list as it
// shrinks, OptCaption has no more pieces than the control has members or entries.
TEST(MenuCatalogue, DeliveredChassisTemplatesFitTheirItems)
{
    const std::vector<TemplateRow> rows = activeTemplateRows();
    ASSERT_GT(rows.size(), 500u);
    for (const TemplateRow& r : rows) {
        SCOPED_TRACE((r.table + QStringLiteral(" #%1").arg(r.number)).toStdString());
        const MenuItem* item = Find_Menu_Item(r.number);
        if (!item || item->boxName.isEmpty()) {
            EXPECT_FALSE(r.caption || r.optDisable || r.optCaption) << "texts for an item without a control";
            continue;
        }
        if (r.caption) {
            EXPECT_TRUE(r.caption->startsWith(QStringLiteral("#%1 ").arg(r.number))) << r.caption->toStdString();
        }
        // #99's OptDisable hides options of the group beside the level combo; nothing
        // recaptions them.
        const Control* c = &item->controls.front();
        if (r.number == 99) {
            c = Find_Control(QStringLiteral("optBacklight"));
            EXPECT_FALSE(r.optCaption) << "#99 takes no captions";
        }
        ASSERT_NE(c, nullptr);

        std::vector<int> numbers;
        for (const QString& p : pieces(r.optDisable)) {
            bool ok = false;
            numbers.push_back(p.trimmed().toInt(&ok));
            EXPECT_TRUE(ok) << "OptDisable piece '" << p.toStdString() << "'";
        }
        if (isGroup(*c)) {
            std::set<int> indexes;
            for (const Member& m : c->members)
                indexes.insert(m.index);
            for (int n : numbers)
                EXPECT_TRUE(indexes.count(n) || kSecondaryParts.count(r.number)) << "no member " << n;
            EXPECT_LE(pieces(r.optCaption).size(), c->members.size());
        } else if (c->type == ControlType::ComboBox || c->type == ControlType::ListBox) {
            EXPECT_TRUE(numbers.empty() || kCombosWithRemovals.count(r.number) || c->type == ControlType::ListBox)
                << "the loader removes nothing from this combo";
            // #4's list is longest with "Virtual" (three words and 1..999).
            int size = r.number == 4 ? 1002 : static_cast<int>(c->entries.size());
            for (int n : numbers) {
                EXPECT_TRUE(n >= 0 && n < size) << "position " << n << " of " << size;
                --size;
            }
            EXPECT_TRUE(r.optCaption == std::nullopt || c->type == ControlType::ListBox)
                << "a combo takes no captions";
            EXPECT_LE(pieces(r.optCaption).size(), c->entries.size());
        } else {
            EXPECT_TRUE(numbers.empty() && !r.optCaption) << "a slider takes no options";
        }
    }
}
