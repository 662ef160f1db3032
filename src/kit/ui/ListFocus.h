#pragma once
// Lists show the keyboard focus as soon as they get it: a list whose rows are not yet chosen
// gives no sign of the focus on its own, so a ring (Qt's QFocusFrame) is drawn around the list
// that has the focus, in every window of the run.
class QObject;

namespace tavro {

// Watches the focus of every list and tree view of the application; the watcher is a child of
// `owner`.
void Show_List_Focus(QObject* owner);

} // namespace tavro
