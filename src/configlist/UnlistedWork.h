#pragma once
// What clearing the working data would lose: the working maps and profile as far as they
// hold changes that are not in the configuration list. File > New and the end of the run
// clear all of them, the Load of a template and "<<" of a profile replace the profile, "<<"
// of the maps replaces both maps; each asks first when something would be lost.
//
// A working map holds such changes when it has rows and the list's map of its kind is not
// the same rows (Moves: RF_Map_In_List, IP_Map_In_List). The working profile holds them
// when a profile is loaded, differs from its chassis template (a modified value or a Wi-Fi
// zone set: a profile at its defaults is one Load away) and is not in the list as its ">>"
// would write it (Profile_In_List). An edit undone by hand therefore loses nothing, while a
// profile moved to the list and then edited again does. Saving empties the list: what the
// list held when the run last saved it to a TLX file (`paths.savedList`) counts as held.
#include "shell/Session.h"

#include <QString>

namespace tavro {

struct UnlistedWork {
    bool rfMap = false;
    bool ipMap = false;
    bool profile = false;
    bool any() const { return rfMap || ipMap || profile; }
};

// What is to be cleared, and by what: everything by File > New or by the end of the run
// (Exit), the profile alone by the Load of a template or by "<<" of a profile from the list
// (ProfileFromList), both channel maps by "<<" of the maps (MapsFromList).
enum class Clearing { WorkingStore, Profile, Exit, MapsFromList, ProfileFromList };

// The working data `clearing` would lose.
UnlistedWork Unlisted_Work(const Session& s, Clearing clearing);

inline const QString kDiscardTitle = QStringLiteral("Discard Changes?");

// The Yes/No question asked before that work is lost, naming each part with its size or model.
QString Discard_Question(const Session& s, const UnlistedWork& work, Clearing clearing);

// Asked by File > New of every main window, the Load of a template, the end of the run and
// "<<" from the list before they clear: when the working data `clearing` would lose hold
// changes that are not in the configuration list, asks through s.ui whether to discard them
// (Yes/No, naming them). True when there is nothing to lose or the answer is Yes.
bool May_Clear_Working_Data(Session& s, Clearing clearing);

} // namespace tavro
