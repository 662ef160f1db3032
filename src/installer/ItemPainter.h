#pragma once
// Recording the steps of showing one item (installer/ItemPaint): the window's helper family
// as steps, over the entries of the lists the item fills itself, and the control kinds' ways
// of showing a value, which the item rules build on.
#include "installer/ItemPaint.h"
#include "installer/ProfileWords.h"

#include <map>

namespace tavro::paint {

// The design name of member `index` of a control array: `name(index)`.
QString member(const QString& name, int index);

// Records the steps of one item, keeping the entries of the lists it fills so that positions
// and removals are known here rather than looked up in the window.
class Painter {
public:
    explicit Painter(std::vector<PaintStep>& out) : out_(out) {}

    void enabled(const QString& name, bool on) { add(step(PaintKind::Enabled, name, on)); }
    void shown(const QString& name, bool on) { add(step(PaintKind::Shown, name, on)); }
    void caption(const QString& name, const QString& text) { add(step(PaintKind::Caption, name, false, 0, 0, text)); }
    void check(const QString& name, int state) { add(step(PaintKind::Check, name, false, state)); }
    void checked(const QString& name) { add(step(PaintKind::Checked, name, true)); }
    void indexText(int item, const QString& text) { add(step(PaintKind::IndexText, {}, false, item, 0, text)); }
    void indexLook(int item, bool active) { add(step(PaintKind::IndexLook, {}, active, item)); }
    void selectText(const QString& box, const QString& text) { add(step(PaintKind::SelectText, box, false, 0, 0, text)); }
    void position(const QString& box, int pos) { add(step(PaintKind::Position, box, false, pos)); }
    void selectData(const QString& list, int data) { add(step(PaintKind::SelectData, list, false, data)); }
    void slider(const QString& name, int value) { add(step(PaintKind::Slider, name, false, value)); }
    void coupled(int item, int member) { add(step(PaintKind::Coupled, {}, false, item, member)); }
    void itemShown() { add(step(PaintKind::ItemShown)); }

    void entries(const QString& box, std::vector<im::Entry> list)
    {
        lists_[box] = list;
        add(step(PaintKind::Entries, box, false, 0, 0, {}, std::move(list)));
    }
    // Refills a combo or list box with the entries it is built with.
    void rebuild(const QString& box)
    {
        const im::Control* c = im::Find_Control(box);
        entries(box, c ? c->entries : std::vector<im::Entry>{});
    }
    void append(const QString& box, const std::vector<im::Entry>& more)
    {
        std::vector<im::Entry>& list = lists_[box];
        list.insert(list.end(), more.begin(), more.end());
        add(step(PaintKind::AddEntries, box, false, 0, 0, {}, more));
    }
    // Removes the entry at each position OptDisable lists, positions counting after earlier
    // removals. The box was refilled by this item's steps.
    void removeDisabled(const QString& box, const QString& optDisable)
    {
        std::vector<im::Entry>& list = lists_[box];
        for (int n : Removal_Positions(static_cast<int>(list.size()), optDisable)) {
            list.erase(list.begin() + n);
            add(step(PaintKind::RemoveAt, box, false, n));
        }
    }

    // Every member shown; "refresh": every member enabled; "disable": every member disabled
    // and switched off; other modes: visibility only.
    void optionState(const QString& mode, const QString& group)
    {
        const im::Control* c = im::Find_Control(group);
        if (!c)
            return;
        const bool disable = mode == QLatin1String("disable");
        if (disable)
            add(step(PaintKind::Exclusive, group, false));
        for (const im::Member& m : c->members) {
            const QString name = member(group, m.index);
            shown(name, true);
            if (mode == QLatin1String("refresh")) {
                enabled(name, true);
            } else if (disable) {
                enabled(name, false);
                if (c->type == im::ControlType::CheckGroup)
                    check(name, 0);
                add(step(PaintKind::Checked, name, false));
            }
        }
        if (disable)
            add(step(PaintKind::Exclusive, group, c->type == im::ControlType::OptionGroup));
    }
    // Piece i of the comma-separated text, when not empty, becomes the caption of member i.
    void optionCaptions(const QString& group, const QString& text)
    {
        if (text.isEmpty())
            return;
        for (int index : Group_Member_Indexes(group))
            if (const QString piece = Caption_Piece(text, index); !piece.isEmpty())
                caption(member(group, index), piece);
    }
    // Hides each listed member; returns whether a number lay outside the group's indexes.
    bool hideDisabled(const QString& group, const QString& optDisable)
    {
        if (!im::Find_Control(group))
            return false;
        const DisabledOptions disabled = Disabled_Options(Group_Member_Indexes(group), optDisable);
        for (int n : disabled.hidden)
            shown(member(group, n), false);
        return disabled.outside;
    }

private:
    static PaintStep step(PaintKind kind, const QString& name = {}, bool on = false, int number = 0, int member = 0,
                          const QString& text = {}, std::vector<im::Entry> entries = {})
    {
        return PaintStep{kind, name, on, number, member, text, std::move(entries)};
    }
    void add(PaintStep s) { out_.push_back(std::move(s)); }

    std::vector<PaintStep>& out_;
    std::map<QString, std::vector<im::Entry>> lists_;
};

// An option group: every member offered, the chassis' removals hidden, then `parts` (the
// item's own parts; `unsupported`: the chassis lacks its secondary part), then the member the
// value switches on.
using OptionParts = void (*)(Painter& p, const MenuRow& r, int v, bool unsupported);
void option(Painter& p, const MenuRow& r, int v, OptionParts parts = nullptr);
// A check-box group: every member offered, the removals hidden, `parts`, then box k checked for
// bit k of the value, for the first `count` members (-1: all of them).
using CheckParts = void (*)(Painter& p, const MenuRow& r, int v);
void checks(Painter& p, const MenuRow& r, int v, CheckParts parts = nullptr, int count = -1);
// A slider at the value, set without raising its handlers, and enabled.
void sliderQuietly(Painter& p, const MenuRow& r, int v);

} // namespace tavro::paint
