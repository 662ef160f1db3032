/*
 * Gives each box of a four-box address an event filter object that handles the decimal key, paste
 * keystrokes and the context menu's Paste. Make_Address_Boxes creates one AddressHook per non-null
 * box, and each hook holds guarded pointers to all four boxes. Focus-in marks a box fresh and any
 * key press clears that mark, which decides whether a dot moves on. Both paste paths go through
 * paste(), which parses with Dotted_Address_Parts before any box changes.
 */
#include "kit/ui/AddressBoxes.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>

#include <utility>

namespace tavro {

namespace {

bool isDecimalKey(const QKeyEvent* k)
{
    if (k->key() == Qt::Key_Period || k->text() == QLatin1String("."))
        return true;
    // The keypad's decimal key gives a comma under some keyboard layouts.
    return k->key() == Qt::Key_Comma && (k->modifiers() & Qt::KeypadModifier);
}

class AddressHook final : public QObject {
public:
    // The box is the hook's QObject parent, so the hook is destroyed together with its box.
    AddressHook(const AddressBoxArray& boxes, int index, std::function<void(QLineEdit*)> refuse,
                std::function<void(const AddressBoxArray&)> filled)
        : QObject(boxes[static_cast<size_t>(index)]), index_(index), refuse_(std::move(refuse)), filled_(std::move(filled))
    {
        for (size_t i = 0; i < boxes.size(); ++i)
            boxes_[i] = boxes[i];
        boxes[static_cast<size_t>(index)]->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        QLineEdit* box = boxes_[static_cast<size_t>(index_)];
        if (!box)
            return false;
        if (e->type() == QEvent::FocusIn) {
            fresh_ = true;
        } else if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            // Reading and clearing in one step means only the first key press after focus-in
            // counts as fresh.
            const bool fresh = std::exchange(fresh_, false);
            // When paste() returns false the event is not filtered, so the box runs its own paste.
            if (k->matches(QKeySequence::Paste))
                return paste(QApplication::clipboard()->text());
            if (isDecimalKey(k)) {
                // "239." : the third digit has moved on already, and the dot is not a second move.
                QLineEdit* previous = index_ > 0 ? boxes_[static_cast<size_t>(index_ - 1)].data() : nullptr;
                // If "239" was typed in the previous box, a "." pressed first in this box is
                // swallowed without moving. After "10" in the previous box, the same "." moves on.
                // Either way the dot never reaches the box.
                if (!(fresh && previous && previous->text().size() >= 3))
                    moveOn(box);
                return true;
            }
        } else if (e->type() == QEvent::ContextMenu) {
            // The box's own menu, with Paste going through the address check.
            auto* c = static_cast<QContextMenuEvent*>(e);
            QPointer<QMenu> menu = box->createStandardContextMenu();
            for (QAction* a : menu->actions()) {
                if (a->objectName() == QLatin1String("edit-paste")) {
                    // Drops the standard Paste connection, so the text is not pasted a second
                    // time.
                    a->disconnect();
                    QObject::connect(a, &QAction::triggered, box, [this, box] {
                        const QString text = QApplication::clipboard()->text();
                        // Text that is not a dotted address is inserted at the cursor, as a normal
                        // paste would.
                        if (!paste(text))
                            box->insert(text);
                    });
                }
            }
            menu->exec(c->globalPos());
            delete menu;
            return true;
        }
        return false;
    }

private:
    void moveOn(QLineEdit* box)
    {
        // Only boxes 0 to 2 have a next box. From the last box, or when the next box is gone,
        // disabled or hidden, a Tab is sent so focus leaves as it would on a Tab key.
        if (index_ < 3) {
            QLineEdit* next = boxes_[static_cast<size_t>(index_ + 1)];
            if (next && next->isEnabled() && next->isVisible()) {
                next->setFocus(Qt::TabFocusReason);
                next->selectAll();
                return;
            }
        }
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QApplication::sendEvent(box, &tab);
    }

    // True when `text` was a dotted address, taken or refused as a whole.
    bool paste(const QString& text)
    {
        const auto parts = Dotted_Address_Parts(text);
        if (!parts)
            return false;
        // If any box was destroyed, the paste is swallowed and nothing changes.
        for (size_t i = 0; i < 4; ++i) {
            if (!boxes_[i])
                return true;
        }
        for (size_t i = 0; i < 4; ++i) {
            if ((*parts)[i].toInt() > 255) {
                if (refuse_)
                    refuse_(boxes_[i]);
                return true;
            }
        }
        AddressBoxArray boxes{};
        for (size_t i = 0; i < 4; ++i) {
            boxes[i] = boxes_[i];
            boxes[i]->setText((*parts)[i]);
        }
        if (filled_)
            filled_(boxes);
        // The box that took the paste keeps focus, with its new octet selected.
        boxes[static_cast<size_t>(index_)]->selectAll();
        return true;
    }

    std::array<QPointer<QLineEdit>, 4> boxes_;
    int index_;
    bool fresh_ = false; // the box has the focus and nothing was typed in it yet
    std::function<void(QLineEdit*)> refuse_;
    std::function<void(const AddressBoxArray&)> filled_;
};

} // namespace

std::optional<std::array<QString, 4>> Dotted_Address_Parts(const QString& text)
{
    // Parts are rebuilt from toInt, so "007" becomes "7". Three digits at most means the largest
    // value is 999.
    static const QRegularExpression dotted(QStringLiteral("^\\s*([0-9]{1,3})\\.([0-9]{1,3})\\.([0-9]{1,3})\\.([0-9]{1,3})\\s*$"));
    const QRegularExpressionMatch m = dotted.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    std::array<QString, 4> parts;
    for (int i = 0; i < 4; ++i)
        parts[static_cast<size_t>(i)] = QString::number(m.captured(i + 1).toInt());
    return parts;
}

void Make_Address_Boxes(const AddressBoxArray& boxes, std::function<void(QLineEdit* box)> refuse,
                        std::function<void(const AddressBoxArray& boxes)> filled)
{
    // Every hook gets its own copy of both callbacks.
    for (int i = 0; i < 4; ++i)
        if (boxes[static_cast<size_t>(i)])
            new AddressHook(boxes, i, refuse, filled);
}

} // namespace tavro
