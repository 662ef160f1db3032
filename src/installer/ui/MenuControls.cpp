// The controls of one frame, built from their catalogue entries and laid out in rows.
#include "installer/ui/MenuPages.h"

#include "installer/MenuCatalogue.h"
#include "installer/ui/InstallerWindow.h"
#include "kit/ui/DropDownCombo.h"
#include "kit/ui/WindowKit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QTreeWidget>

#include <algorithm>

namespace tavro {

using im::ControlType;

// Places the controls of one item or bonus frame into `body` in catalogue order. Small
// controls (labels, boxes, combos, sliders) share a row while it stays narrow; groups,
// lists and sub-frames take rows of their own. A control naming a sub-frame as its parent
// goes into that sub-frame.
void MenuPages::buildControls(QWidget* body, const std::vector<im::Control>& controls)
{
    // Nothing is built for a null body; findChild in buildSharedFrameControls returns null when a
    // host frame has no child named "body".
    if (!body)
        return;
    // Labels that head members of a group are placed with the group.
    QStringList headings;
    // Every group name of every member becomes a heading. The main loop skips a Label whose
    // caption is one of them, and the last pass names it instead. Duplicates do no harm because
    // the list is only searched with contains().
    for (const im::Control& c : controls)
        for (const im::Member& m : c.members)
            if (!m.group.isEmpty())
                headings << m.group;

    // Sub-frames are looked up by name. A control whose parent comes later in the list, or is
    // never built, lands in body instead.
    QHash<QString, QWidget*> subFrames;
    // For each holder, openRow is the row of small controls that still takes widgets, and rowWidth
    // is its width in pixels so far.
    QHash<QWidget*, QHBoxLayout*> openRow;
    QHash<QWidget*, int> rowWidth;
    auto containerOf = [&](const im::Control& c) -> QWidget* {
        if (!c.parent.isEmpty() && subFrames.contains(c.parent))
            return subFrames.value(c.parent);
        return body;
    };
    // A widget that is not small closes the holder's open row, so the next small control starts a
    // fresh row beneath it.
    auto place = [&](QWidget* holder, QWidget* w, bool small) {
        // The holder's layout must be a QVBoxLayout. The frame body from buildFrameShell, the
        // Wi-Fi frame and every sub-frame are given one before their controls are placed.
        auto* box = static_cast<QVBoxLayout*>(holder->layout());
        if (!small) {
            openRow.remove(holder);
            box->addWidget(w);
            return;
        }
        const int width = w->sizeHint().width();
        QHBoxLayout* row = openRow.value(holder);
        // A row takes widgets while it stays within 300 pixels. Example: hints of 120 and 150 give
        // 0+120 then 124+150=274, which fits (width now 278). A third hint of 40 gives 318, which
        // is over 300, so it starts a new row.
        if (!row || rowWidth.value(holder) + width > 300) {
            row = new QHBoxLayout;
            row->setSpacing(4);
            box->addLayout(row);
            openRow.insert(holder, row);
            rowWidth.insert(holder, 0);
        }
        // Keep the row's stretch at its end.
        if (row->count() > 0 && row->itemAt(row->count() - 1)->spacerItem())
            delete row->takeAt(row->count() - 1);
        row->addWidget(w);
        // Each addition ends the row with a stretch, and the next addition removes it first, so
        // the row's widgets stay packed to the left.
        row->addStretch(1);
        // The extra 4 matches the row's spacing.
        rowWidth[holder] += width + 4;
    };

    // Members of an array as controls of their own, `name(index)`.
    auto buildMembers = [&](const im::Control& c, QWidget* parent) {
        // The returned widgets follow member order, and each is named `name(index)` by
        // buildArrayMember.
        std::vector<QWidget*> out;
        for (const im::Member& m : c.members)
            out.push_back(buildArrayMember(c, m, parent));
        return out;
    };
    // Only single controls count as small, never arrays, and only check boxes, combos, text boxes
    // and sliders. The final placement also treats plain labels as small.
    auto isSmall = [](const im::Control& c) {
        return c.count == 0 && (c.type == ControlType::CheckBox || c.type == ControlType::ComboBox ||
                                c.type == ControlType::TextBox || c.type == ControlType::Slider);
    };
    auto sameHolder = [&](const im::Control& a, const im::Control& b) { return containerOf(a) == containerOf(b); };

    const int count = static_cast<int>(controls.size());
    // Branches that take in the controls after the current one advance i themselves, so those
    // controls are not built twice.
    for (int i = 0; i < count; ++i) {
        const im::Control& c = controls[static_cast<std::size_t>(i)];
        const im::Control* next = i + 1 < count ? &controls[static_cast<std::size_t>(i + 1)] : nullptr;
        if (c.type == ControlType::Label && headings.contains(c.caption))
            continue; // built with its group
        QWidget* holder = containerOf(c);
        // The sub-frame enters subFrames before the controls that follow it are placed, so
        // controls naming it as their parent go inside it.
        if (c.type == ControlType::SubFrame) {
            auto* sub = new QGroupBox(c.caption, holder);
            sub->setObjectName(c.name);
            sub->setToolTip(c.tooltip);
            auto* lay = new QVBoxLayout(sub);
            lay->setContentsMargins(6, 2, 4, 4);
            lay->setSpacing(2);
            registerControl(sub);
            subFrames.insert(c.name, sub);
            place(holder, sub, false);
            continue;
        }
        if (c.type == ControlType::Slider) {
            // The end labels (captioned with the slider's ends) beside it, a row of range
            // labels spread beneath it.
            auto* strip = new QWidget(holder);
            auto* grid = new QGridLayout(strip);
            grid->setContentsMargins(0, 0, 0, 0);
            grid->setHorizontalSpacing(4);
            grid->setVerticalSpacing(0);
            grid->addWidget(buildControl(c, strip), 0, 1);
            // Takes in the labels that follow the slider in the same holder. A single label
            // captioned with the minimum or maximum goes to the left or right; a three-member
            // array becomes the row beneath; any other label ends the run.
            while (i + 1 < count) {
                const im::Control& n = controls[static_cast<std::size_t>(i + 1)];
                if (!sameHolder(n, c) || n.type != ControlType::Label)
                    break;
                if (n.count == 0 && (n.caption == QString::number(c.minimum) || n.caption == QString::number(c.maximum))) {
                    // Example: for a slider of 0..100, a label "0" goes to column 0 and a label
                    // "100" to column 2, with the slider in column 1.
                    grid->addWidget(buildControl(n, strip), 0, n.caption == QString::number(c.minimum) ? 0 : 2);
                } else if (n.count == 3) {
                    auto* range = new QWidget(strip);
                    auto* lay = new QHBoxLayout(range);
                    lay->setContentsMargins(0, 0, 0, 0);
                    const std::vector<QWidget*> labels = buildMembers(n, range);
                    for (std::size_t k = 0; k < labels.size(); ++k) {
                        if (k > 0)
                            lay->addStretch(1);
                        lay->addWidget(labels[k]);
                    }
                    // The range labels sit in row 1 under the slider's column, with stretches
                    // between them so the three spread across its width.
                    grid->addWidget(range, 1, 1);
                } else {
                    break;
                }
                ++i;
            }
            // The empty stretching column 3 keeps the slider and its end labels packed to the
            // left.
            grid->setColumnStretch(3, 1);
            place(holder, strip, false);
            continue;
        }
        // A non-text-box array followed, in the same holder, by a label array of the same count.
        // Example: four check boxes and four captions give a two-row grid, captions in row 0,
        // boxes in row 1, with stretch at column 4.
        if (c.count > 0 && next && next->count == c.count && next->type == ControlType::Label &&
            c.type != ControlType::TextBox && sameHolder(*next, c)) {
            // An array of boxes with an array of captions: each caption above its box.
            auto* strip = new QWidget(holder);
            auto* grid = new QGridLayout(strip);
            grid->setContentsMargins(0, 0, 0, 0);
            grid->setHorizontalSpacing(6);
            grid->setVerticalSpacing(1);
            const std::vector<QWidget*> boxes = buildMembers(c, strip);
            const std::vector<QWidget*> captions = buildMembers(*next, strip);
            for (std::size_t k = 0; k < boxes.size(); ++k) {
                grid->addWidget(captions[k], 0, static_cast<int>(k));
                grid->addWidget(boxes[k], 1, static_cast<int>(k));
            }
            grid->setColumnStretch(static_cast<int>(boxes.size()), 1);
            // The caption array has been built here and is skipped.
            ++i;
            place(holder, strip, false);
            continue;
        }
        if (c.count > 0) {
            // An array in one row. Address boxes take the label array that follows them
            // between them: dots between the boxes, or a caption before each box.
            auto* strip = new QWidget(holder);
            auto* lay = new QHBoxLayout(strip);
            lay->setContentsMargins(0, 0, 0, 0);
            lay->setSpacing(3);
            const std::vector<QWidget*> members = buildMembers(c, strip);
            std::vector<QWidget*> between;
            // A label array of count-1 fits between the boxes; one of count fits before each box.
            if (c.type == ControlType::TextBox && next && sameHolder(*next, c) && next->type == ControlType::Label &&
                (next->count == c.count - 1 || next->count == c.count)) {
                between = buildMembers(*next, strip);
                ++i;
            }
            // Example: four octet boxes with three dots give box0 dot0 box1 dot1 box2 dot2 box3.
            // With four captions it is cap0 box0 cap1 box1 cap2 box2 cap3 box3. With no labels the
            // boxes stand alone.
            const bool before = static_cast<int>(between.size()) == c.count;
            for (std::size_t k = 0; k < members.size(); ++k) {
                if (before)
                    lay->addWidget(between[k]);
                else if (k > 0 && k - 1 < between.size())
                    lay->addWidget(between[k - 1]);
                lay->addWidget(members[k]);
            }
            lay->addStretch(1);
            place(holder, strip, false);
            continue;
        }
        // A caption is paired with the next control when that control is single and in the same
        // holder, and is a check box, combo, text box or another label, but not a slider or a
        // group heading.
        if (c.type == ControlType::Label && next && next->count == 0 &&
            ((isSmall(*next) && next->type != ControlType::Slider) || next->type == ControlType::Label) &&
            !headings.contains(next->caption) && sameHolder(*next, c)) {
            // A caption and the box it names stay on one row.
            auto* pair = new QWidget(holder);
            auto* lay = new QHBoxLayout(pair);
            lay->setContentsMargins(0, 0, 0, 0);
            lay->setSpacing(4);
            lay->addWidget(buildControl(c, pair));
            lay->addWidget(buildControl(*next, pair));
            ++i;
            // The pair is placed as small, so it can share a row with other small controls.
            place(holder, pair, true);
            continue;
        }
        QWidget* w = buildControl(c, holder);
        // Groups, lists, list views and sub-frames reaching this point take rows of their own;
        // everything else shares rows.
        place(holder, w, c.type == ControlType::Label || isSmall(c));
    }
    // Labels heading group members that no control of this frame stands for are built
    // with the group (buildControl); those that are controls of their own are registered
    // there under their name.
    for (const im::Control& c : controls) {
        // findChildren searches every level below body. The first unnamed label with the heading's
        // text takes the control's name, so a second control with the same caption matches the
        // next unnamed one.
        if (c.type != ControlType::Label || !headings.contains(c.caption))
            continue;
        for (QLabel* l : body->findChildren<QLabel*>())
            if (l->objectName().isEmpty() && l->text() == c.caption) {
                l->setObjectName(c.name);
                l->setToolTip(c.tooltip);
                registerControl(l);
                break;
            }
    }
}

QWidget* MenuPages::buildControl(const im::Control& c, QWidget* parent)
{
    QWidget* w = nullptr;
    switch (c.type) {
    case ControlType::OptionGroup:
    case ControlType::CheckGroup: {
        const bool options = c.type == ControlType::OptionGroup;
        auto* holder = new QWidget(parent);
        holder->setObjectName(c.name + QStringLiteral("_members"));
        auto* grid = new QGridLayout(holder);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(10);
        grid->setVerticalSpacing(1);
        // The button group is owned by the window and stored under the control's name. It is
        // exclusive only for option groups.
        auto* bg = new QButtonGroup(&window_);
        bg->setObjectName(c.name);
        bg->setExclusive(options);
        groups_.insert(c.name, bg);
        // Long groups go into two columns; a heading starts a new run of members.
        const int n = static_cast<int>(c.members.size());
        // Groups of more than six members get two columns. Example: 9 members give (9+1)/2 = 5 per
        // column. With six or fewer, perColumn equals the member count, so no column break
        // happens.
        const int perColumn = n > 6 ? (n + 1) / 2 : n;
        int row = 0, col = 0, inColumn = 0;
        QString lastGroup;
        for (const im::Member& m : c.members) {
            // In a long group, a new heading opens a new column when the current one already holds
            // members. The heading label takes a row of its own.
            if (m.group != lastGroup && !m.group.isEmpty()) {
                if (inColumn > 0 && n > 6) {
                    ++col;
                    row = 0;
                    inColumn = 0;
                }
                grid->addWidget(new QLabel(m.group, holder), row++, col);
                lastGroup = m.group;
            } else if (inColumn >= perColumn && lastGroup.isEmpty()) {
                ++col;
                row = 0;
                inColumn = 0;
            }
            QAbstractButton* b = options ? static_cast<QAbstractButton*>(new QRadioButton(m.caption, holder))
                                         : static_cast<QAbstractButton*>(new QCheckBox(m.caption, holder));
            b->setObjectName(arrayName(c.name, m.index));
            b->setToolTip(m.tooltip.isEmpty() ? c.tooltip : m.tooltip);
            // The button's id is the member's index, so the group's ids are the catalogue indexes
            // and not positions.
            bg->addButton(b, m.index);
            registerControl(b);
            grid->addWidget(b, row++, col);
            ++inColumn;
        }
        // The stretching column after the last used one keeps the members packed to the left.
        grid->setColumnStretch(col + 1, 1);
        return holder;
    }
    case ControlType::CheckBox:
        w = new QCheckBox(c.caption, parent);
        break;
    case ControlType::ComboBox: {
        auto* cbo = new DropDownCombo(parent); // tells before its list opens (#99)
        for (const im::Entry& e : c.entries)
            cbo->addItem(e.text, e.data);
        openAsList(cbo); // lists of hundreds of numbers open at about 20 rows
        cbo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        w = cbo;
        break;
    }
    case ControlType::ListBox:
    case ControlType::CheckList: {
        auto* lst = new QListWidget(parent);
        for (const im::Entry& e : c.entries) {
            auto* it = new QListWidgetItem(e.text, lst);
            it->setData(Qt::UserRole, e.data);
            if (c.type == ControlType::CheckList)
                it->setCheckState(Qt::Unchecked);
        }
        // Between 3 and 8 rows are shown. Example: 2 entries give 3 rows and 20 entries give 8,
        // plus 8 pixels for the frame.
        const int rows = std::clamp(static_cast<int>(c.entries.size()), 3, 8);
        lst->setFixedHeight(rows * lst->fontMetrics().height() + 8);
        w = lst;
        break;
    }
    case ControlType::Slider: {
        auto* sld = new QSlider(Qt::Horizontal, parent);
        sld->setRange(c.minimum, c.maximum);
        sld->setSingleStep(c.smallStep);
        sld->setPageStep(c.largeStep);
        if (c.tickInterval > 0) {
            sld->setTickInterval(c.tickInterval);
            sld->setTickPosition(QSlider::TicksBelow);
        }
        sld->setMinimumWidth(160);
        w = sld;
        break;
    }
    case ControlType::TextBox: {
        // The box starts out holding the control's caption as its text.
        auto* txt = new QLineEdit(c.caption, parent);
        if (c.maxLength > 0) {
            txt->setMaxLength(c.maxLength);
            // The width fits maxLength+1 zero digits plus 12 pixels. Example: a maxLength of 3
            // allows four digit widths plus 12.
            txt->setMaximumWidth(txt->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (c.maxLength + 1) + 12);
        }
        if (c.password)
            txt->setEchoMode(QLineEdit::Password);
        w = txt;
        break;
    }
    case ControlType::ListView: {
        auto* lvw = new QTreeWidget(parent);
        lvw->setColumnCount(static_cast<int>(c.columns.size()));
        lvw->setHeaderHidden(true);
        lvw->setRootIsDecorated(false);
        // A list view is always six text rows high, plus 8 pixels, whatever its contents.
        lvw->setFixedHeight(lvw->fontMetrics().height() * 6 + 8);
        w = lvw;
        break;
    }
    case ControlType::SubFrame:
        w = new QGroupBox(c.caption, parent);
        break;
    case ControlType::Label:
        w = new QLabel(c.caption, parent);
        break;
    }
    // Each control is registered under its object name in the window's table; a later control with
    // the same name replaces the earlier entry.
    w->setObjectName(c.name);
    w->setToolTip(c.tooltip);
    registerControl(w);
    return w;
}

} // namespace tavro
