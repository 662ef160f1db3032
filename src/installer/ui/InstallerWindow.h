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
#include "installer/ui/NamedControls.h"

#include <QLabel>
#include <QMainWindow>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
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

// What the loaders leave for the handlers and the marks. Only this window reads it, and it
// starts cleared each time the window is built.
struct LoaderState {
    bool IM_Controls_Ready = false;    // clear while the loader fills the item controls
    bool IM_Controls_Shown = false;    // some active item received a value
    // The items whose chassis lacks their secondary part, as the rows last loaded say
    // (Unsupported_Secondary_Parts); read from the working rows when nothing was loaded yet.
    std::optional<std::set<int>> Parts_Unsupported;
};

class InstallerWindow final : public QMainWindow, public NamedControls {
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

    // ---- marks (InstallerMarks.cpp) ----
    // One item (n > 0) or every item (0).
    void Check_Default(int item);
    void Mark_Item_Unavailable(int item);
    void Mark_Item_Available(int item);
    // Help > Troubleshooting > "Mark when NOT the default".
    void Toggle_Mark_Non_Default();
    // The "Restore Defaults" button: asks, then puts every value back to its default.
    void Restore_Defaults();

    // ---- the window's parts: the bonus frames, the Wi-Fi zones frame, the coupled items ----
    BonusFrames& bonus() { return *bonus_; }
    WiFiZonesFrame& wifi() { return *wifi_; }
    CoupledItems& coupled() { return *coupled_; }
    // The start IP channel's source-address row was loaded with the bonus frames.
    bool Source_Address_Supported() const;

    // A control's enable state by its design name (QWidget's own stays reachable as such).
    using NamedControls::setEnabled;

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

    // Handlers (InstallerHandlers.cpp).
    void connectHandlers();
    void connectItem(const im::MenuItem& item);
    void storeItem(int item, int value);
    bool Stored(const std::function<void()>& store);
    void showDisplayedVolume(const QString& slider, int position);

    // The coupled items' handlers (CoupledItems*.cpp), made when the handlers are connected.
    friend class CoupledItems;
    CoupledItems* coupled_ = nullptr;

    // Marks (InstallerMarks.cpp).
    void showMark(int item, const MenuRow& row, const MenuRow* carrier, bool fullPass);

    Navigator& nav_;
    Session& s_;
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
