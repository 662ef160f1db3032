#pragma once
// frmFileMgr: the hub shown at start-up. The working state (maps and profile), the
// configuration list, the Setup Menu List, the Installer Menu templates and the open
// TLX file's contents.
#include "tlx/TlxRead.h"

#include <QMainWindow>

#include <initializer_list>
#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tavro {

class DropDownCombo;
class ElidedLabel;
class Navigator;
struct Session;

class FileManagerWindow final : public QMainWindow {
    Q_OBJECT
public:
    FileManagerWindow(Session& s, Navigator& nav);

    // Refresh the project label, the map counts, the profile label and zone, and ">>".
    void Update_Current_Labels();
    // Rebuild the configuration list, the Setup Menu List and the contents view.
    void LVW_ConfigList();
    void LVW_TVSetup();
    void LVW_TLXFile();
    // Enable the lists and Clear by content; reset the selection-dependent controls.
    void Update_List_State();
    // A TLX file named on the command line, opened into the contents view.
    void Open_Command_Line_File(const QString& argument);

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void connectControls();
    void Deselect_Zone_Editing();
    void Rebuild_Model_List();
    void Load_Template_Clicked();
    void Config_Item_Clicked(QTreeWidgetItem* item);
    void Config_Item_Double_Clicked();
    void Config_Zone_Chosen(int index);
    void Remove_Config_Item_Clicked();
    void Clear_Clicked();
    void Maps_To_List();
    void Maps_From_List();
    void Profile_To_List_Clicked();
    void Profile_From_List_Clicked();
    void Setup_Item_Clicked(QTreeWidgetItem* item);
    void Setup_Item_Double_Clicked();
    void Setup_Zone_Chosen(int index);
    void Remove_Setup_Item_Clicked();
    void Save_Clicked();
    void Open_TLX_Clicked();
    void New_TLX_Clicked();
    void TLX_Item_Clicked(QTreeWidgetItem* item);
    void TLX_Item_Double_Clicked();
    // Copies the highlighted contents item to the list (a double click, Enter, "Copy to List").
    void Copy_Highlighted_TLX_Item();
    void Copy_All_Clicked();
    // The selected contents item in words, and the open file compared with another, each in a
    // text view.
    void TLX_Words_Clicked();
    void TLX_Compare_Clicked();
    void Update_TLX_Item_Commands();
    void Show_Copy_Result(const QStringList& flashKeys, bool setupList);
    // Draw the eye to what changed: bold for one second, then normal and nothing selected.
    void Flash_Item(QTreeWidget* list, const QString& key);
    void Flash_Labels(std::initializer_list<QLabel*> labels);
    void Fill_Zone_Combo(QComboBox* combo, const std::vector<int>& zones, int current, bool enabled);
    // An Edit Zone box with nothing chosen and disabled, with its label when given.
    void Quiet_Zone_Combo(QComboBox* combo, QLabel* label);

    QGroupBox* buildChannelMapFrame();
    QGroupBox* buildInstallerFrame();
    QGroupBox* buildTemplateFrame();
    QWidget* buildConfigList();
    QWidget* buildSetupList();
    QGroupBox* buildTLXFrame();
    void setTabOrder();

    Session& s_;
    Navigator& nav_;

    QAction* mnuNew_ = nullptr;
    QLabel* lblRMLFileText_ = nullptr;
    // working state
    QLabel* lblRFChannelEntries_ = nullptr;
    QLabel* lblMappedRFCH_ = nullptr;
    QLabel* lblIPChannelEntries_ = nullptr;
    QLabel* lblMappedIPCH_ = nullptr;
    QPushButton* cmdChannel_Map_RT_Arrows_ = nullptr;
    QPushButton* cmdChannel_Map_LT_Arrows_ = nullptr;
    ElidedLabel* lblInstall_ = nullptr;
    QLabel* lblIMZone_ = nullptr;
    DropDownCombo* cboIMZone_ = nullptr;
    QPushButton* cmdInstall_RT_Arrows_ = nullptr;
    QPushButton* cmdInstall_LT_Arrows_ = nullptr;
    // templates
    DropDownCombo* cboRegion_ = nullptr;
    DropDownCombo* cboDefaultTemplates_ = nullptr;
    QPushButton* cmdDefault_ = nullptr;
    // configuration list
    QTreeWidget* lvwConfigList_ = nullptr;
    QLabel* lblConfigZone_ = nullptr;
    DropDownCombo* cboConfigZone_ = nullptr;
    QPushButton* cmdConfig_Remove_Item_ = nullptr;
    QPushButton* cmdClear_List_ = nullptr;
    QPushButton* cmdSave_List_ = nullptr;
    // Setup Menu List
    QTreeWidget* lvwTVSetup_ = nullptr;
    QLabel* lblTVSetupZone_ = nullptr;
    DropDownCombo* cboTVSetupZone_ = nullptr;
    QPushButton* cmdTVSetup_Remove_Item_ = nullptr;
    // TLX file
    QPushButton* cmdNew_TLX_ = nullptr;
    QPushButton* cmdOpen_TLX_ = nullptr;
    QTreeWidget* lvwTLXFile_ = nullptr;
    QPushButton* cmdCopy_All_ = nullptr;
    QPushButton* cmdTLX_Words_ = nullptr;
    QPushButton* cmdTLX_Compare_ = nullptr;
    QAction* mnuTLX_Copy_ = nullptr;
    QAction* mnuTLX_Words_ = nullptr;
    QAction* mnuTLX_Compare_ = nullptr;

    // The items of the contents view as last listed (listing counts and may warn, so it
    // runs once per open, save or New).
    std::vector<ContentsItem> contents_;
    bool tlxItemClicked_ = false;
    // Set while the window fills a combo box or selects a list item from code, so their
    // handlers stay quiet.
    bool filling_ = false;
};

} // namespace tavro
