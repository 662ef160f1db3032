#pragma once
// The Installer Menu's item catalogue: for every menu item and every bonus frame, what the
// Installer Menu window shows (page, frame title, Index text, controls with their captions,
// entries, ranges and tooltips) and what each choice stores. Pure data without widgets: the
// window builds its pages, frames, controls, tooltips and Index entries from it, and code
// that describes a profile in words (item title, caption of a stored value) reads it too.
//
// Control names are the design's names. An array of controls (an option group, a check-box
// group, the octet boxes) has one name; its members carry fixed indexes that need not be
// contiguous, and each member's objectName is `name(index)`.
//
// Frame titles, sub-frame titles and the captions of options and check boxes are kept in Qt's
// mnemonic notation, the form the window passes to setTitle/setText unchanged: "&&" stands for
// one literal "&" ("Both Pillow && TV" shows "Both Pillow & TV"); no built-in caption holds a
// lone "&", so none defines an access key. A chassis' own captions (`Caption`, `OptCaption`)
// come in the same notation. Where such a caption is shown by something that does not read
// the notation (the Index entry, a list entry recaptioned by OptCaption, words in a report),
// it goes through Plain_Caption. Label texts, combo and list entries and tooltips are plain.
#include <QString>

#include <vector>

namespace tavro::im {

// The window's pages in tab order; MpiIo is the page no tab shows.
enum class Page { Index = 0, User, Tuning, Audio, AuxInputs, StbIo, Video, Hospital, Vantix, Lan, MpiIo };
inline constexpr int kPageCount = 11;
// Tab captions, "Index" .. "LAN", and "MPI I/O" for the page without a tab.
QString Page_Caption(Page page);

// How a change of the item's control becomes the stored value.
enum class Handler {
    O,     // option group: the fixed member index of the clicked option
    Ci,    // combo box: the position of the chosen entry
    Cn,    // combo box: the number shown in the chosen entry
    Ld,    // list box: the item data of the chosen entry
    S,     // slider: its position
    B,     // check-box group: bit k for check box k
    P,     // packed or coupled value: the item's own rule
    Inert, // shown, never loaded and never stored
};

enum class ControlType {
    OptionGroup, // radio buttons with fixed member indexes
    CheckGroup,  // check boxes with fixed member indexes (bit k = member k)
    CheckBox,    // one check box
    ComboBox,
    ListBox,
    CheckList,   // a list box with a check box per entry
    Slider,
    TextBox,
    Label,
    SubFrame,    // a titled frame inside the item frame that holds other controls
    ListView,    // a report-view list (the Wi-Fi zones); `columns` names its columns
};

// Entry data of a placeholder entry that stands for no value (choosing it stores nothing).
inline constexpr int kNoValue = -1;

// One member of an array of controls, in member-index order. Option groups: `value` is what
// choosing the member stores (its index, except #99's options: 201, 202, 255). Check-box
// groups: `value` is the member's bit (2^index; #42's "All Inputs" box stands for 255). Other
// arrays (labels, text boxes, combos): `caption` is the label's text or the box's initial
// text, `value` is unused.
struct Member {
    int index = 0;    // fixed member index; objectName `name(index)`
    QString caption;  // built-in caption (a chassis may replace it, OptCaption)
    int value = 0;    // see above
    QString tooltip;  // empty: none
    QString group;    // caption of the Label control of the same item that heads the member
};

// One entry of a combo or list box built when the window opens.
struct Entry {
    QString text;
    int data = 0; // item data of a list entry. Combos: the value the entry stands for: its
                  // number, a word's value ("Last Channel" 255, "OFF" 128), or its position where
                  // the item stores positions (#1, #86, the bed number of #20, the audio mode of
                  // #49); kNoValue for a placeholder that stores nothing
};

struct Control {
    QString name;       // objectName (arrays: the name without the index)
    ControlType type = ControlType::Label;
    QString caption;    // label text, check-box caption, sub-frame title, text box: initial text
    QString tooltip;    // empty: none
    QString parent;     // name of the sub-frame that holds it; empty: the item frame
    std::vector<Member> members; // groups
    std::vector<Entry> entries;  // combos and lists, as built at window start
    int minimum = 0, maximum = 0; // sliders
    int smallStep = 1, largeStep = 1, tickInterval = 0;
    int count = 0;      // text-box and combo arrays: number of members (0 = a single control)
    // Arrays other than option and check-box groups (text boxes, combos, labels) have `count`
    // members and list them in `members` (index, caption or initial text, tooltip).
    int maxLength = 0;  // text boxes: most characters accepted (0: no limit)
    bool password = false;        // text boxes: typed characters show as "*"
    std::vector<QString> columns; // list views: what each column shows (no header is shown)
};

struct MenuItem {
    int number = 0;
    QString title;      // built-in frame title, e.g. "#2 AC ON"; empty for #122 (no frame of its own)
    QString indexText;  // text of the Index entry txtIndex(number); empty: no Index entry
    Page page = Page::MpiIo;
    Handler handler = Handler::Inert;
    QString boxName;    // the control the item's `Install` row names (BoxName); empty: none
    QString tooltip;    // tooltip of fraMenuItem(number); empty: none
    std::vector<Control> controls; // the item's controls: the BoxName control first
    int frameItem = 0;  // item whose frame shows this item's control (#122: 121); 0: its own
    Page indexPage = Page::Index; // page that holds txtIndex(number): #12 and #25 have theirs
                                  // on the Hospital page, #75 on the MPI I/O page
};

// Every menu item that has a frame, in item order.
const std::vector<MenuItem>& Menu_Items();
// The item with that number; nullptr when it has no frame (#6, #123..#127, unused numbers).
const MenuItem* Find_Menu_Item(int number);

// The bonus frames fraBonusItem(1..13) (there is no frame 5).
struct BonusFrame {
    int frame = 0;
    QString title;      // built-in frame title
    QString indexText;  // text of txtBonusIndex(frame)
    Page page = Page::Lan;
    QString tooltip;
    std::vector<Control> controls;
};
const std::vector<BonusFrame>& Bonus_Frames();
const BonusFrame* Find_Bonus_Frame(int frame);

// The Wi-Fi zones frame fraWiFiZones on the LAN page (frame 0); its Index entry is
// txtWiFiZonesIndex.
const BonusFrame& WiFi_Zones_Frame();
// Text the Wi-Fi zone list view shows for a security code (0..6); empty for any other code.
// Codes 4 and 5 read differently there than in the security-type combo.
QString WiFi_Security_List_Text(int code);

// Entries of cboBacklight for a chassis: "0".."4" for chassis 42 with NVRAM version 12, else
// the catalogue's "None" (kNoValue) and "0".."200".
const std::vector<Entry>& Backlight_Entries(int chassisId, int nvramVersion);

// The design name of member `index` of a control array: `name(index)`.
QString Member_Name(const QString& name, int index);

// A control of an item, a bonus frame or the Wi-Fi zones frame by its name (array name for
// arrays); nullptr when none has it.
const Control* Find_Control(const QString& name);

// A caption in mnemonic notation as plain text: "&&" becomes "&", a lone "&" is dropped.
QString Plain_Caption(const QString& caption);

} // namespace tavro::im
