#pragma once
// The handlers of the Installer Menu window's packed and coupled items: items whose value
// packs several controls, or whose change enables, refills or re-selects other items'
// controls. The window owns one and forwards the loader's calls to it.
//
// Every handler has a display part that always runs (the loader relies on it to bring the
// dependent controls into line with the values it puts into the controls) and a store part
// that runs only while IM_Controls_Ready is set. Setting a control from code raises its own
// handler, so the handlers nest; the order of their steps matters.
//
// What a controlling item offers (#46 and #104 by the start channel, the server frames, #98,
// #121 and #122 by the data channel, the starting aux sources by #40 and #93, ...) is not
// written per handler: the display part paints the dependents of the couplings table
// (installer/ItemRules, Item_Enablers) for what the item now shows. The store half of each
// handler is a named routine. The code is split by group:
//   CoupledItems.cpp       connections, the loader's entry points, painting the couplings
//   CoupledStart.cpp       start channel #4 with #6, #103, #104 and the aux source #46 (#40, #93)
//   CoupledSubOptions.cpp  check boxes in spare bits: #35, #87, #93, #113
//   CoupledHospital.cpp    IR control #20 and hospital mode #27
//   CoupledAudio.cpp       #42, #49, the volumes #7, #8, #9, #120, and back lighting #99
//   CoupledDataChannel.cpp data channel #119 with #98, the server frames and #121/#122
#include "installer/ItemRules.h"

#include <QObject>
#include <QString>

#include <optional>

namespace tavro {

class InstallerWindow;
struct Session;

namespace im {
struct MenuItem;
}

class CoupledItems final : public QObject {
public:
    CoupledItems(InstallerWindow& w, Session& s);

    // Connects the controls of one item of handler kind P to their handler.
    void connectItem(const im::MenuItem& item);
    // The loader shows #27, #35, #87 and #93 and then runs their handler for the member it
    // decoded (before it switches that member on).
    void Run_Coupled_Handler(int item, int member);
    // After a loaded profile is shown: the start-channel, hospital-mode and data-channel
    // handlers once more, so that the controls they govern follow the loaded values.
    void Coupled_After_Load();
    // The warnings of a start or minimum volume above the maximum volume.
    void Check_Volume_Limits();

private:
    // Painting the couplings (CoupledItems.cpp).
    // Paints every dependent of `controller` for what it shows, `shown` (the other
    // controllers as their controls show now).
    void paint(int controller, int shown);
    void offer(const Enabler& e, bool on, const ShownStates& shown);
    void offerItem(int item, bool on, bool greyed, const ShownStates& shown);
    void offerFrame(int frame, bool on, bool greyed);
    // What a controller's control shows now, as its enablers read it.
    std::optional<int> shownNow(int controller) const;
    // The handler that paints a controller's dependents, run again when it is offered.
    void runHandler(int controller);

    // #4, #6, #103, #104 and the starting aux source #46 (CoupledStart.cpp).
    void Start_Channel_Click();
    void Start_Minor_Click();
    void ATSC_Mode_Click(int k);
    void Auto_CAM_Click(int k);
    void RJP_Click(int k);

    // Sub-option check boxes in spare bits and #113's access code (CoupledSubOptions.cpp).
    void Sub_Option_Click(int item, int k);
    void Sub_Option_Check_Click(int item);
    void JXQ_Code_Released();

    // #20 and #27 (CoupledHospital.cpp).
    void IR_Mode_Click(int k);
    void IR_Control_Store();
    void Hospital_Mode_Click(int k);
    void Hospital_Mode_Store(std::optional<int> k = std::nullopt);

    // #42, #49, #7 with #8 and #9, #120, #99 (CoupledAudio.cpp).
    void Auto_Inputs_Click(int k);
    void Audio_Menu_Store();
    void Start_Volume_Scroll(int position);
    void Start_Volume_Check_Click();
    void Pseudo_Power_Off_Scroll(int position);
    void Pseudo_Power_Off_Check_Click();
    void Backlight_Option_Click(int k);
    void Backlight_Level_Click();
    void Backlight_Drop_Down();

    // #119 and #121 (CoupledDataChannel.cpp).
    void Data_Channel_Click();
    void Wake_Hour_Click();

    InstallerWindow& w_;
    Session& s_;
    bool Auto_Inputs_Busy = false; // "All Inputs" is setting the input boxes (#42)
};

// Control helpers the coupled handlers share: controls by design name, array members by
// group name and index.
bool isChecked(const InstallerWindow& w, const QString& name);
bool isMemberChecked(const InstallerWindow& w, const QString& group, int index);
void checkMember(const InstallerWindow& w, const QString& group, int index);
void setMemberEnabled(const InstallerWindow& w, const QString& group, int index, bool on);
// An item is unavailable when its Index entry has the unavailable look.
bool isUnavailable(const InstallerWindow& w, int item);
bool isFrameEnabled(const InstallerWindow& w, int item);
// Whether the chassis has the item. The coupled handlers never offer an item it lacks: the
// window shows such an item greyed whatever another item's value is.
bool isActiveItem(Session& s, int item);
QString frameOf(int item);

} // namespace tavro
