#include "installer/MenuCatalogue.h"

#include <array>

namespace tavro::im {

namespace {

using CT = ControlType;

Member opt(int index, const char* caption, const char* tooltip = "")
{
    return Member{index, QString::fromUtf8(caption), index, QString::fromUtf8(tooltip), {}};
}

Control control(const char* name, ControlType type, const char* caption = "")
{
    Control c;
    c.name = QString::fromUtf8(name);
    c.type = type;
    c.caption = QString::fromUtf8(caption);
    return c;
}

std::vector<Entry> numbers(int first, int last)
{
    std::vector<Entry> out;
    for (int i = first; i <= last; ++i)
        out.push_back({QString::number(i), i});
    return out;
}

std::vector<MenuItem> buildItems()
{
    std::vector<MenuItem> items;

    {
        MenuItem m{1, QStringLiteral("#1 Power Management"), QStringLiteral("#1 Power Management"), Page::User,
                   Handler::Ci, QStringLiteral("cboPM"),
                   QStringLiteral("Set to Off to disable Power Management or set the time, in hours (1-7), for which "
                                  "there must be no activity from Remote or Front Panel controls before shutting OFF "
                                  "automatically."),
                   {}, 0};
        Control cbo = control("cboPM", CT::ComboBox);
        cbo.entries.push_back({QStringLiteral("Off"), 0});
        for (Entry& e : numbers(1, 7))
            cbo.entries.push_back(e);
        m.controls = {cbo, control("lblPM", CT::Label, "Hours of Inactivity"), control("lblPMHrs", CT::Label, "Hrs")};
        items.push_back(m);
    }
    {
        MenuItem m{2, QStringLiteral("#2 AC ON"), QStringLiteral("#2 AC On"), Page::User, Handler::O,
                   QStringLiteral("optAC"), QStringLiteral("Determines TV AC ON state when AC is applied"), {}, 0};
        Control grp = control("optAC", CT::OptionGroup);
        grp.members = {
            opt(0, "Standby/Normal",
                "TV starts in Standby mode (OFF). TV switches between OFF/ON with Power key, On/Off Timer and Sleep "
                "Timer."),
            opt(1, "TV always ON", "TV starts in ON mode (no Standby mode). TV ignores Power key, On/Off Timer or Sleep Timer."),
            opt(2, "Instant-ON  (OFF w/ reboot)",
                "TV starts in Muted ON mode (ON, but with video/audio muted as if OFF). TV switches between Muted "
                "ON/ON with Power key, On/Off Timer, and Sleep Timer. TV reboots to get updates switching from ON to "
                "Muted ON and at Update Time (every 24hrs)."),
            opt(3, "Instant-ON    (OFF w/o reboot)",
                "TV starts in Muted ON mode (ON, but with video/audio muted as if OFF). TV switches between Muted "
                "ON/ON with Power key, On/Off Timer, and Sleep Timer. TV reboots to get updates only at Update Time "
                "(every 24hrs)."),
        };
        m.controls = {grp};
        items.push_back(m);
    }
    return items;
}

std::vector<BonusFrame> buildBonusFrames()
{
    std::vector<BonusFrame> frames;
    return frames;
}

} // namespace

QString Page_Caption(Page page)
{
    static const std::array<const char*, kPageCount> captions = {
        "Index", "User", "Tuning", "Audio", "Aux Inputs", "STB I/O", "Video", "Hospital", "Vantix", "LAN", "MPI I/O"};
    return QString::fromUtf8(captions[static_cast<std::size_t>(page)]);
}

const std::vector<MenuItem>& Menu_Items()
{
    static const std::vector<MenuItem> items = buildItems();
    return items;
}

const MenuItem* Find_Menu_Item(int number)
{
    for (const MenuItem& m : Menu_Items())
        if (m.number == number)
            return &m;
    return nullptr;
}

const std::vector<BonusFrame>& Bonus_Frames()
{
    static const std::vector<BonusFrame> frames = buildBonusFrames();
    return frames;
}

const BonusFrame* Find_Bonus_Frame(int frame)
{
    for (const BonusFrame& f : Bonus_Frames())
        if (f.frame == frame)
            return &f;
    return nullptr;
}

const Control* Find_Control(const QString& name)
{
    for (const MenuItem& m : Menu_Items())
        for (const Control& c : m.controls)
            if (c.name == name)
                return &c;
    for (const BonusFrame& f : Bonus_Frames())
        for (const Control& c : f.controls)
            if (c.name == name)
                return &c;
    return nullptr;
}

} // namespace tavro::im
