#include "configlist/ui/FileManagerWindow.h"

#include "channelmap/ui/ChannelMapWindow.h"
#include "shell/ui/QtPrompter.h"
#include "shell/ui/Shell.h"
#include "store/StoreUtils.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tavro {

FileManagerWindow::FileManagerWindow(Shell& shell) : shell_(shell), s_(shell.session())
{
    s_.shell.Switching_FileMgr = false;
    setObjectName(QStringLiteral("frmFileMgr"));
    setWindowTitle(QStringLiteral("TAVRO File Manager"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowMaximizeButtonHint);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("MnuFile"));
    QAction* newEntry = Shell::addEntry(file, "MnuNew", QStringLiteral("&New"), QKeySequence(QStringLiteral("Ctrl+N")));
    file->addSeparator();
    QAction* open = Shell::addEntry(file, "MnuOpen", QStringLiteral("&Open"), QKeySequence(QStringLiteral("Ctrl+O")));
    file->addSeparator();
    QAction* exit = Shell::addEntry(file, "MnuExit", QStringLiteral("E&xit"), {});
    QMenu* configure = menuBar()->addMenu(QStringLiteral("&Configure"));
    configure->setObjectName(QStringLiteral("MnuConfigure"));
    QAction* toMap =
        Shell::addEntry(configure, "MnuChannelMap", QStringLiteral("TAVRO Channel &Map"), QKeySequence(QStringLiteral("Ctrl+M")));
    QAction* toInstall =
        Shell::addEntry(configure, "MnuInstall", QStringLiteral("TAVRO &Installer Menu"), QKeySequence(QStringLiteral("Ctrl+I")));
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("MnuHelp"));
    QAction* about = Shell::addEntry(help, "MnuAbout", QStringLiteral("About"), {});

    connect(newEntry, &QAction::triggered, this, [this] {
        Reset_All(s_);
        Update_Current_Labels();
    });
    connect(open, &QAction::triggered, this, [this] {
        if (shell_.Open_Project())
            Update_Current_Labels();
    });
    connect(exit, &QAction::triggered, this, &QWidget::close);
    connect(toMap, &QAction::triggered, this, [this] { shell_.Show_Channel_Map(this); });
    connect(toInstall, &QAction::triggered, this, [this] { shell_.Show_Installer(this); });
    connect(about, &QAction::triggered, this, [this] { shell_.About(); });

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    auto* fileRow = new QHBoxLayout;
    auto* lblRMLFile = new QLabel(QStringLiteral("TAVRO File:"), central);
    lblRMLFile->setObjectName(QStringLiteral("lblRMLFile"));
    lblRMLFileText_ = new QLabel(central);
    lblRMLFileText_->setObjectName(QStringLiteral("lblRMLFileText"));
    fileRow->addWidget(lblRMLFile);
    fileRow->addWidget(lblRMLFileText_, 1);
    layout->addLayout(fileRow);

    auto* fraChannelMap = new QGroupBox(QStringLiteral("TAVRO Channel Map"), central);
    fraChannelMap->setObjectName(QStringLiteral("fraChannelMap"));
    auto* maps = new QGridLayout(fraChannelMap);
    const QString rfTip = QStringLiteral(
        "Current TAVRO RF Channel Map.  Double click to view.  From there, edit using the TAVRO Channel Map Editor");
    QString ipTip = rfTip;
    ipTip.replace(QStringLiteral("RF"), QStringLiteral("IP"));
    int row = 0;
    for (bool rf : {true, false}) {
        auto* count = new QLabel(QStringLiteral("000"), fraChannelMap);
        count->setObjectName(rf ? QStringLiteral("lblRFChannelEntries") : QStringLiteral("lblIPChannelEntries"));
        count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        count->setMinimumWidth(36);
        auto* text = new QLabel(rf ? QStringLiteral(" Mapped RF Channels") : QStringLiteral(" Mapped IP Channels"), fraChannelMap);
        text->setObjectName(rf ? QStringLiteral("lblMappedRFCH") : QStringLiteral("lblMappedIPCH"));
        count->setToolTip(rf ? rfTip : ipTip);
        text->setToolTip(rf ? rfTip : ipTip);
        maps->addWidget(count, row, 0);
        maps->addWidget(text, row, 1);
        (rf ? lblRFChannelEntries_ : lblIPChannelEntries_) = count;
        ++row;
    }
    maps->setColumnStretch(1, 1);
    layout->addWidget(fraChannelMap);

    auto* fraTLXFile = new QGroupBox(QStringLiteral("TLX File"), central);
    fraTLXFile->setObjectName(QStringLiteral("fraTLXFile"));
    auto* tlx = new QVBoxLayout(fraTLXFile);
    auto* lblTLXFileContents = new QLabel(QStringLiteral("TLX File Contents"), fraTLXFile);
    lblTLXFileContents->setObjectName(QStringLiteral("lblTLXFileContents"));
    lvwTLXFile_ = new QTreeWidget(fraTLXFile);
    lvwTLXFile_->setObjectName(QStringLiteral("lvwTLXFile"));
    lvwTLXFile_->setRootIsDecorated(false);
    lvwTLXFile_->setHeaderLabels({s_.tlx.TLX_File_Name});
    lvwTLXFile_->setToolTip(QStringLiteral("Double click item to copy to TAVRO Configuration List"));
    tlx->addWidget(lblTLXFileContents);
    tlx->addWidget(lvwTLXFile_);
    layout->addWidget(fraTLXFile, 1);

    setCentralWidget(central);
    Update_Current_Labels();
    resize(QSize(520, 420));
    centreOnScreen(this);
}

void FileManagerWindow::Update_Current_Labels()
{
    if (!s_.project.Project_Current)
        s_.project.Project_Title.clear();
    lblRMLFileText_->setText(s_.project.Project_Title);
    lblRFChannelEntries_->setText(QString::number(s_.store.RF_Count));
    lblIPChannelEntries_->setText(QString::number(s_.store.IP_Count));
}

void FileManagerWindow::closeEvent(QCloseEvent* e)
{
    s_.tlx.TLX_File_Name = lvwTLXFile_->headerItem()->text(0);
    if (s_.shell.Switching_FileMgr) {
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
