/*
 * Provides the texts that the Installer Menu window and the profile words share: an item's Index
 * name, pieces of a chassis' comma-separated captions, the group members and list entries a
 * chassis' disable list takes away, the fixed words for the start channel, data channel and wake
 * hour, and the control behind each bonus row. Describe_Profile_Packet gets the profile's view
 * from Profile_View and copies each item and bonus frame into a words line, with the id "#n" or
 * "bonus n". Each helper works only from its arguments, the catalogue and constant tables.
 */
#include "installer/ProfileWords.h"

#include "installer/ItemDecoding.h"
#include "installer/ItemRules.h"
#include "installer/ProfileView.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <utility>

namespace tavro {

// ---------------------------------------------------------------- shared texts

QString Index_Text(int item, const std::optional<QString>& caption)
{
    const im::MenuItem* m = im::Find_Menu_Item(item);
    // With no caption, the catalogue's Index wording is used, and an item the catalogue lacks
    // gives an empty text.
    if (!caption)
        return m ? m->indexText : QString();
    // A caption equal to the built-in title keeps the Index wording. If that wording is empty, the
    // plain caption is used instead.
    if (m && *caption == m->title && !m->indexText.isEmpty())
        return m->indexText;
    return im::Plain_Caption(*caption);
}

QString Caption_Piece(const QString& optCaption, int position)
{
    if (optCaption.isEmpty() || position < 0)
        return {};
    // For example, "On,,Off" gives an empty piece at position 1, so the built-in caption stays;
    // position 3 is past the list and is empty too.
    const QStringList pieces = optCaption.split(QLatin1Char(','));
    return position < pieces.size() ? pieces[position] : QString();
}

QString Member_Caption(const im::Member& m, const QString& optCaption)
{
    const QString piece = Caption_Piece(optCaption, m.index);
    return piece.isEmpty() ? m.caption : piece;
}

DisabledOptions Disabled_Options(const std::vector<int>& memberIndexes, const QString& optDisable)
{
    DisabledOptions out;
    if (memberIndexes.empty() || optDisable.isEmpty())
        return out;
    // The lowest and highest member bound the group's span. For example, with members {0, 1, 3}
    // and disable numbers 2 and 5, number 2 is inside the span but is no member, so it hides
    // nothing, while 5 sets `outside`.
    const auto [lowest, highest] = std::minmax_element(memberIndexes.begin(), memberIndexes.end());
    for (int n : Option_Numbers(optDisable)) {
        if (n < *lowest || n > *highest)
            out.outside = true;
        else if (std::find(memberIndexes.begin(), memberIndexes.end(), n) != memberIndexes.end())
            out.hidden.push_back(n);
    }
    return out;
}

std::vector<int> Removal_Positions(int count, const QString& optDisable)
{
    std::vector<int> out;
    for (int n : Option_Numbers(optDisable)) {
        // Each accepted position shortens the list, so later numbers are checked against what is
        // left. For example, with count 4 and numbers 3, 3, the first is kept and count drops to
        // 3, so the second is beyond the list and is dropped. Negative numbers are dropped too.
        if (n >= 0 && n < count) {
            out.push_back(n);
            --count;
        }
    }
    return out;
}

std::vector<im::Entry> Chassis_Entries(std::vector<im::Entry> entries, const QString& optCaption,
                                       const QString& optDisable)
{
    // Captions are applied by position in the full list, before any removal, so a caption piece
    // always renames the entry at its original position.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const QString piece = Caption_Piece(optCaption, static_cast<int>(i));
        if (!piece.isEmpty())
            entries[i].text = piece;
    }
    // The positions are erased in the order given, and each one was already counted after the
    // earlier erasures, so every erase stays within the list.
    for (int position : Removal_Positions(static_cast<int>(entries.size()), optDisable))
        entries.erase(entries.begin() + position);
    return entries;
}

std::vector<im::Entry> Virtual_Start_Channels(int item103)
{
    std::vector<im::Entry> out;
    if (item103 != 0)
        return out;
    // This gives 864 entries, each with the channel number as both its text and its value.
    for (int c = 136; c <= 999; ++c)
        out.push_back({QString::number(c), c});
    return out;
}

QString Start_Channel_Text(int item4, int item6)
{
    switch (item4) {
    case 0:
        return QStringLiteral("Aux Input");
    case 253:
        return QStringLiteral("IP Channel");
    case 255:
        return QStringLiteral("Last Channel");
    default:
        return QString::number(Start_Channel_Number(item4, item6));
    }
}

QString Data_Channel_Text(int item119, bool domainName)
{
    switch (item119) {
    case 0:
        return QStringLiteral("Disabled");
    case 255:
        return QStringLiteral("Auto Search");
    case 253:
        return domainName ? QStringLiteral("IP Domain Name") : QStringLiteral("IP Address");
    default:
        return QString::number(item119);
    }
}

QString Wake_Hour_Text(int item121)
{
    // For example, 7 gives "7", and 128 or more gives "OFF".
    return item121 < 128 ? QString::number(item121) : QStringLiteral("OFF");
}

QString Bonus_Control(int category, int position)
{
    // These are the rows shown by a single control, keyed by (category, position). Rows shown by
    // members of an array control are handled by the ranges below.
    static const std::map<std::pair<int, int>, const char*> single = {
        {{1, 1}, "optWakeFrame"},     {{1, 2}, "sldAudioOffset"},     {{1, 3}, "sldVideoOffset"},
        {{1, 4}, "sldPCROffset"},     {{2, 6}, "txtVantixPortNum"},   {{3, 5}, "txtSTPortAddr"},
        {{3, 7}, "txtSTProgNum"},     {{3, 9}, "cboSTIPType"},        {{5, 1}, "optWakeFrame"},
        {{5, 2}, "sldAudioOffset"},   {{5, 3}, "sldVideoOffset"},     {{5, 4}, "sldPCROffset"},
        {{5, 5}, "optIGMPver"},       {{5, 6}, "cboMediaShare"},      {{7, 1}, "optWiFiMagicPacket"},
        {{7, 2}, "optWakeFrame"},     {{7, 3}, "sldAudioOffset"},     {{7, 4}, "sldVideoOffset"},
        {{7, 5}, "sldPCROffset"},     {{7, 6}, "optIGMPver"},         {{7, 7}, "cboMediaShare"},
        {{8, 1}, "txtVantixPortNum"}, {{8, 3}, "txtVantixDomainName"},
    };
    const auto member = [](const char* name, int index) {
        return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
    };
    // The single-control rows are checked first. For array rows, the member index counts from the
    // start of the range, so category 2, position 4 gives "txtVantixIPaddr(2)".
    if (const auto it = single.find({category, position}); it != single.end())
        return QString::fromLatin1(it->second);
    if (category == 2 && position >= 2 && position <= 5)
        return member("txtVantixIPaddr", position - 2);
    if (category == 3 && position >= 1 && position <= 4)
        return member("txtSTIPaddr", position - 1);
    if (category == 3 && position >= 10 && position <= 13)
        return member("txtSrcSTIPaddr", position - 10);
    // Every position of category 6 names the same list control.
    if (category == 6)
        return QStringLiteral("lstPreloadApps");
    return {};
}

QString Words_Line_Text(const WordsLine& line)
{
    // For example, the label "#4 Start", the meaning "12" and differs true give "#4 Start: 12 *".
    return line.label + QStringLiteral(": ") + line.meaning + (line.differs ? QStringLiteral(" *") : QString());
}

ProfileWords Describe_Profile_Packet(const Session& s, int chassis, int version, QByteArrayView profile,
                                     std::optional<QByteArrayView> bonusRecords)
{
    // The view already applies the loader's rules and the mark couplings; this function only
    // reshapes it into lines.
    const ProfileView view = Profile_View(s, chassis, version, profile, bonusRecords);
    ProfileWords out;
    out.registered = view.registered;
    for (const ItemView& item : view.items)
        out.items.push_back({QStringLiteral("#%1").arg(item.item), item.label, item.meaning, item.mark});
    for (const FrameView& frame : view.frames)
        out.bonus.push_back({QStringLiteral("bonus %1").arg(frame.frame), frame.label, frame.meaning, frame.mark});
    return out;
}

} // namespace tavro
