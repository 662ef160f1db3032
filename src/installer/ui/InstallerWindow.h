#pragma once
// frmInstall: the Installer Menu profile editor.
#include <QMainWindow>

class QAction;
class QLabel;

namespace tavro {

class Navigator;
struct Session;

class InstallerWindow final : public QMainWindow {
    Q_OBJECT
public:
    InstallerWindow(Session& s, Navigator& nav);

    // Refresh the status line (chassis and project file) and the enable state of "&New".
    void Check_Install_Status();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Navigator& nav_;
    Session& s_;
    QLabel* lblChassisText_ = nullptr;
    QLabel* lblRMLFileText_ = nullptr;
    QAction* mnuNew_ = nullptr;
    QAction* mnuMarkNonDefault_ = nullptr;
};

} // namespace tavro
