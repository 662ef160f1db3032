#pragma once
// What the windows share: the File, Configure and Help menus of the three main windows,
// centring, and the named controls every window makes (a control's objectName is its design
// name).
#include <QString>

class QAction;
class QGroupBox;
class QLabel;
class QMainWindow;
class QPushButton;
class QWidget;

namespace tavro {

class DropDownCombo;
class Navigator;

// The three main windows.
enum class MainWindow { FileManager, ChannelMap, Installer };

// The entries of a main window's menus that the window acts on itself.
struct MainMenus {
    QAction* New = nullptr;
    QAction* Open = nullptr;
    // Help > Troubleshooting > "Mark when NOT the default", a check entry; the Installer Menu
    // window's only.
    QAction* MarkNonDefault = nullptr;
    // File > the channel maps from and to CSV files; the channel-map window's only.
    QAction* ImportRFCsv = nullptr;
    QAction* ImportIPCsv = nullptr;
    QAction* ExportRFCsv = nullptr;
    QAction* ExportIPCsv = nullptr;
};

// Builds the menus of `window`, which is the main window `which`: File (New, Open, in the
// channel-map window the four CSV entries, Exit),
// Configure (the two other main windows) and Help (About, and Troubleshooting in the Installer
// Menu window), each entry with its design name, caption and shortcut. Exit closes the window;
// the Configure entries and About go through `nav`. New, Open, the CSV entries and the check
// entry are the window's to connect.
MainMenus Build_Main_Menus(QMainWindow* window, MainWindow which, Navigator& nav);

// Centres a window on the screen it is on (every window does so when it is created).
void centreOnScreen(QWidget* w);

// A label, a button, a frame and a drop-down list with their design name; an empty tooltip
// sets none. A button is never an automatic default button: Enter belongs to the window.
QLabel* newLabel(QWidget* parent, const QString& name, const QString& text, const QString& tip = {});
QPushButton* newButton(QWidget* parent, const QString& name, const QString& text, const QString& tip = {});
QGroupBox* newFrame(QWidget* parent, const QString& name, const QString& caption, const QString& tip = {});
DropDownCombo* newDropDown(QWidget* parent, const QString& name);

} // namespace tavro
