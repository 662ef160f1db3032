#pragma once
// What the windows share: the File, Configure and Help menus of the three main windows,
// centring, and the named controls every window makes (a control's objectName is its design
// name).
#include <QString>

#include <QLabel>
#include <QSize>

class QAction;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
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

// Gives a window the size it prefers as far as the screen's free area (without the task
// bar and the window's frame) allows, never less than its layout's minimum, and centres it.
void fitOnScreen(QWidget* w, QSize preferred);

// Enter in `window` presses `button`, the window's default button, unless a control that
// uses Enter has the focus: a button that has the focus is pressed itself, and a control that
// takes Enter (a text box, an open list) keeps it.
void pressOnEnter(QWidget* window, QPushButton* button);

// A drop-down list of hundreds of entries opens as a list of about `rows` rows with a
// scroll bar, not as a menu over the whole screen.
void openAsList(QComboBox* box, int rows = 20);

// The "TAVRO File:" label and, after a gap, the label that shows the project file's name
// (`lblRMLFile`, `lblRMLFileText`), as one row.
QHBoxLayout* projectFileRow(QWidget* parent, QLabel*& fileName);

// A one-line label of a column that keeps its width: a text too long for it is shown elided
// in the middle (its start and its end stay readable), and the whole text then leads its
// tooltip.
class ElidedLabel final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void setFullText(const QString& text);
    const QString& fullText() const { return full_; }
    // The label's own tooltip, shown after the whole text when that is elided.
    void setOwnToolTip(const QString& tip);
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void elide();
    QString full_;
    QString ownTip_;
};

// A label, a button, a frame and a drop-down list with their design name; an empty tooltip
// sets none. A button is never an automatic default button: Enter belongs to the window.
QLabel* newLabel(QWidget* parent, const QString& name, const QString& text, const QString& tip = {});
QPushButton* newButton(QWidget* parent, const QString& name, const QString& text, const QString& tip = {});
QGroupBox* newFrame(QWidget* parent, const QString& name, const QString& caption, const QString& tip = {});
DropDownCombo* newDropDown(QWidget* parent, const QString& name);

} // namespace tavro
