#include "installer/ui/InstallerWindow.h"

#include "installer/WorkingProfile.h"
#include "kit/ui/Navigator.h"
#include "kit/ui/WindowKit.h"
#include "store/StoreUtils.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>

namespace tavro {

InstallerWindow::InstallerWindow(Session& s, Navigator& nav) : nav_(nav), s_(s)
{
    s_.shell.Switching_Install = false;
    setObjectName(QStringLiteral("frmInstall"));
    setWindowTitle(QStringLiteral("TAVRO Installer Menu Configuration Utility"));
    setAttribute(Qt::WA_DeleteOnClose);

    const MainMenus menus = Build_Main_Menus(this, MainWindow::Installer, nav_);
    mnuNew_ = menus.New;
    mnuMarkNonDefault_ = menus.MarkNonDefault;
    mnuMarkNonDefault_->setChecked(s_.profile.Mark_Non_Default);

    connect(mnuNew_, &QAction::triggered, this, [this] {
        Reset_All(s_);
        Check_Install_Status();
    });
    connect(menus.Open, &QAction::triggered, this, [this] {
        if (!nav_.Open_Project())
            return;
        s_.profile.WiFiZones = false;
        Check_Install_Status();
    });
    connect(mnuMarkNonDefault_, &QAction::toggled, this, [this](bool on) { s_.profile.Mark_Non_Default = on; });

    auto* central = new QWidget(this);
    auto* grid = new QGridLayout(central);
    auto* lblChassis = new QLabel(QStringLiteral("Chassis:"), central);
    lblChassis->setObjectName(QStringLiteral("lblChassis"));
    lblChassisText_ = new QLabel(central);
    lblChassisText_->setObjectName(QStringLiteral("lblChassisText"));
    auto* lblRMLFile = new QLabel(QStringLiteral("TAVRO File:"), central);
    lblRMLFile->setObjectName(QStringLiteral("lblRMLFile"));
    lblRMLFileText_ = new QLabel(central);
    lblRMLFileText_->setObjectName(QStringLiteral("lblRMLFileText"));
    grid->addWidget(lblChassis, 0, 0);
    grid->addWidget(lblChassisText_, 0, 1);
    grid->addWidget(lblRMLFile, 1, 0);
    grid->addWidget(lblRMLFileText_, 1, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    setCentralWidget(central);

    Check_Install_Status();
    resize(QSize(760, 520));
    centreOnScreen(this);
}

void InstallerWindow::Check_Install_Status()
{
    const InstallStatus status = tavro::Check_Install_Status(s_);
    lblChassisText_->setText(status.chassisText);
    lblRMLFileText_->setText(status.projectTitle);
    mnuNew_->setEnabled(status.newEnabled);
}

void InstallerWindow::closeEvent(QCloseEvent* e)
{
    e->setAccepted(nav_.Close_Main_Window(s_.shell.Switching_Install));
}

} // namespace tavro
