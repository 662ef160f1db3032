#pragma once
// What the windows share: the File, Configure and Help menus of the three main windows.
class QAction;
class QMainWindow;

namespace tavro {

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
};

// Builds the menus of `window`, which is the main window `which`: File (New, Open, Exit),
// Configure (the two other main windows) and Help (About, and Troubleshooting in the Installer
// Menu window), each entry with its design name, caption and shortcut. Exit closes the window;
// the Configure entries and About go through `nav`. New, Open and the check entry are the
// window's to connect.
MainMenus Build_Main_Menus(QMainWindow* window, MainWindow which, Navigator& nav);

} // namespace tavro
