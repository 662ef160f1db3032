#pragma once
// The bonus frames fraBonusItem(1..13) of the Installer Menu window: the working `Bonus`
// rows shown in their controls, the frames' marks, and the handlers that store what the
// installer types, clicks or slides. The window owns one and forwards to it.
//   BonusFrames.cpp    clearing the frames, painting the core's view of them, the marks
//   BonusHandlers.cpp  the handlers of the number, address and domain-name boxes, the
//                      offset sliders, the option groups, Media Share and the apps list
#include "installer/ui/EntryBoxes.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

class QLineEdit;
class QSlider;
class QWidget;

namespace tavro {

class InstallerWindow;
struct Session;
struct BonusRow;
struct BonusView;
struct NumberBoxSpec;

class BonusFrames {
public:
    BonusFrames(InstallerWindow& window, Session& s);

    // What the loader leaves for the handlers and the marks.
    bool Bonus_Controls_Ready = false;     // clear while the loader (or the Wi-Fi frame) fills controls
    bool Bonus_Controls_Shown = false;     // some active row of a valid category was shown
    bool Source_Address_Supported = false; // the start IP channel's source-address row was loaded
    int Apps_Changed_Count = 0;            // pre-loaded apps that differ from their default

    // The text boxes' shared state (the Wi-Fi zones frame uses it too).
    EntryBoxes boxes;

    // Every frame blank and disabled, with the titles the chassis gives.
    void Clear_BonusControl_Value();
    // Shows the values of the categories the chassis' bonus template marks as valid.
    void Load_BonusControl_Value();
    // Shows the view in the frames' controls.
    void Paint(const BonusView& view);
    // Marks the frame of one changed row (the frame's first row), or every frame (category 0).
    void Check_CateDefault(int category, int position);
    // The bonus half of the "Mark when NOT the default" toggle (the check's new state).
    void Toggle_Bonus_Marks(bool on);

    // Wires the handlers to the frames' controls.
    void Connect();

private:
    // Marks.
    void Show_Bonus_Mark(int frame, bool differs, bool onlyWhenShowing);
    void Walk_Bonus_Frames(const std::vector<BonusRow>& rows, const std::function<void(std::size_t, int)>& visit);
    bool Bonus_Frame_Differs_Counting(const std::vector<BonusRow>& rows, std::size_t i, int frame);
    bool markingOn() const;

    // Handlers.
    void connectNumberBox(const NumberBoxSpec& numberBox);
    bool Store_Number_Box(QLineEdit* box, const NumberBoxSpec& numberBox);
    void connectDomainBox();
    void connectOffsetSliders();
    void connectOptionsAndCombos();
    void connectPreloadedApps();
    bool Store_Bonus(const std::vector<std::pair<int, int>>& keys, int value, bool checkEach);
    void Refuse_Number(QLineEdit* box, const QString& message);
    void Focus_Next_From(QWidget* w);
    void Show_Offset_Text(QSlider* sld, int position);

    void setEnabled(const QString& name, bool on);
    void setShown(const QString& name, bool on);

    InstallerWindow& win_;
    Session& s_;
    bool App_Check_Handled = false; // a pre-loaded app's check changed by the click under way
};

} // namespace tavro
