#include "installer/ui/InstallerWindow.h"

#include "configlist/UnlistedWork.h"
#include "installer/MenuCatalogue.h"
#include "installer/WorkingProfile.h"
#include "installer/WorkingStore.h"
#include "installer/ui/BonusFrames.h"
#include "installer/ui/MenuPages.h"
#include "installer/ui/WiFiZonesFrame.h"
#include "kit/ui/Navigator.h"
#include "kit/ui/WindowKit.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>

namespace tavro {

void IndexEntry::mousePressEvent(QMouseEvent* e)
{
    QLabel::mousePressEvent(e);
    if (e->button() == Qt::LeftButton)
        Q_EMIT clicked();
}

InstallerWindow::InstallerWindow(Session& s, Navigator& nav) : nav_(nav), s_(s)
{
    setObjectName(QStringLiteral("frmInstall"));
    setWindowTitle(QStringLiteral("TAVRO Installer Menu Configuration Utility"));
    setAttribute(Qt::WA_DeleteOnClose);

    buildMenus();
    const MenuWidgets built = MenuPages(*this, controls_, groups_, [this](int tab) { Index_Clicked(tab); }).build();
    lblChassisText_ = built.lblChassisText;
    lblRMLFileText_ = built.lblRMLFileText;
    cmdRestoreDefaults_ = built.cmdRestoreDefaults;
    tabRTF_ = built.tabRTF;
    pages_ = built.pages;
    connect(cmdRestoreDefaults_, &QPushButton::clicked, this, &InstallerWindow::Restore_Defaults);
    connect(tabRTF_, &QTabBar::currentChanged, this, [this](int tab) { Show_Page(tab); });
    bonus_ = std::make_unique<BonusFrames>(*this, s_);
    wifi_ = std::make_unique<WiFiZonesFrame>(*this, s_, *bonus_);
    connectHandlers();
    Window_Start();
}

InstallerWindow::~InstallerWindow() = default;

void InstallerWindow::buildMenus()
{
    const MainMenus menus = Build_Main_Menus(this, MainWindow::Installer, nav_);
    mnuNew_ = menus.New;
    mnuMarkNonDefault_ = menus.MarkNonDefault;

    connect(mnuNew_, &QAction::triggered, this, &InstallerWindow::New_Profile);
    connect(menus.Open, &QAction::triggered, this, &InstallerWindow::Open_Profile);
    // The check flips before `triggered` reaches us; the toggle works from the state it had.
    connect(mnuMarkNonDefault_, &QAction::triggered, this, [this](bool) { Toggle_Mark_Non_Default(); });
}

void InstallerWindow::Show_Page(int page)
{
    if (auto* w = ctl<QWidget>(arrayName(QStringLiteral("fraTab"), page)))
        pages_->setCurrentWidget(w);
    // The panel's access-code box stands in for "JXQ Disable" each time the page is shown.
    if (page == static_cast<int>(im::Page::StbIo) && !partUnsupported(113)) {
        setShown(QStringLiteral("chkJXQDisable"), false);
        setShown(QStringLiteral("txtJXQDisable"), true);
    }
}

void InstallerWindow::Index_Clicked(int tab)
{
    if (tabRTF_->currentIndex() == tab)
        Show_Page(tab);
    else
        tabRTF_->setCurrentIndex(tab);
}
void InstallerWindow::Window_Start()
{
    mnuMarkNonDefault_->setChecked(s_.profile.Mark_Non_Default);
    s_.shell.Switching_Install = false;
    loader.IM_Controls_Ready = false;
    bonus_->Bonus_Controls_Ready = false;

    MenuPages::Fill_Start_Lists(*this, s_.profile.ChassisID, s_.profile.PTCNVRAMver);
    wifi_->Enable_WiFi_Section();

    Check_Install_Status();
    bonus_->Clear_BonusControl_Value();
    if (!s_.profile.BonusTemplate.isEmpty())
        bonus_->Load_BonusControl_Value();
    Load_IMControl_Value();
    tabRTF_->setCurrentIndex(0);
    Show_Page(0);

    // The whole window fits a 1024 x 768 screen with a task bar and the window's frame.
    fitOnScreen(this, QSize(1000, 690));
}

void InstallerWindow::New_Profile()
{
    if (!May_Clear_Working_Data(s_, Clearing::WorkingStore))
        return;
    Reset_All(s_);
    Reload_After_File_Command();
}

void InstallerWindow::Open_Profile()
{
    if (!nav_.Open_Project())
        return;
    s_.profile.WiFiZones = false;
    Reload_After_File_Command();
}

// After New or Open the store holds another profile (or none): the status line, the Wi-Fi
// section and the bonus frames are reset, then the items are loaded. The bonus values are
// not loaded here; their frames stay cleared until the window opens again or the defaults
// are restored.
void InstallerWindow::Reload_After_File_Command()
{
    // Opening an unregistered chassis switches marking off (and a registered one back on).
    mnuMarkNonDefault_->setChecked(s_.profile.Mark_Non_Default);
    Check_Install_Status();
    wifi_->Reset_WiFi_Controls();
    wifi_->Enable_WiFi_Section();
    bonus_->Clear_BonusControl_Value();
    // The Wi-Fi zone list and the bonus frames' own steps after New and Open come here.
    Load_IMControl_Value();
}

void InstallerWindow::Check_Install_Status()
{
    const InstallStatus status = tavro::Check_Install_Status(s_);
    lblChassisText_->setText(status.chassisText);
    lblRMLFileText_->setText(status.projectTitle);
    mnuNew_->setEnabled(status.newEnabled);
    cmdRestoreDefaults_->setEnabled(status.restoreEnabled);
}

// ---------------------------------------------------------------- the bonus and Wi-Fi frames

bool InstallerWindow::Source_Address_Supported() const
{
    return bonus_->Source_Address_Supported;
}

void InstallerWindow::closeEvent(QCloseEvent* e)
{
    e->setAccepted(nav_.Close_Main_Window(s_.shell.Switching_Install));
}

} // namespace tavro
