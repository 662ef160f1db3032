#pragma once
// frmMain: the RF and IP channel maps of the working store, as two tabbed lists.
// Created hidden at start-up; closing it ends the run.
#include <QMainWindow>

class QAction;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace tavro {

class Shell;
struct Session;

class ChannelMapWindow final : public QMainWindow {
    Q_OBJECT
public:
    explicit ChannelMapWindow(Shell& shell);

    // Refill one list from the working database.
    void LVW_RFMAP();
    void LVW_IPMAP();
    // Refresh the count labels, the project-file label, the print buttons and "&New ".
    void Check_RML_Status();
    // Both lists refilled, the RF tab in front, the labels refreshed.
    void Show_Working_Maps();

    void setPortSettings(const QString& text);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* buildMapFrame(int index);
    void File_New();

    Shell& shell_;
    Session& s_;
    QTabWidget* tabMaps_ = nullptr;
    QTreeWidget* lvwRFChannelMap_ = nullptr;
    QTreeWidget* lvwIPChannelMap_ = nullptr;
    QLabel* lblRFChannelEntries_ = nullptr;
    QLabel* lblIPChannelEntries_ = nullptr;
    QLabel* lblRMLFileText_ = nullptr;
    QLabel* statusSettings_ = nullptr;
    QPushButton* cmdRFEdit_Map_ = nullptr;
    QPushButton* cmdIPEdit_Map_ = nullptr;
    QPushButton* cmdRFPrint_ = nullptr;
    QPushButton* cmdIPPrint_ = nullptr;
    QAction* mnuNew_ = nullptr;
};

} // namespace tavro
