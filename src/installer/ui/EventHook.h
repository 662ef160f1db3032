#pragma once
// Runs a function for every event a control receives before the control does; the
// function returns true to keep the event from it. The hook lives as long as the control.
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

} // namespace tavro
