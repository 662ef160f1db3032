/*
 * Builds, once per process, a fixed catalogue of menu items, numbered bonus frames and a Wi-Fi
 * zones frame. Each of these holds controls (option and check groups, combos, list boxes, sliders,
 * labels, text boxes) with their captions, tooltips, members and entries. Factory helpers in the
 * anonymous namespace assemble Control, Member and Entry values. buildItems, buildBonusFrames and
 * buildWiFiZonesFrame use them to fill vectors that the public accessors keep in function-local
 * statics. Find_Menu_Item and Find_Control index those statics by number and by name, holding
 * pointers into vectors that are const and never change once built. The remaining functions turn
 * pages, security codes, member indexes and '&'-marked captions into display text.
 */
#include "installer/MenuCatalogue.h"

#include <QHash>

#include <array>
#include <initializer_list>

namespace tavro::im {

namespace {

using CT = ControlType;

// Converts a UTF-8 literal to QString; catalogue names, captions and tooltips pass through here.
QString txt(const char* text) { return QString::fromUtf8(text); }

// An option member that stores its own index.
Member opt(int index, const char* caption, const char* tooltip = "")
{
    // The stored value equals the index, so opt(3, ...) is member 3 storing 3. The group stays
    // empty unless under sets it.
    return Member{index, txt(caption), index, txt(tooltip), {}};
}

// An option member that stores another value than its index.
Member optValue(int index, const char* caption, int value, const char* tooltip = "")
{
    // Index and stored value differ here. #99's optValue(2, "User Set", 255) is member 2 but
    // stores 255, so a search by value 2 finds no member of that group.
    return Member{index, txt(caption), value, txt(tooltip), {}};
}

// A check box of a check-box group: it stands for bit `index`.
Member bit(int index, const char* caption, const char* tooltip = "")
{
    // The stored value is the bit's mask: bit(0) stores 1 and bit(3) stores 8. #42's ninth box has
    // its value overwritten after construction.
    return Member{index, txt(caption), 1 << index, txt(tooltip), {}};
}

// A member of a label, text-box or combo array: its caption or initial text.
Member part(int index, const char* caption, const char* tooltip = "")
{
    // Array members store 0 and are told apart by index alone. The caption doubles as a text box's
    // initial text; octets starts each box at "0".
    return Member{index, txt(caption), 0, txt(tooltip), {}};
}

Member under(Member m, const char* group)
{
    // Takes the member by value and returns the changed copy, so it can wrap a call such as
    // under(opt(1, ...), spk). GroupView appends the group after the caption as " (Speaker
    // Output)".
    m.group = txt(group);
    return m;
}

// Option members 0..n-1 with these captions.
std::vector<Member> options(std::initializer_list<const char*> captions)
{
    // Indexes count up from 0 in list order. options({"Broadcast", "CATV", "HRC", "IRC"}) gives
    // members 0..3 storing 0..3, and an empty list gives an empty group.
    std::vector<Member> out;
    int i = 0;
    for (const char* c : captions)
        out.push_back(opt(i++, c));
    return out;
}

// The two pairs differ only in wording ("Disabled"/"Enabled" against "Disable"/"Enable"). Both
// store 0 and 1, and each call builds a fresh vector.
std::vector<Member> disabledEnabled() { return options({"Disabled", "Enabled"}); }
std::vector<Member> disableEnable() { return options({"Disable", "Enable"}); }

Control control(const char* name, ControlType type, const char* caption = "", const char* tooltip = "")
{
    // Fields not set here keep Control's defaults. caption holds a label's text, a sub-frame's
    // title or a text box's initial text, depending on the type.
    Control c;
    c.name = txt(name);
    c.type = type;
    c.caption = txt(caption);
    c.tooltip = txt(tooltip);
    return c;
}

Control optionGroup(const char* name, std::vector<Member> members)
{
    Control c = control(name, CT::OptionGroup);
    c.members = std::move(members);
    return c;
}

Control checkGroup(const char* name, std::vector<Member> members)
{
    // Same shape as optionGroup but typed CheckGroup, which GroupView::checked reads as a bit mask
    // over the members' indexes rather than as one chosen member.
    Control c = control(name, CT::CheckGroup);
    c.members = std::move(members);
    return c;
}

Control combo(const char* name, std::vector<Entry> entries, const char* tooltip = "")
{
    // Combos get entries rather than members (unless array adds some) and no caption; only the
    // tooltip is taken.
    Control c = control(name, CT::ComboBox, "", tooltip);
    c.entries = std::move(entries);
    return c;
}

Control listBox(const char* name, std::vector<Entry> entries)
{
    Control c = control(name, CT::ListBox);
    c.entries = std::move(entries);
    return c;
}

Control slider(const char* name, int minimum, int maximum, int smallStep, int largeStep, int tick)
{
    // The limits are inclusive and feed sliderWords' range test: with 0..63, a stored 64 reads as
    // out of range. The step and tick values are stored as given.
    Control c = control(name, CT::Slider);
    c.minimum = minimum;
    c.maximum = maximum;
    c.smallStep = smallStep;
    c.largeStep = largeStep;
    c.tickInterval = tick;
    return c;
}

Control label(const char* name, const char* caption, const char* tooltip = "")
{
    return control(name, CT::Label, caption, tooltip);
}

Control checkBox(const char* name, const char* caption, const char* tooltip = "")
{
    return control(name, CT::CheckBox, caption, tooltip);
}

Control subFrame(const char* name, const char* title, const char* tooltip = "")
{
    return control(name, CT::SubFrame, title, tooltip);
}

// A text box with its initial text.
Control textBox(const char* name, const char* initial, int maxLength, const char* tooltip = "")
{
    // The initial text goes into caption, the same field a label uses for its text; maxLength is
    // stored unchanged.
    Control c = control(name, CT::TextBox, initial, tooltip);
    c.maxLength = maxLength;
    return c;
}

// The port and program-number boxes take one digit more than 65535 has, so that a number
// above the limit is typed and refused with its message rather than cut off silently.
constexpr int kTwoByteBoxLength = 6;

// An array of labels, text boxes or combos with these members.
Control array(Control c, std::vector<Member> members)
{
    // count must be read before the move, since members is left in a valid but unspecified state
    // afterwards.
    c.count = static_cast<int>(members.size());
    c.members = std::move(members);
    return c;
}

Control inside(Control c, const char* parent)
{
    // parent holds a sub-frame's name, e.g. optIRSpkr inside fraIRSpkr; nothing here checks that
    // the named frame exists.
    c.parent = txt(parent);
    return c;
}

std::vector<Entry> numbers(int first, int last)
{
    // Inclusive at both ends, with each entry's text being its number and its data the number
    // itself. numbers(1, 7) gives seven entries, numbers(255, 255) gives one, and a first above
    // last gives none.
    std::vector<Entry> out;
    for (int i = first; i <= last; ++i)
        out.push_back({QString::number(i), i});
    return out;
}

// Entries whose data is their position.
std::vector<Entry> positions(std::initializer_list<const char*> texts)
{
    // positions({"UDP", "RTP"}) gives UDP at data 0 and RTP at data 1, so a stored value is the
    // entry's position in the list.
    std::vector<Entry> out;
    int i = 0;
    for (const char* t : texts)
        out.push_back({txt(t), i++});
    return out;
}

std::vector<Entry> operator+(std::vector<Entry> a, const std::vector<Entry>& b)
{
    // The left operand is taken by value and extended, so chains append left to right. {"Off", 0}
    // + numbers(1, 7) gives eight entries with data 0..7.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The four octet boxes of an address, each with its own tooltip.
Control octets(const char* name)
{
    // Three characters hold any octet up to 255; each box starts at "0" and carries its own
    // ordinal tooltip.
    Control c = textBox(name, "", 3);
    return array(c, {part(0, "0", "Enter 1st Octet (0 - 255)"), part(1, "0", "Enter 2nd Octet (0 - 255)"),
                     part(2, "0", "Enter 3rd Octet (0 - 255)"), part(3, "0", "Enter 4th Octet (0 - 255)")});
}

// The volume sliders 0..63 with their end labels and the displayed-volume label. Only the
// start volume's converted label explains itself by a tooltip.
std::vector<Control> volumeSlider(const char* sliderName, const char* prefix)
{
    const QString p = txt(prefix);
    // Labels are made with an empty name and then renamed to prefix plus suffix. Prefix lblStVol
    // gives lblStVolMin, lblStVolMax, lblStVolDisplayed and lblStVolConverted.
    auto lbl = [&](const char* suffix, const char* caption, const char* tooltip = "") {
        Control c = label("", caption, tooltip);
        c.name = p + txt(suffix);
        return c;
    };
    // The slider comes first, and #7 relies on this when it inserts its check box at position 1.
    // The 0 and 63 ends match the Min and Max label captions.
    return {slider(sliderName, 0, 63, 1, 5, 1), lbl("Min", "0"), lbl("Max", "63"),
            lbl("Displayed", "Displayed Volume Setting"),
            lbl("Converted", "",
                p == QLatin1String("lblStVol") ? "The value shown is the converted value that will be displayed" : "")};
}

// A panel volume slider 0..100.
Control panelSlider(const char* name) { return slider(name, 0, 100, 1, 5, 5); }

// Keeps items in the order they are added. That order becomes Menu_Items' order and decides which
// control wins a shared name in Find_Control.
struct Catalogue {
    std::vector<MenuItem> items;

    MenuItem& add(int number, const char* title, const char* indexText, Page page, Handler handler,
                  const char* boxName, const char* tooltip, std::vector<Control> controls)
    {
        MenuItem m;
        m.number = number;
        m.title = txt(title);
        // A null indexText means the index shows the title. A non-null empty text stays empty.
        m.indexText = indexText ? txt(indexText) : m.title;
        m.page = page;
        m.handler = handler;
        m.boxName = txt(boxName);
        m.tooltip = txt(tooltip);
        m.controls = std::move(controls);
        items.push_back(std::move(m));
        // The returned reference points into items and is invalidated by the next push_back, so
        // callers set extra fields (indexPage, frameItem, indexText) in the same statement.
        return items.back();
    }
    // An inert item: shown with its control, no BoxName in its row.
    MenuItem& inert(int number, const char* title, Page page, const char* tooltip, std::vector<Control> controls)
    {
        // Inert items get Handler::Inert, an empty boxName and an indexText equal to the title.
        return add(number, title, nullptr, page, Handler::Inert, "", tooltip, std::move(controls));
    }
};

// Passed as indexText to say the title is reused; being nullptr, it takes that branch in add.
constexpr const char* kSameAsTitle = nullptr;

// Items are added in rising number order. Numbers skipped in the sequence, such as 6, 18 or 19,
// have no item, so Find_Menu_Item returns nullptr for them.
std::vector<MenuItem> buildItems()
{
    Catalogue c;
    using H = Handler;
    using P = Page;

    // The combo lists Off at data 0 followed by 1..7, eight entries in all; for data 1..7 the text
    // is the number itself.
    c.add(1, "#1 Power Management", kSameAsTitle, P::User, H::Ci, "cboPM",
          "Set to Off to disable Power Management or set the time, in hours (1-7), for which there must be no "
          "activity from Remote or Front Panel controls before shutting OFF automatically.",
          {combo("cboPM", std::vector<Entry>{{txt("Off"), 0}} + numbers(1, 7)),
           label("lblPM", "Hours of Inactivity"), label("lblPMHrs", "Hrs")});
    // The captions keep inner runs of spaces: Plain_Caption only removes '&' marks and GroupView
    // trims only the ends, so "Instant-ON    (OFF w/o reboot)" keeps its spacing.
    c.add(2, "#2 AC ON", "#2 AC On", P::User, H::O, "optAC", "Determines TV AC ON state when AC is applied",
          {optionGroup("optAC",
                       {opt(0, "Standby/Normal",
                            "TV starts in Standby mode (OFF). TV switches between OFF/ON with Power key, On/Off "
                            "Timer and Sleep Timer."),
                        opt(1, "TV always ON",
                            "TV starts in ON mode (no Standby mode). TV ignores Power key, On/Off Timer or Sleep "
                            "Timer."),
                        opt(2, "Instant-ON  (OFF w/ reboot)",
                            "TV starts in Muted ON mode (ON, but with video/audio muted as if OFF). TV switches "
                            "between Muted ON/ON with Power key, On/Off Timer, and Sleep Timer. TV reboots to get "
                            "updates switching from ON to Muted ON and at Update Time (every 24hrs)."),
                        opt(3, "Instant-ON    (OFF w/o reboot)",
                            "TV starts in Muted ON mode (ON, but with video/audio muted as if OFF). TV switches "
                            "between Muted ON/ON with Power key, On/Off Timer, and Sleep Timer. TV reboots to get "
                            "updates only at Update Time (every 24hrs).")})});
    c.add(3, "#3 Tuning Band", kSameAsTitle, P::Tuning, H::O, "optBand", "Determines RF band used for tuning",
          {optionGroup("optBand", options({"Broadcast", "CATV", "HRC", "IRC"}))});
    // The numbers 136..999 are appended while loading when #103 is "Virtual".
    c.add(4, "#4 Start Channel", kSameAsTitle, P::Tuning, H::P, "cboStartChannel",
          "Sets the Physical/Major Channel number for TV to tune to at power ON",
          {combo("cboStartChannel",
                 std::vector<Entry>{{txt("Last Channel"), 255}, {txt("Aux Input"), 0}, {txt("IP Channel"), 253}} +
                     numbers(1, 135)),
           label("lblStartChannel", "Analog"), label("lblStartAux", "Set Aux in Item #46")});
    c.add(5, "#5 Channel Lock", kSameAsTitle, P::Tuning, H::O, "optChLock", "Determines if the channel can be changed",
          {optionGroup("optChLock", disabledEnabled())});
    {
        std::vector<Control> controls = volumeSlider("sldStartVol", "lblStVol");
        // The check box goes in at position 1, right after the slider and before its four labels.
        controls.insert(controls.begin() + 1, checkBox("chkStartVol", "Use Last Volume"));
        c.add(7, "#7 Start Volume", kSameAsTitle, P::Audio, H::P, "sldStartVol",
              "Sets the starting volume or defaults to using the last volume", controls);
    }
    c.add(8, "#8 Minimum Volume", kSameAsTitle, P::Audio, H::S, "sldMinVol", "Sets the minimum volume for the set",
          volumeSlider("sldMinVol", "lblMinVol"));
    c.add(9, "#9 Maximum Volume", kSameAsTitle, P::Audio, H::S, "sldMaxVol", "Sets the maximum volume for the set",
          volumeSlider("sldMaxVol", "lblMaxVol"));
    c.add(10, "#10 Mute Disable", kSameAsTitle, P::Audio, H::O, "optMuteDis", "Enables and disables the mute function",
          {optionGroup("optMuteDis", options({"Mute OK", "No Mute"}))});
    c.add(11, "#11 Key Defeat", kSameAsTitle, P::User, H::O, "optKeyDefeat",
          "Allows only the display panel's Menu and Navigation controls (keys) to locked (rendered non-functional)",
          {optionGroup("optKeyDefeat", disabledEnabled())});
    // Inert and without a BoxName, yet given a Hospital indexPage through the reference add
    // returns.
    c.inert(12, "#12 IR Banks", P::Hospital, "Controls the ability of the discrete IR codes to change the Banks",
            {optionGroup("optIRBank", disableEnable())})
        .indexPage = P::Hospital;
    c.add(13, "#13 Scan Mode", kSameAsTitle, P::Hospital, H::O, "optScanMode",
          "Allows TV to be turned ON/Off using Ch Up/Down keys", {optionGroup("optScanMode", disableEnable())});
    c.add(14, "#14 Start CH, Scan Mode", "#14 Start Chan in Scan Mode", P::Hospital, H::O, "optStChInSm",
          "When Scan Mode is Enabled the TV turns ON and tunes to the highest/lowest Ch or the Start Channel set in "
          "item #4",
          {optionGroup("optStChInSm", disableEnable())});
    c.add(15, "#15 Sleep Timer", kSameAsTitle, P::User, H::O, "optSleep",
          "Determines if the user can access the sleep timer", {optionGroup("optSleep", disabledEnabled())});
    c.add(16, "#16 On/Off Timer", "#16 On/Off Timers", P::User, H::O, "optOnOff",
          "Determines if the user can access the on/off timer", {optionGroup("optOnOff", disabledEnabled())});
    c.add(17, "#17 Alarm", kSameAsTitle, P::User, H::O, "optAlarm",
          "Determines if the user can access the alarm clock timer", {optionGroup("optAlarm", disabledEnabled())});
    // The bed combo's data are positions 0..8, one below the bed numbers 1..9 shown as its text.
    c.add(20, "#20 IR Control", "#20 IR Control Codes", P::User, H::P, "optIR",
          "Determines the IR code scheme to which the TV will respond",
          {optionGroup("optIR", options({"Pellin Hospital", "Multi-code 1", "Multi-code 2"})),
           label("lblIRmode", "IR Code Mode"), label("lblIRbed", "Bed Number"),
           // The bed list is rebuilt per IR mode; the value keeps the chosen position.
           combo("cboIRbed", positions({"1", "2", "3", "4", "5", "6", "7", "8", "9"})),
           subFrame("fraIRSpkr", "Speaker Selection", "Determine the speaker that will output the audio content"),
           inside(optionGroup("optIRSpkr", options({"TV Speaker", "Pillow Speaker"})), "fraIRSpkr")});
    c.add(21, "#21 V- Chip", "#21 V-Chip", P::User, H::O, "optVchip",
          "Determines if the user can access the V-Chip controls", {optionGroup("optVchip", disabledEnabled())});
    c.add(22, "#22 V-Chip Hours", kSameAsTitle, P::User, H::Cn, "cboMaxHours",
          "Determines the maximum number of hours available to set in Parental Control (V-chip) settings of TV Menu "
          "before the settings will reset",
          {combo("cboMaxHours", numbers(0, 99)), label("lblMaxHrs", "Maximum Blocking"), label("lblVHrs", "Hrs")});
    c.add(23, "#23 Closed Caption", kSameAsTitle, P::User, H::O, "optCC",
          "With \"Locked\" chosen the TV keeps its closed caption mode when it is switched off and on again",
          {optionGroup("optCC", options({"Normal", "Locked"}))});
    c.inert(25, "#25 Function Preview", P::Hospital,
            "Determines if Channel Preview Menu can be accessed by Channel Preview remote key",
            {optionGroup("optFunction", disableEnable())})
        .indexPage = P::Hospital;
    // #27 has an empty item tooltip; each of its three options carries its own.
    c.add(27, "#27 Hospital Mode", kSameAsTitle, P::Hospital, H::P, "optHosp", "",
          {optionGroup("optHosp",
                       {opt(0, "Disabled - use Item 20",
                            "Disables Hospital mode, TV acts as a consumer set with a single channel bank"),
                        opt(1, "Bed #1",
                            "Enables Hospital mode and allows TV to respond to Pellin Bed 1 IR code scheme, TV acts "
                            "as a Hospital set with 4 channel banks"),
                        opt(2, "Bed #2",
                            "Enables Hospital mode and allows TV to respond to Pellin Bed 2 IR code scheme, TV acts "
                            "as a Hospital set with 4 channel banks")}),
           label("lblPellinIRcodes", "Pellin IR Remote Codes"),
           subFrame("fraPillowSpkVolt", "Pillow Speaker Voltage", "Determines the voltage supplied to the Pillow Speaker"),
           inside(listBox("lstPillowSpkVolt", positions({"+(pos) 12v Pellin", "+(pos) 5v Philips", "--(neg) 5v RCA"})),
                  "fraPillowSpkVolt"),
           subFrame("fraHospSpkr", "Speaker Selection", "Determine the speaker(s) that will output the audio content"),
           inside(optionGroup("optHospSpkr", options({"Pillow Speaker", "TV Speaker", "Both Pillow && TV"})),
                  "fraHospSpkr")});
    c.add(28, "#28 Channel Override", kSameAsTitle, P::Tuning, H::O, "optChOverride",
          "Limits direct access tuning to the favorite channel list", {optionGroup("optChOverride", disabledEnabled())});

    // The MPI I/O page: no tab shows it; its items are shown but never loaded or stored.
    c.inert(29, "#29 Old OCV", P::MpiIo, "", {optionGroup("optOCV", disabledEnabled())});
    c.inert(30, "#30 OCV Ack Mask", P::MpiIo, "", {optionGroup("optOCVACK", disabledEnabled())});
    // These ranges, 20..169 here and 186..227 for #32, are the bounds sliderWords would test
    // against.
    c.inert(31, "#31 MPI Poll Rate", P::MpiIo, "", {slider("sldPoll", 20, 169, 1, 10, 10)});
    c.inert(32, "#32 MPI Timing", P::MpiIo, "", {slider("sldMPITime", 186, 227, 1, 5, 5)});

    // Each lambda builds a fresh vector per call, so every group owns its members. The two differ
    // only in member 1's caption.
    const auto threeWay = [] { return options({"Disabled", "Enabled - DTV/Auto", "Enabled - PC"}); };
    const auto withPc = [] { return options({"Disabled", "Enabled", "Enabled - PC"}); };
    c.add(34, "#34 AV2/CAM Port", "#34 CAM Port", P::AuxInputs, H::O, "optCamPort",
          "Determines the operation of AV2 composite video input", {optionGroup("optCamPort", disabledEnabled())});
    c.add(35, "#35 DVI/HDMI 1", kSameAsTitle, P::AuxInputs, H::P, "optCOMPPort",
          "Determines the operation of DVI/HDMI 1 input",
          {optionGroup("optCOMPPort", threeWay()),
           subFrame("fraHPDHDMI1", "Hot Plug Detect (HPD)",
                    "Check the box to disable Hot Plug Detect (HPD) in TV Standby Mode"),
           inside(checkBox("chkHPDHDMI1", "Disabled in TV Standby Mode Only"), "fraHPDHDMI1")});
    c.add(36, "#36 Front S-Video", "#36 HDMI 2", P::AuxInputs, H::O, "optFrntSVideo",
          "Determines the operation of this input", {optionGroup("optFrntSVideo", withPc())});
    c.add(37, "#37 HDMI 4", kSameAsTitle, P::AuxInputs, H::O, "optHDMI4", "Determines the operation of this input",
          {optionGroup("optHDMI4", withPc())});
    c.add(38, "#38 Component 1", kSameAsTitle, P::AuxInputs, H::O, "optComp1", "Determines the operation of Component 1 ",
          {optionGroup("optComp1", disabledEnabled())});
    c.add(39, "#39 AV1 Rear Aux", kSameAsTitle, P::AuxInputs, H::O, "optRearAux",
          "Determines the operation of AV1 composite video input", {optionGroup("optRearAux", disabledEnabled())});
    c.add(40, "#40 Auto CAM Port", kSameAsTitle, P::AuxInputs, H::P, "optAutoCAM",
          "Determines the operation of Auto Detection of a connection to the AV2/CAM port",
          {optionGroup("optAutoCAM",
                       {opt(0, "Disabled"), opt(1, "Enabled", "Enables the CAMERA port to perform automatic switching")})});
    c.add(41, "#41 DORIVA", "#41 DORIVA (HDMI)", P::AuxInputs, H::O, "optDORIVA",
          "Determines the availablilty of DORIVA for HDMI inputs and the DORIVA Menu selections",
          {optionGroup("optDORIVA", options({"Disabled", "Enabled - No Menu", "Enabled - Menu, No Speaker Selection",
                                             "Enabled - Full Menu"}))});
    {
        // The ninth box has index 8, beyond bits 0..7. Its value becomes 255, the mask with all
        // eight bits set, and GroupView::checked counts it as checked only when the whole value
        // equals 255.
        Member all = bit(8, "All Inputs", "When checked sets all available inputs to be auto sensing");
        all.value = 255;
        // A stored 5 has bits 0 and 2 set and so checks AV 1 and Component 1; a stored 255 checks
        // all eight boxes and All Inputs.
        c.add(42, "#42 Auto Input Sensing", kSameAsTitle, P::AuxInputs, H::P, "chkAutoInputs",
              "Determines auto sensing operation of available inputs; check All for all inputs or select "
              "individually inputs ",
              {checkGroup("chkAutoInputs", {bit(0, "AV 1"), bit(1, "AV 2"), bit(2, "Component 1"), bit(3, "HDMI 4"),
                                            bit(4, "RGB 1"), bit(5, "HDMI 3"), bit(6, "HDMI 1"), bit(7, "HDMI 2"),
                                            all}),
               label("lblAIS", "Set Inputs Independently")});
    }
    // The last member's index is 255 rather than 9, so memberOf(control, 255) finds Last Aux and
    // memberOf(control, 9) finds nothing.
    c.add(46, "#46 Starting Aux Source", kSameAsTitle, P::Tuning, H::O, "optStAuxSrce",
          "Determines which source is used if the Aux channel is designated as the start channel",
          {optionGroup("optStAuxSrce", {opt(0, "Input 0"), opt(1, "AV 1"), opt(2, "AV 2"), opt(3, "HDMI 1"),
                                        opt(4, "RGB 1"), opt(5, "HDMI 2"), opt(6, "Component 1"), opt(7, "RGB 2"),
                                        opt(8, "Input 8"), opt(255, "Last Aux")})});
    c.inert(47, "#47 Aux Status", P::MpiIo, "", {optionGroup("optAuxStatus", disabledEnabled())});
    c.add(49, "#49 Disable Audio Menu", kSameAsTitle, P::Audio, H::P, "cboDisAudioMenu",
          "Determines Audio Menu availability and the default Audio mode",
          {combo("cboDisAudioMenu", positions({"TV Speaker", "Ext Speaker (Opt/HDMI)", "VONTI Tonavo (Optical)",
                                               "VONTI Tonavo (Wireless)", "TV+ Ext Speaker (Optical)"})),
           checkBox("chkDisAudioMenu", "Disable Menu"), label("lblDisAudioMenu", "Default Audio Mode")});
    // Unlike the disabledEnabled groups, #53 stores 0 for Enabled and 1 for Disabled.
    c.inert(53, "#53 Channel/Time Display", P::MpiIo, "", {optionGroup("optCTDisplay", options({"Enabled", "Disabled"}))});
    c.inert(69, "#69 Channel/Time Color", P::MpiIo, "", {optionGroup("optCTColor", disabledEnabled())});
    {
        // Each call returns a fresh eight-entry list with data 0..7; #70 and #71 share the
        // captions but not the vector.
        const auto colours = [] {
            return positions({"Blue", "Green", "Red", "Transparent Background Off/On", "Reserved (undefined)",
                              "Reserved (undefined)", "Reserved (undefined)", "Reserved (undefined)"});
        };
        c.inert(70, "#70 CH/T Foreground Color", P::MpiIo, "", {listBox("lstCTFColor", colours())});
        c.inert(71, "#71 CH/T Background Color", P::MpiIo, "", {listBox("lstCTBcolor", colours())});
    }
    c.add(73, "#73 Channel N/A", kSameAsTitle, P::Tuning, H::O, "optChNA",
          "Determines if the TV shows its \"Channel Not Available\" message", {optionGroup("optChNA", disabledEnabled())});
    // Only indexes 2 and 3 exist, so memberOf for 0 or 1 returns nullptr and GroupView::option
    // falls back to noOption.
    c.inert(75, "#75 MPI Revert", P::MpiIo, "", {optionGroup("optRevert", {opt(2, "Disabled"), opt(3, "Enabled")})})
        .indexPage = P::MpiIo;
    // Data run 0..11 by position, with Disabled at 0 and the timed entries from 1 ("2.0 seconds")
    // up.
    c.add(77, "#77 Quick Shutoff", kSameAsTitle, P::Hospital, H::Ld, "lstQuick",
          "Allows TV to be turned OFF by pressing and holding the Ch Up/Down key on analog pillow speaker for "
          "designated time set",
          {listBox("lstQuick", positions({"Disabled", "2.0 seconds", "2.5 seconds", "3.0 seconds", "3.5 seconds",
                                          "4.0 seconds", "4.5 seconds", "5.0 seconds", "5.5 seconds", "6.0 seconds",
                                          "6.5 seconds", "7.0 seconds"}))});
    c.inert(82, "#82 Checksum", P::MpiIo, "", {optionGroup("optChecksum", disabledEnabled())});
    c.inert(83, "#83 Handshake Time ", P::MpiIo, "",
            {listBox("lstMPIHSTime", positions({"50 ms", "100 ms", "150 ms", "200 ms", "250 ms", "300 ms"}))});
    c.add(84, "#84 V-Chip Permanent", kSameAsTitle, P::User, H::O, "optVchipPerm",
          "Determines if the V-Chip controls are reset or permanent", {optionGroup("optVchipPerm", disabledEnabled())});
    {
        // Data 0..50 count tenths of a second: i = 25 gives "2.5 seconds" with data 25, 51 entries
        // in all.
        std::vector<Entry> tenths;
        for (int i = 0; i <= 50; ++i)
            tenths.push_back({QString::number(i / 10.0, 'f', 1) + txt(" seconds"), i});
        c.add(86, "#86 Video Mute Time", kSameAsTitle, P::Video, H::Ci, "cboVideoMuteTime",
              "Use to extend the normal video mute time during channel change", {combo("cboVideoMuteTime", tenths)});
    }
    c.add(87, "#87 RGB 1", kSameAsTitle, P::AuxInputs, H::P, "optRearRGB", "Determines the operation of RGB 1 input",
          {optionGroup("optRearRGB", threeWay()),
           subFrame("fraRGBAutoAdj", "Display Auto Adjust",
                    "Auto Adjust Display for RGB signal format everytime if Not checked"),
           inside(checkBox("chkRGBAutoAdj", "Once After AC Cycle"), "fraRGBAutoAdj")});
    c.add(88, "#88 Noise Mute", kSameAsTitle, P::Audio, H::O, "optNoiseMute",
          "Determines if the audio is muted when no signal is present on an analog channel",
          {optionGroup("optNoiseMute", disabledEnabled())});
    c.add(90, "#90 Key Lock", kSameAsTitle, P::User, H::O, "optKeyLock",
          "Allows all the display panel's controls (keys) to be locked (rendered non-functional)",
          {optionGroup("optKeyLock", disabledEnabled())});
    c.add(91, "#91 Component 2", kSameAsTitle, P::AuxInputs, H::O, "optComp2", "Determines the operation of this input",
          {optionGroup("optComp2", withPc())});
    c.add(92, "#92 RGB 2 ", "#92 RGB 2", P::AuxInputs, H::O, "optRGB2", "Determines the operation of this input",
          {optionGroup("optRGB2", threeWay())});
    c.add(93, "#93 Remote Jack Pack", kSameAsTitle, P::AuxInputs, H::P, "optRJP",
          "Determines the operation of the Remote Jack Pack interface port",
          {optionGroup("optRJP",
                       {opt(0, "Disabled", "Disables RJP operation"),
                        opt(1, "Enabled",
                            "Enables RJP operation for HDMI mode... HDMI audio has priority over last TV audio source"),
                        opt(2, "DVI Mode",
                            "Enables RJP operation for DVI mode... HDMI audio is ignored, last TV audio source has "
                            "priority")}),
           subFrame("fraRJPScaler", "Reduced Cable Bundle",
                    "Check the box when a \"Reduced Cable Bundle\" RJP scaler model is installed"),
           inside(checkBox("chkRJPScaler", "Scalar type"), "fraRJPScaler")});
    c.add(94, "#94 SAP Menu", kSameAsTitle, P::Audio, H::O, "optSAP", "Allows User access to the SAP feature",
          {optionGroup("optSAP", disabledEnabled())});
    c.add(96, "#96 Default Aspect Ratio", kSameAsTitle, P::Video, H::Ld, "lstAspRatio",
          "Selects the default Aspect Ratio to be used at power up",
          {listBox("lstAspRatio", positions({"Set By Program", "4:3", "16:9", "Just Scan", "Zoom 1", "Zoom 2"}))});
    {
        // One string per group serves both as a label caption and as members' group name, so
        // GroupView's suffix repeats lblSpkOut's or lblLineOut's text.
        const char* spk = "Speaker Output";
        const char* line = "Line Output";
        // Members 8 and 10 share the caption "Control w/ Volume"; only their group suffix tells
        // them apart in the words.
        c.add(97, "#97 Audio Output", kSameAsTitle, P::Audio, H::O, "optAudioOut",
              "Determines the type of output from external analog audio port",
              {optionGroup("optAudioOut",
                           {opt(0, "Disabled"), under(opt(1, "Fixed 0.01 Watts"), spk),
                            under(opt(2, "Fixed 0.03 Watts"), spk), under(opt(3, "Fixed 0.05 Watts"), spk),
                            under(opt(4, "Fixed 0.10 Watts"), spk), under(opt(5, "Fixed 0.20 Watts"), spk),
                            under(opt(6, "Fixed 0.50 Watts"), spk), under(opt(7, "Fixed 1.00 Watt"), spk),
                            under(opt(8, "Control w/ Volume"), spk), under(opt(9, "Fixed Line Level"), line),
                            under(opt(10, "Control w/ Volume"), line)}),
               label("lblSpkOut", spk), label("lblLineOut", line)});
    }
    c.add(98, "#98 Vantix", kSameAsTitle, P::Vantix, H::O, "optVantix",
          "Determines the availability of the Vantix feature and the software language of Vantix Application that "
          "will come from Vantix Server",
          {optionGroup("optVantix", options({"Disabled", "Flash", "GEM", "HTML"}))});
    // Backlight_Entries(0, 255) is not chassis 42 with version 12, so this combo gets the long
    // list of 202 entries, None followed by 0..200.
    c.add(99, "#99 Back Lighting", kSameAsTitle, P::User, H::P, "cboBacklight", "Sets the backlight power level",
          {combo("cboBacklight", Backlight_Entries(0, 255)),
           optionGroup("optBacklight",
                       {optValue(0, "Auto Static", 201), optValue(1, "Auto Dynamic", 202), optValue(2, "User Set", 255)}),
           label("lblBacklight", "Manual Setting")});
    c.add(100, "#100 Video Interface", "#100 Panel Video Interace", P::StbIo, H::O, "optVideoInterface",
          "Determines which source is used for the panel video interface",
          {optionGroup("optVideoInterface", options({"Composite", "Component", "RGB", "DVI", "HDMI 2", "HDMI 3"}))});
    c.add(101, "#101 IR Feedback", kSameAsTitle, P::User, H::B, "chkIRFeedback", "",
          {checkGroup("chkIRFeedback",
                      {bit(0, "Disabled",
                           "Determines if feedback is provided when IR is decoded (typically by blinking front LED)"),
                       // The label heads the second box: both boxes are captioned "Disabled".
                       under(bit(1, "Disabled",
                                 "Determines if the Bluetooth feature is available (typically used for Glidewand Remote)"),
                             "Glidewand Remote")}),
           label("lblBluetooth", "Glidewand Remote")});
    // indexText is cleared through the returned reference, so #102 ends with an empty index text
    // rather than its title.
    c.inert(102, "#102 ATSC Tuning Band", P::Tuning, "Specifies the ATSC tuning band",
            {optionGroup("optATSCBand", options({"Broadcast", "CATV", "HRC", "IRC", "Same as NTSC"}))})
        .indexText.clear();
    c.add(103, "#103 ATSC Mode", kSameAsTitle, P::Tuning, H::P, "optATSCMode", "Specifies the ATSC tuning mode",
          {optionGroup("optATSCMode", options({"Virtual", "Physical"}))});
    // The combo holds 1000 entries, 0..999, each with data equal to its number.
    c.add(104, "#104 Start Ch Minor ", "#104 ATSC Start Minor", P::Tuning, H::P, "cboATSCMinor",
          "For Analog channels, set to 0. For Digital channels, set to the Minor Channel number associated with "
          "Major Channel number that was set in Item #4 to be tuned at power ON.",
          {combo("cboATSCMinor", numbers(0, 999)), label("lblStartMinor", "Digital Minor")});
    c.add(105, "#105 Output Format", "#105 Video Out Format", P::StbIo, H::O, "optFormat",
          "Determines the video output format of the STB",
          {optionGroup("optFormat", options({"1080i", "720p", "480p", "480i", "1080p", "1366 x 768", "2160p"}))});
    c.add(106, "#106 Aspect Ratio Lock", kSameAsTitle, P::Video, H::O, "optAspLock",
          "Determines if the Aspect Ratio is locked from user selection",
          {optionGroup("optAspLock", options({"Default Ratio at power up ", "Retain Ratio at power up "}))});
    c.add(107, "#107 Banner Mode", kSameAsTitle, P::Tuning, H::O, "optBanner",
          "Determines the size of the Banner shown during channel change",
          {optionGroup("optBanner", options({"Small", "Full"}))});
    c.add(108, "#108 Panel Comm", kSameAsTitle, P::StbIo, H::O, "optPComm", "Determines the communications speed",
          {optionGroup("optPComm", options({"1200", "2400", "9600", "115200", "IR Blaster"}))});
    c.add(109, "#109 Panel Handshake", kSameAsTitle, P::StbIo, H::O, "optPHandshake",
          "Determines if communications includes handshaking",
          {optionGroup("optPHandshake", options({"No Handshake", "Handshake"}))});
    c.add(110, "#110 Panel Delay", kSameAsTitle, P::StbIo, H::Cn, "cboPDelay", "Panel Start up delay",
          {combo("cboPDelay", numbers(0, 15))});
    c.add(111, "#111 Panel Preset Volume", kSameAsTitle, P::StbIo, H::S, "sldPpreVol",
          "Determines the value to preset panel volume level ", {panelSlider("sldPpreVol")});
    c.add(112, "#112 Panel Start Volume", kSameAsTitle, P::StbIo, H::S, "sldPStartVol",
          "Determines the starting volume or defaults to using the last volume if left at zero",
          {panelSlider("sldPStartVol")});
    {
        // password is set on the copy before it goes into the control list; the box has no initial
        // text and a three-character limit.
        Control code = textBox("txtJXQDisable", "", 3);
        code.password = true;
        c.add(113, "#113 Panel Type", kSameAsTitle, P::StbIo, H::P, "optPanelType",
              "Determines the communicatons protocol between the panel and STB",
              {optionGroup("optPanelType", options({"Type 0", "Type 1", "Type 2", "Type 3", "Type 4"})),
               checkBox("chkJXQDisable", "JXQ Disable"), code});
    }
    c.add(114, "#114 Panel Minimum Volume", "#114 Panel Min Volume", P::StbIo, H::S, "sldPMinVol",
          "Determines the minimum volume for the panel", {panelSlider("sldPMinVol")});
    c.add(115, "#115 Panel Maximum Volume", "#115 Panel Max Volume", P::StbIo, H::S, "sldPMaxVol",
          "Determines the maximum volume for the panel", {panelSlider("sldPMaxVol")});
    c.add(116, "#116 Video Mute", kSameAsTitle, P::Video, H::O, "optVideoMute",
          "Determines if the video is muted (blanked) when no signal is present on an analog channel",
          {optionGroup("optVideoMute", options({"Normal", "Blank screen "}))});
    // Box 0 stands for bit value 1 and box 1 for bit value 2, so a stored 3 checks both.
    c.add(118, "#118 Power Savings", "#118 Power Saving", P::User, H::B, "chkPwrSave", "",
          {checkGroup("chkPwrSave",
                      {bit(0, "MPI Slot", "Reduces the power available to the MPI card slot in TV Standby mode"),
                       bit(1, "Embedded b-LAN", "Turns OFF Embedded b-LAN in TV Standby mode")}),
           label("lblPwrSave", "TV Standby Mode Only")});
    // Two entries share data 253. A search by data such as entryWithData stops at the first and
    // reads "IP Address", while a search by text tells the two apart.
    c.add(119, "#119 Data Channel", kSameAsTitle, P::Vantix, H::P, "cboDataChannel",
          "Set the Data Channel to match that of the Vantix Server to receive E-Z Installation and/or the Vantix "
          "Application and EPG data",
          {combo("cboDataChannel", std::vector<Entry>{{txt("Disabled"), 0},
                                                      {txt("Auto Search"), 255},
                                                      {txt("IP Address"), 253},
                                                      {txt("IP Domain Name"), 253}} +
                                       numbers(1, 135))});
    // The slider's 1..255 leaves 0 to the check box, and sliderWords reads #120 at 0 as
    // chkPsdoPwrOff's caption before it tests the range.
    c.add(120, "#120 Pseudo Power Off", kSameAsTitle, P::User, H::P, "sldPsdoPwrOff",
          "Determines the power off delay time in seconds (Max is 4 min 15sec)",
          {slider("sldPsdoPwrOff", 1, 255, 1, 20, 20), checkBox("chkPsdoPwrOff", "Disabled")});
    // #121 and #122 share one frame: the hour and its label, the colon, then #122's minute.
    c.add(121, "Vantix RF Wake for Update", "#121- #122 Vantix RF Wake ", P::Vantix, H::P, "cboRFWakeHr",
          "Set the time at which the TV wakes to check for updates from the Vantix server",
          {combo("cboRFWakeHr", std::vector<Entry>{{txt("OFF"), 128}} + numbers(0, 23),
                 "Set the hour at which the TV wakes: \"OFF\" does not wake it, 0 is midnight and 12 is noon"),
           label("lblRFWakeHr", "#121 Hour"), label("lblWakeColon", ":")});
    // #122 has an empty title and gets frameItem 121 through the returned reference. Its minute
    // list is 0..59 plus one 255 entry, 61 in all.
    c.add(122, "", "#122 Vantix RF Wake (Minute)", P::Vantix, H::Cn, "cboRFWakeMin", "",
          {combo("cboRFWakeMin", numbers(0, 59) + numbers(255, 255),
                 "Set the minute within the hour at which the TV wakes"),
           label("lblRFWakeMin", "#122 Min")})
        .frameItem = 121;
    // Menu_Items keeps this result in a static, which is what Find_Menu_Item and Find_Control
    // later point into.
    return c.items;
}

// A single entry with empty text and data kNoValue, placed first in the Wi-Fi zone and security
// combos.
std::vector<Entry> placeholder() { return {{QString(), kNoValue}}; }

std::vector<BonusFrame> buildBonusFrames()
{
    std::vector<BonusFrame> frames;
    // Frames are appended in call order, which is the order Find_Bonus_Frame searches.
    auto add = [&](int frame, const char* title, const char* indexText, Page page, std::vector<Control> controls) {
        BonusFrame f;
        f.frame = frame;
        f.title = txt(title);
        f.indexText = txt(indexText);
        f.page = page;
        f.controls = std::move(controls);
        frames.push_back(std::move(f));
    };
    // Each call returns new Disabled/Update/Power ON members 0..2, so each wake group owns its own
    // vector.
    const auto wakeOptions = [] { return options({"Disabled", "Update", "Power ON"}); };
    // The offsets are shown ten times their position; the range labels read the shown ends.
    const auto offset = [](const char* sliderName, const char* rangeName) {
        // The slider runs -50..50 with a tick every 10; the range label array has members 0..2 for
        // its left, middle and right ends.
        return std::vector<Control>{slider(sliderName, -50, 50, 1, 5, 10),
                                    array(label(rangeName, ""), {part(0, "-500"), part(1, "0"), part(2, "500")})};
    };
    // dots("lblVantixIPdot", nullptr, 3) gives members 0..2, each "."; dots("lblSourceAddr",
    // "Source Address", 4) gives the caption at 0 and dots at 1..3.
    const auto dots = [](const char* name, const char* first, int count) {
        std::vector<Member> m;
        if (first)
            m.push_back(part(0, first));
        // Indexes follow the vector's size, so they stay contiguous whether or not a first caption
        // was pushed.
        while (static_cast<int>(m.size()) < count)
            m.push_back(part(static_cast<int>(m.size()), "."));
        return array(label(name, ""), m);
    };

    // The wake-up frame's option is the low nibble, the magic packet's the high nibble.
    add(1, "Wake On LAN", "Wake On LAN", Page::Lan,
        {subFrame("fraWakeFrame", "Wake-Up Frame"), inside(optionGroup("optWakeFrame", wakeOptions()), "fraWakeFrame"),
         subFrame("fraMagicPacket", "Magic Packet"),
         inside(optionGroup("optMagicPacket", wakeOptions()), "fraMagicPacket")});
    add(2, "Audio PTS Offset", "Audio PTS Offset", Page::Lan, offset("sldAudioOffset", "lblAudRange"));
    add(3, "Video PTS Offset", "Video PTS Offset", Page::Lan, offset("sldVideoOffset", "lblVidRange"));
    add(4, "PCR Offset", "PCR Offset", Page::Lan, offset("sldPCROffset", "lblPCRRange"));
    // The three dots sit between the four octet boxes of the address.
    add(6, "Vantix IP Address", "Vantix IP Address", Page::Vantix,
        {octets("txtVantixIPaddr"), dots("lblVantixIPdot", nullptr, 3)});
    add(7, "Vantix Port #", "Vantix Port #", Page::Vantix,
        {textBox("txtVantixPortNum", "0", kTwoByteBoxLength, "Enter the IP port number (0 - 65535)")});
    // The seven-member label array heads the address, port, program number and type; the IGMPv3
    // sub-frame repeats the octets and dots for a source address.
    add(8, "Start IP Channel", "Start IP Channel", Page::Tuning,
        {octets("txtSTIPaddr"), textBox("txtSTPortAddr", "0", kTwoByteBoxLength, "Enter the Port Address (0 - 65535)"),
         textBox("txtSTProgNum", "1", kTwoByteBoxLength, "Enter the Program Number of the content in the Transport Stream (0 - 65535)"),
         combo("cboSTIPType", positions({"UDP", "RTP"}), "Select the IP Broadcast type"),
         array(label("lblSTIPChannel", ""), {part(0, "Multicast IP Address"), part(1, "."), part(2, "."), part(3, "."),
                                             part(4, "Port"), part(5, "Program Number"), part(6, "IP Type")}),
         subFrame("fraIGMPv3", "IGMPv3"), inside(octets("txtSrcSTIPaddr"), "fraIGMPv3"),
         inside(dots("lblSourceAddr", "Source Address", 4), "fraIGMPv3")});
    // Only indexes 2 and 3 exist and each stores its own index, so a stored 2 reads IGMPv2 and a
    // stored 3 reads IGMPv3.
    add(9, "IGMP Version", "IGMP Version", Page::Lan, {optionGroup("optIGMPver", {opt(2, "IGMPv2"), opt(3, "IGMPv3")})});
    {
        const std::vector<Member> shares = {
            part(0, "Mediora", "Enable Mediora to allow guests to access data on networked DLNA certified devices."),
            part(1, "Wi-Fi Castara",
                 "Enable Wi-Fi Castara to allow guests to display images and video via Wi-Fi connection between TV "
                 "and devices running VONTI Mediora App."),
            part(2, "DMR",
                 "Enable DMR (Digital Media Renderer) to allow TV to display content from a DMS (Digital Media "
                 "Server)."),
            part(3, "Ovaro",
                 "Enable Ovaro to allow QR code to be displayed on TV screen to make pairing of TV and device simple"),
            part(4, "Bluetooth Tonavo",
                 "Enable Bluetooth wireless connection so the audio from a mobile device may be heard from the TV's "
                 "speakers."),
        };
        // Combo i stands for bit i of the value; it carries its label's tooltip.
        std::vector<Member> combos = shares;
        // Only captions are cleared, so combo i keeps share i's index and tooltip while the label
        // array keeps the caption.
        for (Member& m : combos)
            m.caption.clear();
        add(10, "Media Share", "Media Share", Page::Lan,
            {array(combo("cboMediaShare", positions({"Disabled", "Enabled"})), combos),
             array(label("lblMediaShare", ""), shares)});
    }
    {
        // A check list built with no members or entries here.
        Control apps = control("lstPreloadApps", CT::CheckList);
        add(11, "Pre-loaded Apps", "Pre-loaded IP Apps", Page::Lan, {apps});
    }
    add(12, "Wake On Wi-Fi", "Wake On Wi-Fi", Page::Lan,
        {subFrame("fraWiFiMagicPacket", "Magic Packet"),
         inside(optionGroup("optWiFiMagicPacket", wakeOptions()), "fraWiFiMagicPacket")});
    add(13, "Vantix IP Domain Name", "Vantix Domain Name", Page::Vantix,
        {textBox("txtVantixDomainName", "Type_DNS_Entry", 0)});
    return frames;
}

BonusFrame buildWiFiZonesFrame()
{
    BonusFrame f;
    // Frame 0 is kept out of Bonus_Frames, so Find_Bonus_Frame(0) returns nullptr; this frame is
    // reached through WiFi_Zones_Frame instead.
    f.frame = 0;
    f.title = txt("Wi-Fi Zones (Wireless AP Networks)");
    f.indexText = txt("Wi-Fi Zones");
    f.page = Page::Lan;
    f.tooltip = txt("Use to designate the Access Point to be used by a TV based on the TV's Wi-Fi Zone setting");
    Control list = control("lvwWiFiList", CT::ListView);
    list.columns = {txt("Zone"), txt("SSID"), txt("Security Type"), txt("Security Key")};
    // cboWiFiZone holds the placeholder then zones 1..100 (101 entries); cboSecType holds the
    // placeholder then seven security types at data 0..6.
    f.controls = {
        list,
        label("lblWiFiZone", "Wi-Fi Zone"),
        combo("cboWiFiZone", placeholder() + numbers(1, 100)),
        label("lblSSID", "SSID"),
        textBox("txtSSID", "", 0),
        label("lblSecType", "Security Type"),
        combo("cboSecType", placeholder() + positions({"None", "WEP", "WPA-PSK(AES)", "WPA-PSK(TKIP)", "WPA2-PSK(AES)",
                                                       "WPA2-PSK(TKIP)", "WPA Auto Detect"})),
        label("lblSecKey", "Security Key"),
        textBox("txtSecKey", "", 0),
        label("lblZones", "Wi-Fi Zones:"),
        label("lblZoneCnt", "00"),
    };
    return f;
}

} // namespace

QString Page_Caption(Page page)
{
    // The texts are indexed by the enum's underlying value with no range check, so page must
    // convert to a value below kPageCount.
    static const std::array<const char*, kPageCount> captions = {
        "Index", "User", "Tuning", "Audio", "Aux Inputs", "STB I/O", "Video", "Hospital", "Vantix", "LAN", "MPI I/O"};
    return QString::fromUtf8(captions[static_cast<std::size_t>(page)]);
}

const std::vector<Entry>& Backlight_Entries(int chassisId, int nvramVersion)
{
    // Both lists are built on first call and live for the rest of the program. shortList holds
    // 0..4 (5 entries); longList holds None at kNoValue then 0..200 (202 entries). Any pair other
    // than chassis 42 with version 12 gets the long list.
    static const std::vector<Entry> shortList = numbers(0, 4);
    static const std::vector<Entry> longList = std::vector<Entry>{{txt("None"), kNoValue}} + numbers(0, 200);
    return chassisId == 42 && nvramVersion == 12 ? shortList : longList;
}

const std::vector<MenuItem>& Menu_Items()
{
    // Built on first call; later calls return the same vector, so the addresses of items and their
    // controls stay fixed.
    static const std::vector<MenuItem> items = buildItems();
    return items;
}

const MenuItem* Find_Menu_Item(int number)
{
    // Every item by its number, made once from the catalogue.
    static const std::array<const MenuItem*, 256> byNumber = [] {
        // Value-initialised, so numbers without an item stay nullptr.
        std::array<const MenuItem*, 256> out{};
        // Numbers outside 0..255 are skipped. If two items shared a number, the earlier one in
        // catalogue order would be kept.
        for (const MenuItem& m : Menu_Items())
            if (m.number >= 0 && m.number < 256 && !out[static_cast<std::size_t>(m.number)])
                out[static_cast<std::size_t>(m.number)] = &m;
        return out;
    }();
    // A number outside 0..255, such as -1 or 300, returns nullptr without indexing the array.
    return number >= 0 && number < 256 ? byNumber[static_cast<std::size_t>(number)] : nullptr;
}

const std::vector<BonusFrame>& Bonus_Frames()
{
    static const std::vector<BonusFrame> frames = buildBonusFrames();
    return frames;
}

const BonusFrame* Find_Bonus_Frame(int frame)
{
    // Linear search in build order; frames 0 and 5 are absent, so both return nullptr.
    for (const BonusFrame& f : Bonus_Frames())
        if (f.frame == frame)
            return &f;
    return nullptr;
}

const BonusFrame& WiFi_Zones_Frame()
{
    // Built on first call, and its controls are registered last in Find_Control's table.
    static const BonusFrame frame = buildWiFiZonesFrame();
    return frame;
}

QString WiFi_Security_List_Text(int code)
{
    static const std::array<const char*, 7> texts = {"None",           "WEP",           "WPA-PSK(AES)",   "WPA-PSK(TKIP)",
                                                     "WPA-PSK2(AES)", "WPA-PSK2(TKIP)", "WPA Auto Detect"};
    // Codes 0..6 map to the seven texts in order; any other code, e.g. -1 or 7, gives an empty
    // QString.
    if (code < 0 || code >= static_cast<int>(texts.size()))
        return {};
    return txt(texts[static_cast<std::size_t>(code)]);
}

QString Member_Name(const QString& name, int index)
{
    // Member_Name("optAC", 2) gives "optAC(2)".
    return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

const Control* Find_Control(const QString& name)
{
    // Every control by its name, made once from the catalogue (which never changes): the
    // first of a name wins, items before bonus frames before the Wi-Fi zones frame.
    static const QHash<QString, const Control*> byName = [] {
        QHash<QString, const Control*> out;
        for (const MenuItem& m : Menu_Items())
            for (const Control& c : m.controls)
                if (!out.contains(c.name))
                    out.insert(c.name, &c);
        for (const BonusFrame& f : Bonus_Frames())
            for (const Control& c : f.controls)
                if (!out.contains(c.name))
                    out.insert(c.name, &c);
        for (const Control& c : WiFi_Zones_Frame().controls)
            if (!out.contains(c.name))
                out.insert(c.name, &c);
        return out;
    }();
    // value() with a default returns nullptr for unknown names without inserting anything; the
    // stored pointers refer into the const statics built above.
    return byName.value(name, nullptr);
}

QString Plain_Caption(const QString& caption)
{
    // Drops a lone '&' and turns "&&" into a single '&'. "Both Pillow && TV" reads "Both Pillow &
    // TV", "&File" reads "File", and a trailing '&' is dropped.
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&'))
                out += caption[++i];
            continue;
        }
        out += caption[i];
    }
    return out;
}

} // namespace tavro::im
