#pragma once
// frmFileMgr: the hub shown at start-up. The working state (maps and profile), the
// configuration list, the Setup Menu List, the Installer Menu templates and the open
// TLX file's contents.
#include <QMainWindow>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tavro {

class Shell;
struct Session;

class FileManagerWindow final : public QMainWindow {
    Q_OBJECT
public:
    explicit FileManagerWindow(Shell& shell);

    // Refresh the project label, the map counts, the profile label and zone, and ">>".
    void Update_Current_Labels();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildMenus();
    QGroupBox* buildChannelMapFrame();
    QGroupBox* buildInstallerFrame();
    QGroupBox* buildTemplateFrame();
    QWidget* buildConfigList();
    QWidget* buildSetupList();
    QGroupBox* buildTLXFrame();

    Shell& shell_;
    Session& s_;

    QAction* mnuNew_ = nullptr;
    QLabel* lblRMLFileText_ = nullptr;
    // working state
    QLabel* lblRFChannelEntries_ = nullptr;
    QLabel* lblMappedRFCH_ = nullptr;
    QLabel* lblIPChannelEntries_ = nullptr;
    QLabel* lblMappedIPCH_ = nullptr;
    QPushButton* cmdChannel_Map_RT_Arrows_ = nullptr;
    QPushButton* cmdChannel_Map_LT_Arrows_ = nullptr;
    QLabel* lblInstall_ = nullptr;
    QLabel* lblIMZone_ = nullptr;
    QComboBox* cboIMZone_ = nullptr;
    QPushButton* cmdInstall_RT_Arrows_ = nullptr;
    QPushButton* cmdInstall_LT_Arrows_ = nullptr;
    // templates
    QComboBox* cboRegion_ = nullptr;
    QComboBox* cboDefaultTemplates_ = nullptr;
    QPushButton* cmdDefault_ = nullptr;
    // configuration list
    QTreeWidget* lvwConfigList_ = nullptr;
    QLabel* lblConfigZone_ = nullptr;
    QComboBox* cboConfigZone_ = nullptr;
    QPushButton* cmdConfig_Remove_Item_ = nullptr;
    QPushButton* cmdClear_List_ = nullptr;
    QPushButton* cmdSave_List_ = nullptr;
    // Setup Menu List
    QTreeWidget* lvwTVSetup_ = nullptr;
    QLabel* lblTVSetupZone_ = nullptr;
    QComboBox* cboTVSetupZone_ = nullptr;
    QPushButton* cmdTVSetup_Remove_Item_ = nullptr;
    // TLX file
    QPushButton* cmdNew_TLX_ = nullptr;
    QPushButton* cmdOpen_TLX_ = nullptr;
    QTreeWidget* lvwTLXFile_ = nullptr;
    QPushButton* cmdCopy_All_ = nullptr;
};

} // namespace tavro
