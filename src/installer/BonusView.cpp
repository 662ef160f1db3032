/*
 * Turns the Installer Menu's bonus rows into a view of controls and frames, describes each frame's
 * setting in words, and decides each frame's mark. Bonus_View walks the template keys in order and
 * finds each working row by (CategoryID, CateNum). It skips rows of an invalid category, can write
 * pending defaults, and hands each active row to showRow, which fills controls through
 * ViewBuilder, so a later row that reuses a control overwrites it. Bonus_Frame_Meaning reads only
 * that view, Bonus_Marks_Shown reads the rows, and Bonus_Frame_Views joins both for every frame
 * that an active row made available.
 */
#include "installer/BonusView.h"

#include "installer/BonusMarks.h"
#include "installer/CoupledValues.h"
#include "installer/ItemDecoding.h"
#include "installer/ItemWords.h"
#include "installer/MenuCatalogue.h"
#include "installer/ProfileText.h"
#include "installer/ProfileWords.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <optional>

namespace tavro {

namespace {

using Key = std::pair<int, int>;

// The number of media share switches in frame 10, each one bit of the row's value.
constexpr int kMediaShares = 5;

using words::captionOf;
using words::noOption;

QString memberName(const QString& name, int index)
{
    return im::Member_Name(name, index);
}

QString memberName(const char* name, int index)
{
    return im::Member_Name(QString::fromLatin1(name), index);
}

// The three labels under an offset slider, by the name its rows give ("sldAudioOffset"...).
const char* rangeLabels(const QString& objName)
{
    // Takes the three characters after the prefix: "sldAudioOffset" gives "Aud". Any part other
    // than Aud or Vid falls to the PCR labels.
    const QString part = objName.mid(3, 3);
    return part == QLatin1String("Aud") ? "lblAudRange" : part == QLatin1String("Vid") ? "lblVidRange" : "lblPCRRange";
}

// The text a box is built with: its catalogue caption (a member's for an array).
QString initialText(const QString& name)
{
    // An array member is named "base(index)", so the catalogue is searched by the base. A name the
    // catalogue lacks gets an empty text.
    const im::Control* c = im::Find_Control(name.section(QLatin1Char('('), 0, 0));
    if (!c)
        return {};
    if (!name.contains(QLatin1Char('(')))
        return c->caption;
    // section(1) gives "index)" and chopped(1) drops the bracket; for example "txtVantixIPaddr(3)"
    // gives 3.
    const int index = name.section(QLatin1Char('('), 1).chopped(1).toInt();
    for (const im::Member& m : c->members)
        if (m.index == index)
            return m.caption;
    return {};
}

// Builds the view as the loader fills the controls, row after row: a control filled again
// by a later row (the same setting in another category layout) shows what that row leaves.
class ViewBuilder {
public:
    // The builder keeps a reference, so the view must outlive it.
    explicit ViewBuilder(BonusView& view) : view_(view) {}

    BonusControlView& control(const QString& name, BonusShows kind, int frame)
    {
        // A name already seen returns its existing control, so a control's kind and frame come
        // from the first row that names it.
        if (const auto it = at_.find(name); it != at_.end())
            return view_.controls[it->second];
        at_.emplace(name, view_.controls.size());
        BonusControlView c;
        c.name = name;
        c.kind = kind;
        c.frame = frame;
        // Option groups are seeded with every catalogue member of the same name, so that options()
        // can relabel and hide them.
        if (kind == BonusShows::Options)
            if (const im::Control* group = im::Find_Control(name))
                for (const im::Member& m : group->members)
                    c.options.push_back({m.index, m.caption, false});
        // A new box starts with its catalogue caption, which a domain name row without text keeps.
        if (kind == BonusShows::Box)
            c.text = initialText(name);
        view_.controls.push_back(std::move(c));
        return view_.controls.back();
    }

    // A part's shown flag takes the value of the latest row that touches it.
    void part(const QString& name, int frame, bool shown) { control(name, BonusShows::Part, frame).shown = shown; }

    // An option group: the chassis' captions replace the built-in ones where it gives one; its
    // hidden members are those of this row. Returns whether a number lay outside the group.
    bool options(const QString& name, int frame, const BonusRow& row, int member)
    {
        BonusControlView& c = control(name, BonusShows::Options, frame);
        std::vector<int> indexes;
        for (BonusOption& o : c.options) {
            indexes.push_back(o.index);
            // Caption_Piece picks this member's caption from the row's OptCaption. An empty piece
            // keeps the caption already there, whether built-in or from an earlier row.
            if (const QString piece = Caption_Piece(row.OptCaption, o.index); !piece.isEmpty())
                o.caption = piece;
        }
        // The hidden flags are set from this row alone, so a later row naming the same group
        // replaces the earlier hidden set rather than adding to it.
        const DisabledOptions disabled = Disabled_Options(indexes, row.OptDisable);
        for (BonusOption& o : c.options)
            o.hidden = std::find(disabled.hidden.begin(), disabled.hidden.end(), o.index) != disabled.hidden.end();
        c.value = member;
        c.shown = true;
        return disabled.outside;
    }

private:
    BonusView& view_;
    // Holds indexes into view_.controls rather than pointers, because adding a control can move
    // the earlier ones.
    std::map<QString, std::size_t> at_; // controls by name
};

// One row of a valid category, active, shown in its control. A number of two rows takes the
// next row along (after `takeDefault`) and returns true.
bool showRow(ViewBuilder& b, BonusView& view, const BonusRow& row, int value, BonusRow* next,
             const std::function<void(BonusRow&)>& takeDefault)
{
    const int f = row.Frame;
    // A row without objName gets no control and is skipped. The control's name comes from
    // Bonus_Control, and objName's first three letters only choose the kind.
    const QString name = row.objName.isEmpty() ? QString() : Bonus_Control(row.CategoryID, row.CateNum);
    const QString kind = row.objName.left(3);
    const auto valueOf = [](const BonusRow& r) { return r.CateVal.value_or(r.CateDefault.value_or(0)); };
    bool tookNext = false;
    if (name.isEmpty())
        return tookNext;
    if (kind == QLatin1String("opt")) {
        if (f == 1) {
            // The wake-up frame in the low nibble, the magic packet in the high one; a chassis
            // without magic packets lists a number outside the wake-up group.
            const bool outside = b.options(name, f, row, value & 15);
            b.part(QStringLiteral("fraWakeFrame"), f, true);
            BonusControlView& magic = b.control(QStringLiteral("optMagicPacket"), BonusShows::Options, f);
            // When the row lists a number outside the wake-up group, every magic packet option and
            // its frame are hidden.
            for (BonusOption& o : magic.options)
                o.hidden = outside;
            // For example, value 0x23 selects wake-up member 3 and magic packet member 2.
            magic.value = (value & 240) / 16;
            magic.shown = !outside;
            b.part(QStringLiteral("fraMagicPacket"), f, !outside);
        } else {
            b.options(name, f, row, Option_Member(0, value));
            if (f == 12)
                b.part(QStringLiteral("fraWiFiMagicPacket"), f, true);
        }
    } else if (kind == QLatin1String("cbo")) {
        if (f == 10) {
            // Switch k is bit k; the switches a chassis hides stay hidden while it is loaded.
            const std::vector<int> hidden = Option_Numbers(row.OptDisable);
            // For example, value 5 (binary 00101) sets switches 0 and 2.
            for (int k = 0; k < kMediaShares; ++k) {
                BonusControlView& c = b.control(memberName(name, k), BonusShows::Entry, f);
                const bool hides = std::find(hidden.begin(), hidden.end(), k) != hidden.end();
                // The switch keeps its current shown flag and can only lose it here, so a switch
                // hidden by an earlier row stays hidden.
                c.shown = c.shown && !hides;
                c.value = (value >> k) & 1;
                b.part(memberName("lblMediaShare", k), f, c.shown);
            }
        } else {
            b.control(name, BonusShows::Entry, f).value = value;
        }
    } else if (kind == QLatin1String("sld")) {
        b.control(name, BonusShows::Slider, f).value = value;
        // Each slider has three range labels, members 0..2 of the label array chosen from the
        // slider's name.
        for (int i = 0; i < 3; ++i)
            b.part(memberName(rangeLabels(row.objName), i), f, true);
    } else if (kind == QLatin1String("txt")) {
        BonusControlView& box = b.control(name, BonusShows::Box, f);
        QString text = QString::number(value);
        // The port and program number are two rows: high byte, then low byte.
        if ((f == 7 || (f == 8 && (row.CateNum == 5 || row.CateNum == 7))) && next && next->CategoryID == row.CategoryID) {
            takeDefault(*next);
            // The low row's value is read after its default is taken. For example, a high row of
            // 0x1F and a low row of 0x90 give 256 * 31 + 144 = 8080; only the low 8 bits of each
            // row count.
            text = QString::number(256 * (value & 255) + (valueOf(*next) & 255));
            tookNext = true;
        }
        // Only a chassis that lists row 10 of frame 8 has a source address, and
        // Bonus_Frame_Meaning adds that address only then.
        if (f == 8 && row.CateNum == 10)
            view.sourceAddress = true;
        // The domain name box shows text, never a number. Without row text it keeps its caption or
        // an earlier row's text.
        if (f == 13 && row.CateTxt && !row.CateTxt->isEmpty())
            text = *row.CateTxt;
        else if (f == 13)
            text = box.text; // the box keeps what it shows
        box.text = text;
    } else if (kind == QLatin1String("lst")) {
        // Each app row adds one entry to the shared list control; a value of 1 means checked.
        b.control(name, BonusShows::Apps, f).apps.push_back({row.OptCaption, row.CateNum, value == 1});
    }
    return tookNext;
}

} // namespace

// A linear search by frame number that returns null when no frame has it.
const BonusFrameView* BonusView::frame(int f) const
{
    for (const BonusFrameView& v : frames)
        if (v.frame == f)
            return &v;
    return nullptr;
}

const BonusControlView* BonusView::control(const QString& name) const
{
    for (const BonusControlView& c : controls)
        if (c.name == name)
            return &c;
    return nullptr;
}

bool BonusView::anyAvailable() const
{
    // True once any active row of a valid category has reached a catalogue frame.
    return std::any_of(frames.begin(), frames.end(), [](const BonusFrameView& f) { return f.available; });
}

BonusView Bonus_View(std::vector<BonusRow> rows, const std::vector<Key>& templateKeys, bool applyDefaults)
{
    BonusView view;
    // Frames come from the catalogue in its order, neither available nor entry-active until a row
    // marks them.
    for (const im::BonusFrame& f : im::Bonus_Frames())
        view.frames.push_back({f.frame, f.title, false, false});
    const auto frameView = [&view](int f) -> BonusFrameView* {
        for (BonusFrameView& v : view.frames)
            if (v.frame == f)
                return &v;
        return nullptr;
    };
    // A row with its own frame and a caption retitles that frame; if several do, the last one
    // wins.
    for (const BonusRow& r : rows)
        if (r.FrameNum && r.Caption)
            if (BonusFrameView* v = frameView(r.Frame))
                v->title = *r.Caption;

    std::map<Key, std::size_t> at;
    // emplace keeps the first row of a duplicated key, so later duplicates are never visited.
    for (std::size_t i = 0; i < rows.size(); ++i)
        at.emplace(Key{rows[i].CategoryID, rows[i].CateNum}, i);
    // Maps a template position to its working row, giving null past the end of the keys or when no
    // row has that key.
    const auto working = [&](std::size_t k) -> BonusRow* {
        if (k >= templateKeys.size())
            return nullptr;
        const auto it = at.find(templateKeys[k]);
        return it == at.end() ? nullptr : &rows[it->second];
    };
    // Pending defaults are written into every row of a valid category visited, the low bytes
    // shown with their high byte included.
    const std::function<void(BonusRow&)> takeDefault = [&](BonusRow& row) {
        // rows is this function's own copy, so the defaults written here change only the view,
        // while view.defaulted records each key whose value was replaced.
        if (!applyDefaults)
            return;
        row.CateVal = row.CateDefault;
        view.defaulted.emplace_back(row.CategoryID, row.CateNum);
    };
    const auto valueOf = [](const BonusRow& r) { return r.CateVal.value_or(r.CateDefault.value_or(0)); };

    ViewBuilder builder(view);
    std::optional<int> invalidCategory;
    for (std::size_t k = 0; k < templateKeys.size(); ++k) {
        // After a row of an invalid category, later keys of that category are skipped until a row
        // of another category is found. A key without a working row does not end the skip.
        if (invalidCategory && templateKeys[k].first == *invalidCategory)
            continue;
        BonusRow* row = working(k);
        if (!row)
            continue;
        if (!row->ValidCategory) {
            invalidCategory = row->CategoryID;
            continue;
        }
        invalidCategory.reset();
        // Defaults are taken before the active check, so inactive rows of a valid category are
        // reset too.
        takeDefault(*row);
        if (!row->CateActive)
            continue;
        BonusFrameView* frame = frameView(row->Frame);
        // entryActive marks a frame whose own first row is active, even when showRow finds no
        // control for it.
        if (frame && row->FrameNum)
            frame->entryActive = true;
        // When showRow has used the next template row as a low byte, k moves past it so that row
        // is not shown again.
        if (showRow(builder, view, *row, valueOf(*row), working(k + 1), takeDefault))
            ++k;
        // A frame becomes available through any of its active rows, whether or not that row filled
        // a control. A frame number missing from the catalogue is ignored.
        if (frame)
            frame->available = true;
    }
    return view;
}

QString Bonus_Frame_Meaning(const BonusView& view, int frame)
{
    const auto labelled = [](const QString& label, const QString& value) { return label + QLatin1Char(' ') + value; };
    // A control no row has filled reads as value 0.
    const auto value = [&view](const QString& name) {
        const BonusControlView* c = view.control(name);
        return c ? c->value : 0;
    };
    // A box the rows do not fill shows the text it is built with.
    const auto box = [&view](const QString& name) {
        const BonusControlView* c = view.control(name);
        return c ? c->text : initialText(name);
    };
    const auto address = [&box](const char* name) {
        QStringList parts;
        for (int i = 0; i < 4; ++i)
            parts << box(memberName(name, i));
        return parts.join(QLatin1Char('.'));
    };
    const auto option = [&view](const char* name) {
        const BonusControlView* c = view.control(QString::fromLatin1(name));
        if (!c)
            return noOption(0);
        const im::Control* group = im::Find_Control(QString::fromLatin1(name));
        for (const BonusOption& o : c->options) {
            // Only the option matching the control's value is described. Its catalogue group,
            // where it has one, is appended in parentheses.
            if (o.index != c->value)
                continue;
            QString text = im::Plain_Caption(o.caption).trimmed();
            if (group)
                for (const im::Member& m : group->members)
                    if (m.index == o.index && !m.group.isEmpty())
                        text += QStringLiteral(" (%1)").arg(m.group);
            if (o.hidden)
                text += QStringLiteral(" (hidden, value %1)").arg(c->value);
            return text;
        }
        // A value that matches no option is described by noOption with that value.
        return noOption(c->value);
    };
    const auto offset = [&value](const char* name) {
        const int v = value(QString::fromLatin1(name));
        const im::Control* slider = im::Find_Control(QString::fromLatin1(name));
        // A value outside the catalogue's range is reported raw. Inside the range it is multiplied
        // by 10, so -3 gives "-30".
        if (slider && (v < slider->minimum || v > slider->maximum))
            return QStringLiteral("out of range (value %1)").arg(v);
        return QString::number(v * 10);
    };

    switch (frame) {
    case 1: {
        QStringList out{labelled(captionOf("fraWakeFrame"), option("optWakeFrame"))};
        const BonusControlView* magic = view.control(QStringLiteral("optMagicPacket"));
        // The magic packet is listed unless its control is hidden. With no control at all it is
        // still listed, through noOption(0).
        if (!magic || magic->shown)
            out << labelled(captionOf("fraMagicPacket"), option("optMagicPacket"));
        return out.join(QStringLiteral(", "));
    }
    case 2:
        return offset("sldAudioOffset");
    case 3:
        return offset("sldVideoOffset");
    case 4:
        return offset("sldPCROffset");
    case 6:
        return address("txtVantixIPaddr");
    case 7:
        return box(QStringLiteral("txtVantixPortNum"));
    case 8: {
        const int type = value(QStringLiteral("cboSTIPType"));
        const im::Control* types = im::Find_Control(QStringLiteral("cboSTIPType"));
        // The entry text is indexed by the box's value, and a value with no entry is reported with
        // its number.
        const QString typeText = types && type >= 0 && type < static_cast<int>(types->entries.size())
                                     ? types->entries[static_cast<std::size_t>(type)].text
                                     : QStringLiteral("no entry (value %1)").arg(type);
        QStringList out{labelled(captionOf("lblSTIPChannel", 0), address("txtSTIPaddr")),
                        labelled(captionOf("lblSTIPChannel", 4), box(QStringLiteral("txtSTPortAddr"))),
                        labelled(captionOf("lblSTIPChannel", 5), box(QStringLiteral("txtSTProgNum"))),
                        labelled(captionOf("lblSTIPChannel", 6), typeText)};
        if (view.sourceAddress)
            out << labelled(captionOf("lblSourceAddr", 0), address("txtSrcSTIPaddr"));
        return out.join(QStringLiteral(", "));
    }
    case 9:
        return option("optIGMPver");
    case 10: {
        QStringList out;
        // Only switches that are both shown and set are named.
        for (int k = 0; k < kMediaShares; ++k)
            if (const BonusControlView* c = view.control(memberName("cboMediaShare", k)); c && c->shown && c->value == 1)
                out << captionOf("lblMediaShare", k);
        return out.isEmpty() ? QStringLiteral("none enabled") : out.join(QStringLiteral(", "));
    }
    case 11: {
        QStringList out;
        if (const BonusControlView* c = view.control(QStringLiteral("lstPreloadApps")))
            for (const BonusApp& a : c->apps)
                if (a.checked)
                    out << a.caption;
        return out.isEmpty() ? words::kNoneChecked() : out.join(QStringLiteral(", "));
    }
    case 12:
        return option("optWiFiMagicPacket");
    case 13:
        return box(QStringLiteral("txtVantixDomainName"));
    default:
        return {};
    }
}

std::map<int, bool> Bonus_Marks_Shown(const std::vector<BonusRow>& rows, const std::vector<Key>& templateKeys, int chassis,
                                      const BonusMarkItems& items)
{
    std::map<int, bool> marks;
    std::map<Key, std::size_t> at;
    for (std::size_t i = 0; i < rows.size(); ++i)
        at.emplace(Key{rows[i].CategoryID, rows[i].CateNum}, i);
    int appsChanged = 0;
    // Each active row with a frame rewrites that frame's mark from its own position onward, so the
    // last such row in template order decides.
    for (const Key& key : templateKeys) {
        const auto it = at.find(key);
        if (it == at.end())
            continue;
        const BonusRow& r = rows[it->second];
        if (!r.FrameNum || !r.CateActive)
            continue;
        if (*r.FrameNum == 11) {
            // App rows add up, so frame 11 is marked once any active app row differs. For example,
            // two differing apps give appsChanged 2 and a true mark.
            appsChanged += Bonus_Row_Differs(r);
            marks[11] = appsChanged != 0;
        } else {
            marks[*r.FrameNum] = Bonus_Frame_Differs(rows, it->second, chassis);
        }
    }
    // A frame checked on its own, through its first row (a row without a frame of its own,
    // or an inactive one, leaves the mark as it is).
    const auto check = [&](int c, int k, bool before) {
        // The previous mark is returned when the key has no row, or its row has no frame or is
        // inactive.
        const auto it = at.find({c, k});
        if (it == at.end() || !rows[it->second].FrameNum || !rows[it->second].CateActive)
            return before;
        return Bonus_Frame_Differs(rows, it->second, chassis);
    };

    // Frame 8's mark is replaced: it is set only while the start channel item reads "IP Channel"
    // and row (3, 1) differs.
    marks[8] = items.startChannel == QLatin1String("IP Channel") && check(3, 1, false);

    // #119's list is rebuilt showing "Disabled" first, which takes the server frames' marks
    // once an item before it has been shown; then the data channel shown decides.
    if (items.shownBefore119)
        marks[6] = marks[7] = marks[13] = false;
    // With no item shown, or a choice Data_Channel_Choice does not read, the marks above stand.
    if (const std::optional<DataChannel> channel = items.anyShown ? Data_Channel_Choice(items.dataChannel) : std::nullopt) {
        const bool address = channel->kind == DataChannelKind::IPAddress;
        const bool name = channel->kind == DataChannelKind::IPDomainName;
        // An IP address channel keeps frames 6 and 7, a domain name keeps 7 and 13, and any other
        // kind clears all three. For example, a domain name sets marks[6] to false and marks[13]
        // to the check of row (8, 3).
        marks[6] = address && check(2, 2, marks[6]);
        marks[7] = (address || name) && check(2, 6, marks[7]);
        marks[13] = name && check(8, 3, marks[13]);
    }
    return marks;
}

std::vector<FrameView> Bonus_Frame_Views(const std::vector<BonusRow>& rows, const std::vector<Key>& templateKeys,
                                         int chassis, bool registered, const BonusMarkItems& items)
{
    std::vector<FrameView> lines;
    if (templateKeys.empty())
        return lines;
    // Bonus_View takes the rows by value, so building the view leaves the caller's rows unchanged.
    const BonusView view = Bonus_View(rows, templateKeys);
    const std::map<int, bool> marks = Bonus_Marks_Shown(rows, templateKeys, chassis, items);
    for (const BonusFrameView& f : view.frames) {
        if (!f.available)
            continue;
        FrameView line;
        line.frame = f.frame;
        line.label = im::Plain_Caption(f.title);
        line.meaning = Bonus_Frame_Meaning(view, f.frame);
        const auto mark = marks.find(f.frame);
        // A mark shows only when registered; a frame with no entry in marks is left unmarked.
        line.mark = registered && mark != marks.end() && mark->second;
        lines.push_back(line);
    }
    return lines;
}

} // namespace tavro
