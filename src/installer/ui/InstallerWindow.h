#pragma once
// frmInstall: the Installer Menu profile editor.
//
// The window is built from the item catalogue (installer/MenuCatalogue): ten tab pages plus
// the "MPI I/O" page no tab shows, one frame per menu item and bonus frame with its mark
// picture, and the Index page with one entry per item and frame. Its code is split by task:
//   InstallerWindow.cpp   menus, navigation, File > New and Open, the parts' forwarding
//   InstallerLoader.cpp   Load_IMControl_Value and the helper family shared with handlers
//   InstallerMarks.cpp    default marks, the "Mark when NOT the default" toggle, Restore Defaults
//   InstallerHandlers.cpp the handlers of single-value items and the dispatch of every control
//   CoupledItems*.cpp     the handlers of packed and coupled items (a class of their own)
// and its other parts are classes of their own:
//   MenuPages             the pages, frames and controls built from the catalogue
//   BonusFrames           the bonus frames' loaders, marks and handlers
//   WiFiZonesFrame        the Wi-Fi zones frame
#include <QHash>
#include <QLabel>
#include <QMainWindow>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAbstractButton;
class QAction;
class QButtonGroup;
class QComboBox;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTabBar;

namespace tavro {

class BonusFrames;
class CoupledItems;
class Navigator;
class WiFiZonesFrame;
struct Session;
struct MenuRow;
struct ItemPaint;

namespace im {
struct MenuItem;
struct Entry;
} // namespace im

// An entry of the Index page (or of a page that shows its own entries): a label the user
// clicks to reach the item's frame.
class IndexEntry final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

// The objectName of member `index` of a control array: `name(index)`.
inline QString arrayName(const QString& name, int index)
{
    return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

// The three looks of an Index entry.
enum class EntryLook { Active, Inactive, Marked };

// What the loaders leave for the handlers and the marks. Only this window reads it, and it
// starts cleared each time the window is built.
struct LoaderState {
    bool IM_Controls_Ready = false;    // clear while the loader fills the item controls
    bool IM_Controls_Shown = false;    // some active item received a value
};

class InstallerWindow final : public QMainWindow {
    Q_OBJECT
public:
    InstallerWindow(Session& s, Navigator& nav);
    ~InstallerWindow() override;

    // Refresh the status line (chassis and project file) and the enable state of "&New" and
    // "Restore Defaults".
    void Check_Install_Status();

    LoaderState loader;

    // ---- loading (InstallerLoader.cpp) ----
    void Load_IMControl_Value();
    // Takes the steps of showing one item (installer/ItemPaint).
    void Paint_Item(const ItemPaint& paint);
    // Whether the working profile's chassis lacks item `item`'s secondary part
    // (Secondary_Part_Unsupported).
    bool partUnsupported(int item) const;

    // ---- the helper family (InstallerLoader.cpp); groups and boxes by their design name ----
    // Every member visible; "refresh": every member enabled; "disable": every member disabled
    // and switched off; other modes: visibility only.
    void Set_Option_State(const QString& mode, const QString& group);
    // Piece i of the comma-separated text, when not empty, becomes the caption of member i.
    void Set_Option_Captions(const QString& group, const QString& text);
    // Hides each listed member; returns whether a number lay outside the group's indexes.
    bool Hide_Disabled_Options(const QString& group, const QString& text);
    // Shows a bonus row's stored value in an option group.
    void Set_Option_Value(int value, const QString& group, const QString& optDisable);
    // Enables the list and selects the first entry whose item data is `value`.
    void Select_List_Item(const QString& list, int value);
    // Index of the first member switched on.
    std::optional<int> Get_Option_Index(const QString& group) const;
    // Item data of the selected entry.
    std::optional<int> Get_List_Selection(const QString& list) const;

    // ---- marks (InstallerMarks.cpp) ----
    // One item (n > 0) or every item (0).
    void Check_Default(int item);
    void Mark_Item_Unavailable(int item);
    void Mark_Item_Available(int item);
    // Help > Troubleshooting > "Mark when NOT the default".
    void Toggle_Mark_Non_Default();
    // The "Restore Defaults" button: asks, then puts every value back to its default.
    void Restore_Defaults();

    // ---- bonus frames and Wi-Fi zones (BonusFrames, WiFiZonesFrame) ----
    BonusFrames& bonus() { return *bonus_; }
    void Clear_BonusControl_Value();
    void Load_BonusControl_Value();
    void Check_CateDefault(int category, int position);
    bool Source_Address_Supported() const;
    void Reset_WiFi_Controls();
    // The bonus half of the "Mark when NOT the default" toggle (the check's new state).
    void Toggle_Bonus_Marks(bool on);
    // Adds or updates the Wi-Fi row of the zone shown, from the SSID, security type and key.
    void Save_WiFi_Zone();
    // Refills the Wi-Fi zone list and its count.
    void List_WiFi_Zones();

    // ---- controls by design name ----
    QWidget* control(const QString& name) const { return controls_.value(name); }
    template <typename T>
    T* ctl(const QString& name) const
    {
        return qobject_cast<T*>(controls_.value(name));
    }
    // Member `index` of a control array (`name(index)`).
    QWidget* member(const QString& name, int index) const;
    QButtonGroup* group(const QString& name) const { return groups_.value(name); }

    // Index entries, frames and marks.
    QLabel* indexEntry(int item) const;
    QLabel* bonusIndexEntry(int frame) const;
    static void Set_Entry_Look(QLabel* entry, EntryLook look);
    static void Set_Entry_Background(QLabel* entry, EntryLook look);
    static void Set_Entry_Text_Colour(QLabel* entry, EntryLook look);
    static bool Entry_Has_Background(const QLabel* entry, EntryLook look);

protected:
    void closeEvent(QCloseEvent* e) override;

    // The window's parts reach its stores, its loader helpers and its menu.
    friend class BonusFrames;
    friend class WiFiZonesFrame;

private:
    // The pages are built from the catalogue by MenuPages; the window adds its menus.
    void buildMenus();
    void Window_Start();
    void Show_Page(int page);
    void Index_Clicked(int tab);
    void New_Profile();
    void Open_Profile();
    // The steps New and Open share after the store was reset or opened.
    void Reload_After_File_Command();
    void Enable_WiFi_Section();

    // Loader parts (InstallerLoader.cpp).
    void fillList(const QString& box, const std::vector<im::Entry>& entries, bool replace);
    void setEnabled(const QString& name, bool on);
    void setShown(const QString& name, bool on);
    void setCaption(const QString& name, const QString& text);
    QList<QAbstractButton*> members(const QString& group) const;

    // Handlers (InstallerHandlers.cpp).
    void connectHandlers();
    void connectItem(const im::MenuItem& item);
    void storeItem(int item, int value);
    bool Stored(const std::function<void()>& store);
    void showDisplayedVolume(const QString& slider, int position);

    // Coupled items (CoupledItems*.cpp): the window owns one handler object and forwards
    // to it (InstallerHandlers.cpp).
    friend class CoupledItems;
    CoupledItems* coupled_ = nullptr;
    void Run_Coupled_Handler(int item, int member);
    void Coupled_After_Load();
    void Check_Volume_Limits();

    // Bonus frames and Wi-Fi zones: their handlers, and the zone shown filled again.
    void connectBonus();
    void connectWiFi();
    void WiFi_Zone_Clicked();

    // Marks (InstallerMarks.cpp).
    void showMark(int item, const MenuRow& row, const MenuRow* carrier6, bool fullPass);

    Navigator& nav_;
    Session& s_;
    QHash<QString, QWidget*> controls_;      // objectName -> widget, every named control
    QHash<QString, QButtonGroup*> groups_;   // option and check-box arrays
    QTabBar* tabRTF_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QLabel* lblChassisText_ = nullptr;
    QLabel* lblRMLFileText_ = nullptr;
    QPushButton* cmdRestoreDefaults_ = nullptr;
    QAction* mnuNew_ = nullptr;
    QAction* mnuMarkNonDefault_ = nullptr;

    std::unique_ptr<BonusFrames> bonus_;
    std::unique_ptr<WiFiZonesFrame> wifi_;
};

} // namespace tavro
