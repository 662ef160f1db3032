#pragma once
// The Installer Menu window's pages, built from the item catalogue: the status row, the tab
// strip, one page per tab (and the "MPI I/O" page no tab shows), on each page the frames of
// its menu items, bonus frames and the Wi-Fi zones frame with their controls and marks, and
// the Index page with one entry per item and frame. Every named control goes into the
// window's name -> control table, every option and check-box array into its name -> group
// table. The builder lives only while the window is built; what the window keeps of it is
// `MenuWidgets`.
//   MenuPages.cpp     pages, frames, the Index page, the Start IP Channel form, start lists
//   MenuControls.cpp  the controls of one frame and their layout
#include <QHash>
#include <QString>

#include <functional>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QWidget;

namespace tavro {

class InstallerWindow;

namespace im {
struct MenuItem;
struct Control;
struct Member;
struct BonusFrame;
} // namespace im

// The widgets of the window's own frame that it keeps a handle on.
struct MenuWidgets {
    QLabel* lblChassisText = nullptr;
    QLabel* lblRMLFileText = nullptr;
    QPushButton* cmdRestoreDefaults = nullptr;
    QTabBar* tabRTF = nullptr;
    QStackedWidget* pages = nullptr;
};

class MenuPages {
public:
    // `indexClicked` runs with the page (tab) an Index entry leads to.
    MenuPages(InstallerWindow& window, QHash<QString, QWidget*>& controls, QHash<QString, QButtonGroup*>& groups,
              std::function<void(int)> indexClicked);

    // Builds the window's central widget with every page.
    MenuWidgets build();

    // The lists and texts of the window's own design, filled each time it opens: the
    // back-light levels of the chassis, the initial texts of the bonus number boxes.
    static void Fill_Start_Lists(const InstallerWindow& window, int chassis, int version);

private:
    QGroupBox* buildItemFrame(const im::MenuItem& item);
    QGroupBox* buildBonusFrame(const im::BonusFrame& frame);
    QGroupBox* buildWiFiZonesFrame();
    QWidget* buildFrameShell(QGroupBox* frame, const QString& name, const QString& tooltip, const QString& markName);
    void buildSharedFrameControls();
    void buildControls(QWidget* body, const std::vector<im::Control>& controls);
    QWidget* buildControl(const im::Control& c, QWidget* parent);
    QWidget* buildArrayMember(const im::Control& c, const im::Member& m, QWidget* parent);
    void buildStartIPChannel(QWidget* body, const im::BonusFrame& frame);
    void buildIndexPage();
    void registerControl(QWidget* w);
    QWidget* named(const QString& name) const { return controls_.value(name); }

    InstallerWindow& window_;
    QHash<QString, QWidget*>& controls_;
    QHash<QString, QButtonGroup*>& groups_;
    std::function<void(int)> indexClicked_;
};

} // namespace tavro
