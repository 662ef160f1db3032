#pragma once
// frmFileMgr: the hub shown at start-up.
#include <QMainWindow>

class QLabel;
class QTreeWidget;

namespace tavro {

class Shell;
struct Session;

class FileManagerWindow final : public QMainWindow {
    Q_OBJECT
public:
    explicit FileManagerWindow(Shell& shell);

    // Refresh the labels that describe the working store.
    void Update_Current_Labels();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Shell& shell_;
    Session& s_;
    QLabel* lblRMLFileText_ = nullptr;
    QLabel* lblRFChannelEntries_ = nullptr;
    QLabel* lblIPChannelEntries_ = nullptr;
    QTreeWidget* lvwTLXFile_ = nullptr;
};

} // namespace tavro
