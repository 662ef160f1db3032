#pragma once
// Runs a function for every event a control receives before the control does; the
// function returns true to keep the event from it. The hook lives as long as the control.
// Also the questions the text boxes' hooks ask of their key and focus events.
#include <QFocusEvent>
#include <QKeyEvent>
#include <QObject>

#include <functional>
#include <utility>

class QEvent;

namespace tavro {

class EventHook final : public QObject {
public:
    using Fn = std::function<bool(QEvent*)>;
    EventHook(QObject* target, Fn fn) : QObject(target), fn_(std::move(fn)) { target->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override { return fn_(e); }

private:
    Fn fn_;
};

// Keys whose release may have changed a box's text: Backspace, Delete, or a key that typed
// a character (from `lowest` up; a paste is the release of V).
inline bool isEditKey(const QKeyEvent* e, char16_t lowest = 32)
{
    if (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete)
        return true;
    if (e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        return true;
    const QString t = e->text();
    return !t.isEmpty() && t.front().unicode() >= lowest;
}

// A focus change the user made by moving on (not the window losing activation to a
// message box or a menu).
inline bool userMovedOn(const QFocusEvent* e)
{
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

} // namespace tavro
