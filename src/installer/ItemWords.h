#pragma once
// The words of menu-item values as the Installer Menu window's controls show them: what an
// option group, a check-box group, a list or a slider reads as for a stored value, with the
// chassis' captions (OptCaption) and removals (OptDisable). The item rules and a profile's
// view tell items in these words.
#include "installer/ItemPaint.h"
#include "installer/MenuCatalogue.h"
#include "installer/MenuRows.h"
#include "installer/ProfileWords.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tavro::words {

// "no option (value 7)": a value no member of the group stands for.
QString noOption(int value);
// "no entry (value 7)" (or another `what`): a value no entry of the list stands for.
QString noEntry(int value, const char* what = "value");
// What a check-box group with no box checked reads as.
inline QString kNoneChecked() { return QStringLiteral("none checked"); }

// The catalogue's text of a label, sub-frame or check box, or of member `index` of a label
// array.
QString captionOf(const char* name, int index = -1);
const im::Member* memberOf(const im::Control* group, int index);
bool contains(const std::vector<int>& v, int x);

// An option group or check-box group as a chassis shows it: its captions (OptCaption) and
// the members it hides (OptDisable).
struct GroupView {
    const im::Control* control = nullptr;
    QString optCaption;
    DisabledOptions disabled;

    GroupView(const QString& name, const QString& captions, const QString& optDisable)
        : control(im::Find_Control(name)), optCaption(captions),
          disabled(Disabled_Options(control ? Group_Member_Indexes(control->name) : std::vector<int>{}, optDisable))
    {
    }

    // What member `index` reads as, `value` being the stored value that switched it on.
    // `firstCaption` replaces the caption of member 0 when not empty.
    QString option(int index, int value, const QString& firstCaption = {}) const
    {
        const im::Member* m = memberOf(control, index);
        if (!m)
            return noOption(value);
        QString text =
            im::Plain_Caption(index == 0 && !firstCaption.isEmpty() ? firstCaption : Member_Caption(*m, optCaption)).trimmed();
        if (!m->group.isEmpty())
            text += QStringLiteral(" (%1)").arg(m->group);
        if (contains(disabled.hidden, index))
            text += QStringLiteral(" (hidden, value %1)").arg(value);
        return text;
    }
    bool has(int index) const { return memberOf(control, index) != nullptr; }
    QString caption(int index) const
    {
        const im::Member* m = memberOf(control, index);
        return m ? Member_Caption(*m, optCaption) : QString();
    }

    // The captions of the checked boxes the chassis shows: box k checked for bit k of
    // `value`; a box standing for every bit (#42's "All Inputs") checked at 255.
    QString checked(int value) const
    {
        if (!control)
            return kNoneChecked();
        QStringList parts;
        for (const im::Member& m : control->members) {
            const bool on = m.index < 8 ? ((value >> m.index) & 1) != 0 : value == 255;
            if (on && !contains(disabled.hidden, m.index))
                parts << im::Plain_Caption(Member_Caption(m, optCaption)).trimmed() +
                             (m.group.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(m.group));
        }
        return parts.isEmpty() ? kNoneChecked() : parts.join(QStringLiteral(", "));
    }
};

// The text of the entry shown: the entry with that text, position or item data.
QString entryWithText(const std::vector<im::Entry>& entries, const QString& text, const QString& missing);
QString entryAt(const std::vector<im::Entry>& entries, int position, int value);
QString entryWithData(const std::vector<im::Entry>& entries, int data, int value);
// The entries a control is built with.
const std::vector<im::Entry>& entriesOf(const char* name);
QString joined(const QStringList& parts);

// A slider's words: the position (with the displayed volume of #7, #8, #9), or the check box
// that stands for a value beyond it (#7 at 255, #120 at 0).
QString sliderWords(int item, int v, const im::Control* slider);
// The words of an item by its control's kind.
QString kindWords(const MenuRow& r, int v);

} // namespace tavro::words
