/*
 * The control-kind painters that the item rules build on. Each records steps through a Painter in
 * a fixed order: enable and show every member, hide the chassis' removals, run the item's own
 * parts, then set the value. The value's step therefore comes after any part that depends on the
 * group's state.
 */
#include "installer/ItemPainter.h"

#include "installer/ItemDecoding.h"

namespace tavro::paint {

QString member(const QString& name, int index)
{
    return im::Member_Name(name, index);
}

void option(Painter& p, const MenuRow& r, int v, OptionParts parts)
{
    p.optionState(QStringLiteral("refresh"), r.BoxName);
    const bool unsupported = p.hideDisabled(r.BoxName, r.OptDisable);
    if (parts)
        parts(p, r, v, unsupported);
    // The member switched on comes from Option_Member. For #20 with value 48, (48 / 16) & 3 = 3,
    // so member 3 of the group is switched on.
    p.checked(member(r.BoxName, Option_Member(r.MenuNum, v)));
}

void checks(Painter& p, const MenuRow& r, int v, CheckParts parts, int count)
{
    p.optionState(QStringLiteral("refresh"), r.BoxName);
    p.hideDisabled(r.BoxName, r.OptDisable);
    const std::vector<int> indexes = Group_Member_Indexes(r.BoxName);
    if (count < 0)
        count = static_cast<int>(indexes.size());
    if (parts)
        parts(p, r, v);
    for (int index : indexes)
        if (index < count)
            p.check(member(r.BoxName, index), (v >> index) & 1);
    p.itemShown();
}

void sliderQuietly(Painter& p, const MenuRow& r, int v)
{
    p.slider(r.BoxName, v);
    p.enabled(r.BoxName, true);
}

} // namespace tavro::paint
