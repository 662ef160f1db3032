/*
 * Turns a stored menu-item value into the words its catalogue control shows, by finding the
 * control by name and reading its members, entries or slider range. kindWords chooses the path
 * from the first three letters of a row's BoxName. Option and check-box groups go through
 * GroupView, sliders through sliderWords, list boxes through entryWithData over Chassis_Entries,
 * and combos through entryWithText. When no member or entry stands for a value, the result is a
 * noOption or noEntry text that carries the value.
 */
#include "installer/ItemWords.h"

#include "installer/ItemDecoding.h"

#include <algorithm>

namespace tavro::words {

QString noOption(int value)
{
    return QStringLiteral("no option (value %1)").arg(value);
}

QString noEntry(int value, const char* what)
{
    return QStringLiteral("no entry (%1 %2)").arg(QLatin1String(what)).arg(value);
}

// The catalogue's text of a label, sub-frame or check box, or of member `index` of a label
// array.
QString captionOf(const char* name, int index)
{
    const im::Control* c = im::Find_Control(QString::fromLatin1(name));
    if (!c)
        return {};
    // A negative index asks for the control's own caption with its '&' marks stripped; member
    // captions are returned as stored.
    if (index < 0)
        return im::Plain_Caption(c->caption);
    for (const im::Member& m : c->members)
        if (m.index == index)
            return m.caption;
    return {};
}

const im::Member* memberOf(const im::Control* group, int index)
{
    if (!group)
        return nullptr;
    for (const im::Member& m : group->members)
        if (m.index == index)
            return &m;
    return nullptr;
}

bool contains(const std::vector<int>& v, int x)
{
    return std::find(v.begin(), v.end(), x) != v.end();
}

QString entryWithText(const std::vector<im::Entry>& entries, const QString& text, const QString& missing)
{
    // This returns the searched text itself, not an entry field. For a combo holding "0".."99",
    // value 42 gives "42", while 120 gives `missing`, e.g. "no entry (value 120)".
    for (const im::Entry& e : entries)
        if (e.text == text)
            return text;
    return missing;
}

QString entryAt(const std::vector<im::Entry>& entries, int position, int value)
{
    return position >= 0 && position < static_cast<int>(entries.size()) ? entries[static_cast<std::size_t>(position)].text
                                                                        : noEntry(value);
}

QString entryWithData(const std::vector<im::Entry>& entries, int data, int value)
{
    for (const im::Entry& e : entries)
        if (e.data == data)
            return e.text;
    return noEntry(value);
}

const std::vector<im::Entry>& entriesOf(const char* name)
{
    // The static empty vector keeps the returned reference valid when no control has that name.
    static const std::vector<im::Entry> none;
    const im::Control* c = im::Find_Control(QString::fromLatin1(name));
    return c ? c->entries : none;
}

QString joined(const QStringList& parts)
{
    return parts.join(QStringLiteral(", "));
}

QString sliderWords(int item, int v, const im::Control* slider)
{
    // These cases come before the range test because 255 lies above #7's 0..63 slider and 0 lies
    // below #120's 1..255 slider.
    if (item == 7 && v == 255)
        return captionOf("chkStartVol");
    if (item == 120 && v == 0)
        return captionOf("chkPsdoPwrOff");
    if (!slider || v < slider->minimum || v > slider->maximum)
        return QStringLiteral("out of range (value %1)").arg(v);
    if (item == 7 || item == 8 || item == 9)
        return QStringLiteral("%1 (%2 %)").arg(v).arg(Displayed_Volume(v));
    return QString::number(v);
}

QString kindWords(const MenuRow& r, int v)
{
    const int n = r.MenuNum;
    // The prefix picks the path, e.g. "optAC" is an option group; any prefix not matched below
    // reads as the plain number.
    const QString kind = r.BoxName.left(3);
    if (kind == QLatin1String("opt"))
        return GroupView(r.BoxName, r.OptCaption, r.OptDisable).option(Option_Member(n, v), v);
    if (kind == QLatin1String("chk"))
        return GroupView(r.BoxName, r.OptCaption, r.OptDisable).checked(v);
    if (kind == QLatin1String("sld"))
        return sliderWords(n, v, im::Find_Control(r.BoxName));
    const im::Control* box = im::Find_Control(r.BoxName);
    static const std::vector<im::Entry> none;
    const std::vector<im::Entry>& entries = box ? box->entries : none;
    if (kind == QLatin1String("lst"))
        return entryWithData(Chassis_Entries(entries, r.OptCaption, r.OptDisable), v, v);
    if (kind == QLatin1String("cbo"))
        return entryWithText(entries, QString::number(v), noEntry(v));
    return QString::number(v);
}

} // namespace tavro::words
