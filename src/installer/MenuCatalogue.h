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
};

// One member of an option or check-box group, in member-index order.
struct Member {
    int index = 0;    // fixed member index; objectName `name(index)`
    QString caption;  // built-in caption (a chassis may replace it, OptCaption)
    int value = 0;    // what choosing it stores (the index, except where a rule maps it)
    QString tooltip;  // empty: none
    QString group;    // caption of a label heading the member, when members are grouped
};

// One entry of a combo or list box built when the window opens.
struct Entry {
    QString text;
    int data = 0; // item data of a list entry (for combos: the value the entry stands for)
};

struct Control {
    QString name;       // objectName (arrays: the name without the index)
    ControlType type = ControlType::Label;
    QString caption;    // label text, check-box caption, sub-frame title
    QString tooltip;    // empty: none
    QString parent;     // name of the sub-frame that holds it; empty: the item frame
    std::vector<Member> members; // groups
    std::vector<Entry> entries;  // combos and lists, as built at window start
    int minimum = 0, maximum = 0; // sliders
    int smallStep = 1, largeStep = 1, tickInterval = 0;
    int count = 0;      // text-box and combo arrays: number of members (0 = a single control)
};

struct MenuItem {
    int number = 0;
    QString title;      // built-in frame title, e.g. "#2 AC ON"
    QString indexText;  // text of the Index entry txtIndex(number); empty: no Index entry
    Page page = Page::MpiIo;
    Handler handler = Handler::Inert;
    QString boxName;    // the control the item's `Install` row names (BoxName); empty: none
    QString tooltip;    // tooltip of fraMenuItem(number); empty: none
    std::vector<Control> controls; // the item's controls: the BoxName control first
    int frameItem = 0;  // item whose frame shows this item's control (#122: 121); 0: its own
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

// A control of an item or a bonus frame by its name (array name for arrays); nullptr
// when no item or frame has it.
const Control* Find_Control(const QString& name);

} // namespace tavro::im
