#include "installer/ui/InstallerWindow.h"

#include "installer/WorkingProfile.h"
#include "shell/ui/QtPrompter.h"
#include "shell/ui/Shell.h"
#include "installer/WorkingStore.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>

namespace tavro {

InstallerWindow::InstallerWindow(Shell& shell) : shell_(shell), s_(shell.session())
{
    s_.shell.Switching_Install = false;
    setObjectName(QStringLiteral("frmInstall"));
    setWindowTitle(QStringLiteral("TAVRO Installer Menu Configuration Utility"));
    setAttribute(Qt::WA_DeleteOnClose);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("MnuFile"));
    mnuNew_ = Shell::addEntry(file, "MnuNew", QStringLiteral("&New"), QKeySequence(QStringLiteral("Ctrl+N")));
    file->addSeparator();
    QAction* open = Shell::addEntry(file, "MnuOpen", QStringLiteral("&Open"), QKeySequence(QStringLiteral("Ctrl+O")));
    file->addSeparator();
    QAction* exit = Shell::addEntry(file, "MnuExit", QStringLiteral("E&xit"), {});
    QMenu* configure = menuBar()->addMenu(QStringLiteral("&Configure"));
    configure->setObjectName(QStringLiteral("MnuConfigure"));
    QAction* toFileMgr =
        Shell::addEntry(configure, "MnuFileMgr", QStringLiteral("TAVRO &File Manager"), QKeySequence(QStringLiteral("Ctrl+F")));
    QAction* toMap =
        Shell::addEntry(configure, "MnuChannelMap", QStringLiteral("TAVRO Channel &Map"), QKeySequence(QStringLiteral("Ctrl+M")));
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("MnuHelp"));
    QMenu* trouble = help->addMenu(QStringLiteral("Troubleshooting"));
    trouble->setObjectName(QStringLiteral("MnuTroubleshooting"));
    mnuMarkNonDefault_ = Shell::addEntry(trouble, "MnuMarkNonDefault", QStringLiteral("Mark when NOT the default"), {});
    mnuMarkNonDefault_->setCheckable(true);
    mnuMarkNonDefault_->setChecked(s_.profile.Mark_Non_Default);
    QAction* about = Shell::addEntry(help, "MnuAbout", QStringLiteral("About"), {});

    connect(mnuNew_, &QAction::triggered, this, [this] {
        Reset_All(s_);
        Check_Install_Status();
    });
    connect(open, &QAction::triggered, this, [this] {
        if (!shell_.Open_Project())
            return;
        s_.profile.WiFiZones = false;
        Check_Install_Status();
    });
    connect(exit, &QAction::triggered, this, &QWidget::close);
    connect(toFileMgr, &QAction::triggered, this, [this] { shell_.Show_File_Manager(this); });
    connect(toMap, &QAction::triggered, this, [this] { shell_.Show_Channel_Map(this); });
    connect(mnuMarkNonDefault_, &QAction::toggled, this, [this](bool on) { s_.profile.Mark_Non_Default = on; });
    connect(about, &QAction::triggered, this, [this] { shell_.About(); });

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
    if (s_.shell.Switching_Install) {
        e->accept();
        return;
    }
    shell_.Close_Channel_Map();
    if (s_.shell.Exit_Cancelled)
        e->ignore();
    else
        e->accept();
}

} // namespace tavro
