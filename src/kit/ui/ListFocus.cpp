#include "kit/ui/ListFocus.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFocusFrame>
#include <QPointer>

namespace tavro {

namespace {

class ListFocusWatch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
            return false;
        auto* view = qobject_cast<QAbstractItemView*>(watched);
        if (!view)
            return false;
        if (event->type() == QEvent::FocusIn) {
            if (!ring_)
                ring_ = new QFocusFrame(view);
            ring_->setWidget(view);
            ring_->show();
        } else if (ring_ && ring_->widget() == view) {
            ring_->setWidget(nullptr);
            ring_->hide();
        }
        return false;
    }

private:
    // One ring, moved to the list that has the focus; it goes with the list it lies in.
    QPointer<QFocusFrame> ring_;
};

} // namespace

void Show_List_Focus(QObject* owner)
{
    qApp->installEventFilter(new ListFocusWatch(owner));
}

} // namespace tavro
