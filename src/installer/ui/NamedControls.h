#pragma once
// The Installer Menu window's controls by their design names, and what the window's parts do
// to a control by name: enable, show, caption, refill, select, read the member or entry
// chosen, and the looks of the Index entries. MenuPages fills the tables while the window is
// built; the loader, the marks, the handlers, the coupled items and the bonus and Wi-Fi frames
// reach every control through them.
#include "installer/MenuCatalogue.h"

#include <QHash>
#include <QLabel>
#include <QList>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QAbstractButton;
class QButtonGroup;

namespace tavro {

// The objectName of member `index` of a control array: `name(index)`.
inline QString arrayName(const QString& name, int index)
{
    return im::Member_Name(name, index);
}

// The three looks of an Index entry.
enum class EntryLook { Active, Inactive, Marked };

class NamedControls {
public:
    QWidget* control(const QString& name) const { return controls_.value(name); }
    template <typename T>
    T* ctl(const QString& name) const
    {
        return qobject_cast<T*>(controls_.value(name));
    }
    // Member `index` of a control array (`name(index)`).
    QWidget* member(const QString& name, int index) const;
    QButtonGroup* group(const QString& name) const { return groups_.value(name); }
    // The members of a group in the order of their indexes.
    QList<QAbstractButton*> members(const QString& group) const;

    void setEnabled(const QString& name, bool on);
    void setShown(const QString& name, bool on);
    // A label's text.
    void setCaption(const QString& name, const QString& text);
    // Refills a combo or list box with `entries` (`replace`), or appends them.
    void fillList(const QString& box, const std::vector<im::Entry>& entries, bool replace);
    // A check box's state from a number: 0 clear, 1 checked, anything else grey.
    static void setCheckState(QAbstractButton* b, int state);

    // Every member visible; "refresh": every member enabled; "disable": every member disabled
    // and switched off; other modes: visibility only.
    void Set_Option_State(const QString& mode, const QString& group);
    // Enables the list and selects the first entry whose item data is `value`.
    void Select_List_Item(const QString& list, int value);
    // Index of the first member switched on.
    std::optional<int> Get_Option_Index(const QString& group) const;
    // Item data of the selected entry.
    std::optional<int> Get_List_Selection(const QString& list) const;

    // Index entries and their looks.
    QLabel* indexEntry(int item) const;
    QLabel* bonusIndexEntry(int frame) const;
    static void Set_Entry_Look(QLabel* entry, EntryLook look);
    static void Set_Entry_Background(QLabel* entry, EntryLook look);
    static void Set_Entry_Text_Colour(QLabel* entry, EntryLook look);
    static bool Entry_Has_Background(const QLabel* entry, EntryLook look);

protected:
    NamedControls() = default;
    ~NamedControls() = default;

    QHash<QString, QWidget*> controls_;    // objectName -> widget, every named control
    QHash<QString, QButtonGroup*> groups_; // option and check-box arrays
};

} // namespace tavro
