// The words of a profile and the Installer Menu window cannot drift apart: for every item of
// the catalogue with a control and the choices it offers (every member and word entry, the
// ends and a middle of number lists and sliders, each check box alone, the parts of the packed
// items, and values the window cannot show), and for a table of values per bonus frame, the
// window loaded with the profile (through the configuration list's "<<", as a TLX file's
// profile reaches it) shows what Describe_Profile_Packet says, and marks exactly the lines
// that differ.
//
// Each round gives every item its next choice at once, so the coupled items meet each other's
// values too; the window reads its texts from the controls by their design names.
#include "InstallerWindowFixture.h"

#include "configlist/Moves.h"
#include "format/BonusRecords.h"
#include "installer/ItemRules.h"
#include "installer/MenuCatalogue.h"
#include "installer/MenuRows.h"
#include "installer/ProfileWords.h"
#include "store/Db.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSlider>

#include <map>
#include <set>

using namespace tavro;
using tavro::test::InstallerWindowTest;

namespace {

using Bytes = std::map<int, int>; // profile byte -> value

// The values tried for one item, each as the profile bytes it sets.
using Choices = std::vector<Bytes>;

// First, middle and last of a long run of numbers; every value of a short one.
std::vector<int> spread(const std::vector<int>& values)
{
    if (values.size() <= 12)
        return values;
    return {values.front(), values[values.size() / 2], values.back()};
}

Choices single(int item, const std::vector<int>& values)
{
    Choices out;
    for (int v : values)
        out.push_back({{item, v}});
    return out;
}

// The values an item's control offers, and one it cannot show.
Choices choicesFor(const im::MenuItem& item)
{
    const int n = item.number;
    const auto packed = [&](std::initializer_list<int> values) { return single(n, values); };
    switch (n) {
    case 4: { // with #104's minor number, both carrying high parts in #6
        Choices out;
        const std::pair<int, int> starts[] = {{255, 0}, {0, 0}, {253, 5}, {1, 0}, {135, 1}, {136, 255}, {251, 256},
                                              {500, 999}, {751, 1000}, {999, 16383}, {7, 513}};
        for (const auto& [channel, minor] : starts) {
            if (channel == 0 || channel == 253 || channel == 255) {
                out.push_back({{4, channel}, {104, minor & 255}, {6, (minor / 256) & 63}});
            } else {
                const StartChannelBytes b = Start_Channel_Bytes(channel, minor);
                out.push_back({{4, b.item4}, {104, minor & 255}, {6, b.item6}});
            }
        }
        return out;
    }
    case 104:
        return {}; // with #4
    case 7:
        return packed({0, 31, 63, 255, 64});
    case 9: // below #7 and #8 in some rounds, which the window and the words warn of
        return packed({63, 16, 0, 31, 64});
    case 120:
        return packed({0, 1, 128, 255});
    case 20: // mode in bits 4..5, bed position in bits 0..3, speaker in bit 6
        return packed({0x00, 0x41, 0x10, 0x58, 0x27, 0x1C, 0x30});
    case 27: // mode in bits 0..1, voltage in bits 4..5, speaker in bits 6..7
        return packed({0, 1 + 16 + 128, 2 + 32 + 64, 1, 2 + 48 + 192, 3});
    case 35:
        return packed({0, 4, 1, 5, 6, 3});
    case 87:
        return packed({0, 1, 17, 34, 49, 3});
    case 93:
        return packed({0, 1, 5, 10, 13, 3});
    case 113:
        return packed({0, 1, 4, 130, 132, 5, 7});
    case 49:
        return packed({0, 1, 2, 5, 8, 9, 14});
    case 99:
        return packed({0, 4, 5, 100, 101, 200, 201, 202, 255, 230});
    default:
        break;
    }
    const im::Control* c = im::Find_Control(item.boxName);
    if (!c)
        return {};
    std::vector<int> values;
    switch (c->type) {
    case im::ControlType::OptionGroup:
        for (const im::Member& m : c->members)
            values.push_back(m.value);
        values.push_back(c->members.back().index == 255 ? 9 : c->members.back().index + 1);
        break;
    case im::ControlType::CheckGroup:
        values.push_back(0);
        for (const im::Member& m : c->members)
            values.push_back(m.value);
        break;
    case im::ControlType::ComboBox:
    case im::ControlType::ListBox: {
        // Every entry of a short list; of a long one the words and a spread of the rest.
        std::vector<int> words, rest;
        int largest = -1;
        for (const im::Entry& e : c->entries) {
            if (e.data == im::kNoValue)
                continue;
            const bool word = !e.text.contains(QRegularExpression(QStringLiteral("[0-9]")));
            (word ? words : rest).push_back(e.data);
            if (e.data < 255)
                largest = std::max(largest, e.data);
        }
        if (words.size() + rest.size() <= 12) {
            values = words;
            values.insert(values.end(), rest.begin(), rest.end());
        } else {
            values = words;
            for (int v : spread(rest))
                values.push_back(v);
        }
        values.push_back(largest + 1); // beyond the list
        break;
    }
    case im::ControlType::Slider:
        values = {c->minimum, (c->minimum + c->maximum) / 2, c->maximum};
        if (c->maximum < 255)
            values.push_back(c->maximum + 1);
        break;
    default:
        break;
    }
    return single(n, values);
}

// Bonus values per category for a round: raw bytes as a TLX file carries them.
QByteArray bonusRecords(int round, const std::map<int, int>& categories)
{
    struct Round {
        int wake, audio, video, pcr, igmp, media, wifi;
        std::vector<int> address;
        int port, program, type;
        std::vector<int> source;
        bool apps;
        const char* domain; // nullptr: no category 8 record
    };
    static const Round rounds[] = {
        {0, 0, 0, 0, 2, 0, 0, {0, 0, 0, 0}, 0, 1, 0, {0, 0, 0, 0}, false, nullptr},
        {1 + 16 * 2, 256 - 50, 50, 256 - 12, 3, 31, 1, {192, 168, 1, 10}, 8080, 256, 1, {10, 0, 0, 5}, true, "tv.hotel.xy"},
        {2, 51, 10, 0, 1, 5, 2, {255, 255, 255, 255}, 65535, 65535, 2, {1, 2, 3, 4}, false, nullptr},
        {3 + 16, 10, 256 - 1, 5, 2, 16, 3, {239, 1, 2, 3}, 5004, 7, 0, {0, 0, 0, 9}, true, "Type_DNS_Entry"},
        {0x12, 0, 0, 0, 3, 13, 0, {10, 10, 10, 10}, 80, 1, 1, {0, 0, 0, 0}, false, "x"},
    };
    const Round& r = rounds[round % std::size(rounds)];
    QByteArray out;
    const auto record = [&](int category, const std::vector<int>& values, const QByteArray& text = {}) {
        out.append(static_cast<char>(category));
        out.append(static_cast<char>(values.size() + text.size()));
        for (int v : values)
            out.append(static_cast<char>(v));
        out.append(text);
    };
    for (const auto& [category, rows] : categories) {
        switch (category) {
        case 1:
            record(1, {r.wake, r.audio, r.video, r.pcr});
            break;
        case 2:
            record(2, {0, r.address[0], r.address[1], r.address[2], r.address[3], r.port / 256, r.port % 256});
            break;
        case 3:
            record(3, {r.address[3], r.address[2], r.address[1], r.address[0], r.port / 256, r.port % 256, r.program / 256,
                       r.program % 256, r.type, r.source[0], r.source[1], r.source[2], r.source[3]});
            break;
        case 5:
            record(5, {r.wake, r.audio, r.video, r.pcr, r.igmp, r.media});
            break;
        case 6: {
            std::vector<int> apps;
            for (int i = 0; i < rows; ++i)
                apps.push_back(r.apps ? (i % 3 != 1) : (i == 2));
            record(6, apps);
            break;
        }
        case 7:
            record(7, {r.wifi, r.wake, r.audio, r.video, r.pcr, r.igmp, r.media});
            break;
        case 8:
            if (r.domain)
                record(8, {r.port / 256, r.port % 256}, QByteArray(r.domain));
            break;
        default:
            break;
        }
    }
    return out;
}

QString plain(const QString& caption)
{
    return im::Plain_Caption(caption).trimmed();
}

class DriftTest : public InstallerWindowTest {
protected:
    // The valid categories of the chassis' bonus template, with their number of rows.
    std::map<int, int> bonusCategories(int chassis, int version)
    {
        std::map<int, int> out;
        SQLite::Database ref = db::openRead(s().paths.reference);
        SQLite::Statement t(ref, "SELECT BonusTemplate FROM Chassis_List WHERE ChassisNum = ? AND VerPTCNVRAM = ?");
        t.bind(1, chassis);
        t.bind(2, version);
        // An unregistered chassis has the generic template.
        const std::string table = !t.executeStep() ? "BonusDefault" : t.getColumn(0).isNull() ? "" : t.getColumn(0).getString();
        if (table.empty())
            return out;
        SQLite::Statement q(ref, "SELECT CategoryID, count(*) FROM " + table + " WHERE ValidCategory = 1 GROUP BY CategoryID");
        while (q.executeStep())
            out[q.getColumn(0).getInt()] = q.getColumn(1).getInt();
        return out;
    }
    QByteArray templateDefaults(const std::string& table)
    {
        QByteArray bytes(128, 0);
        SQLite::Database ref = db::openRead(s().paths.reference);
        SQLite::Statement q(ref, "SELECT MenuNum, InsDefault FROM \"" + table + "\"");
        while (q.executeStep())
            bytes[q.getColumn(0).getInt()] = static_cast<char>(q.getColumn(1).getInt());
        return bytes;
    }

    // The profile through the configuration list into the working store, as "<<" takes it.
    void takeFromList(int chassis, int version, const QByteArray& profile, const QByteArray& records)
    {
        QStringList values;
        for (char b : profile)
            values << QString::number(static_cast<unsigned char>(b));
        tavro::test::exec(s().paths.list, "DELETE FROM Installer_Menu; DELETE FROM Bonus_Menu;");
        SQLite::Database list = db::openWrite(s().paths.list);
        SQLite::Statement q(list, "INSERT INTO Installer_Menu VALUES (11, ?, ?, 0, 131, ?)");
        q.bind(1, chassis);
        q.bind(2, version);
        q.bind(3, db::utf8(values.join(' ')));
        q.exec();
        SQLite::Statement b(list, "INSERT INTO Bonus_Menu VALUES (7, ?, ?, 0, ?, ?)");
        b.bind(1, chassis);
        b.bind(2, version);
        b.bind(3, static_cast<int>(records.size()) + 3);
        b.bind(4, db::utf8(tlx::Bonus_Records_Text(records)));
        b.exec();
        ASSERT_TRUE(Profile_From_List(s(), {11, chassis, version, 0, true}).moved);
    }

    QAbstractButton* checkedMember(const QString& group) const
    {
        QButtonGroup* g = win->group(group);
        for (QAbstractButton* b : g ? g->buttons() : QList<QAbstractButton*>{})
            if (b->isChecked())
                return b;
        return nullptr;
    }
    // A member's caption with the heading it stands under.
    QString memberShown(const QString& group, QAbstractButton* b) const
    {
        const int index = win->group(group)->id(b);
        QString text = plain(b->text());
        if (const im::Control* c = im::Find_Control(group))
            for (const im::Member& m : c->members)
                if (m.index == index && !m.group.isEmpty())
                    text += " (" + m.group + ")";
        return text;
    }
    // The checked option's caption, with its heading and the hidden look; `value` for none.
    QString optionShown(const QString& group, int value) const
    {
        QAbstractButton* b = checkedMember(group);
        if (!b)
            return QStringLiteral("no option (value %1)").arg(value);
        QString text = memberShown(group, b);
        if (b->isHidden())
            text += QStringLiteral(" (hidden, value %1)").arg(value);
        return text;
    }
    QString comboShown(const QString& name, const QString& missing) const
    {
        auto* c = win->ctl<QComboBox>(name);
        return c && c->currentIndex() >= 0 ? c->currentText() : missing;
    }
    static QString noEntry(int v) { return QStringLiteral("no entry (value %1)").arg(v); }
    bool offered(const QString& name) const
    {
        QWidget* w = win->control(name);
        return w && !w->isHidden() && w->isEnabled();
    }
    // A check box in a spare bit: its caption when checked, "(grey)" when grey.
    QString checkShown(const QString& name) const
    {
        auto* c = win->ctl<QCheckBox>(name);
        if (!c || c->checkState() == Qt::Unchecked)
            return {};
        return plain(c->text()) + (c->checkState() == Qt::PartiallyChecked ? QStringLiteral(" (grey)") : QString());
    }

    // What the window shows for item n, told as the words tell it.
    QString itemShown(const MenuRow& row)
    {
        const int n = row.MenuNum;
        const int v = static_cast<int>(value(n));
        const QString box = row.BoxName;
        QStringList parts;
        const auto add = [&](const QString& part) {
            if (!part.isEmpty())
                parts << part;
        };
        switch (n) {
        case 4:
            return comboShown(box, Start_Channel_Kind(v) == StartChannel::Channel
                                       ? QStringLiteral("no entry (channel %1)").arg(Start_Channel_Number(v, static_cast<int>(value(6))))
                                       : noEntry(v));
        case 104:
            return comboShown(box, QStringLiteral("no entry (minor %1)").arg(Start_Minor_Number(v, static_cast<int>(value(6)))));
        case 7:
        case 8:
        case 9: {
            if (n == 7 && win->ctl<QCheckBox>("chkStartVol")->isChecked())
                return plain(win->ctl<QCheckBox>("chkStartVol")->text());
            if (win->ctl<QSlider>(box)->value() != v)
                return QStringLiteral("out of range (value %1)").arg(v);
            const char* label = n == 7 ? "lblStVolConverted" : n == 8 ? "lblMinVolConverted" : "lblMaxVolConverted";
            QString shown = QStringLiteral("%1 (%2 %)").arg(v).arg(win->ctl<QLabel>(label)->text());
            // The warning of a start or minimum volume above the maximum.
            if (n != 9 && !win->control(arrayName("imgVolumeLimit", n))->isHidden())
                shown += QStringLiteral(" (above the maximum %1)").arg(win->ctl<QSlider>("sldMaxVol")->value());
            return shown;
        }
        case 120:
            if (win->ctl<QCheckBox>("chkPsdoPwrOff")->isChecked())
                return plain(win->ctl<QCheckBox>("chkPsdoPwrOff")->text());
            return QString::number(win->ctl<QSlider>(box)->value());
        case 20:
            if (!checkedMember(box))
                return QStringLiteral("no option (value %1)").arg(v);
            add(optionShown(box, v));
            if (win->control("cboIRbed")->isEnabled())
                add(plain(win->ctl<QLabel>("lblIRbed")->text()) + ' ' + comboShown("cboIRbed", noEntry(v)));
            if (offered("fraIRSpkr"))
                add(optionShown("optIRSpkr", v));
            return parts.join(", ");
        case 27: {
            if (!checkedMember(box))
                return QStringLiteral("no option (value %1)").arg(v);
            add(optionShown(box, v));
            if (offered("fraPillowSpkVolt")) {
                const QList<QListWidgetItem*> chosen = win->ctl<QListWidget>("lstPillowSpkVolt")->selectedItems();
                add(chosen.isEmpty() ? noEntry(v) : chosen.front()->text());
            }
            if (offered("fraHospSpkr"))
                add(optionShown("optHospSpkr", v));
            return parts.join(", ");
        }
        case 35:
        case 87:
        case 93:
        case 113: {
            if (!checkedMember(box))
                return QStringLiteral("no option (value %1)").arg(v);
            add(optionShown(box, v));
            if (n == 113) {
                if (!win->control("txtJXQDisable")->isHidden() || !win->control("chkJXQDisable")->isHidden())
                    add(checkShown("chkJXQDisable"));
            } else {
                const char* frame = n == 35 ? "fraHPDHDMI1" : n == 87 ? "fraRGBAutoAdj" : "fraRJPScaler";
                const char* check = n == 35 ? "chkHPDHDMI1" : n == 87 ? "chkRGBAutoAdj" : "chkRJPScaler";
                if (offered(frame))
                    add(checkShown(check));
            }
            return parts.join(", ");
        }
        case 49:
            add(comboShown(box, noEntry(v)));
            add(checkShown("chkDisAudioMenu"));
            return parts.join(", ");
        case 99: {
            if (checkedMember("optBacklight"))
                return optionShown("optBacklight", v);
            bool level = false;
            const QString text = comboShown(box, {});
            text.toInt(&level);
            if (!level)
                return v >= 201 ? QStringLiteral("no option (value %1)").arg(v) : noEntry(v);
            return plain(win->ctl<QLabel>("lblBacklight")->text()) + ' ' + text;
        }
        default:
            break;
        }
        const QString kind = box.left(3);
        if (kind == "opt")
            return optionShown(box, v);
        if (kind == "cbo")
            return comboShown(box, noEntry(v));
        if (kind == "sld")
            return win->ctl<QSlider>(box)->value() == v ? QString::number(v) : QStringLiteral("out of range (value %1)").arg(v);
        if (kind == "lst") {
            const QList<QListWidgetItem*> chosen = win->ctl<QListWidget>(box)->selectedItems();
            return chosen.isEmpty() ? noEntry(v) : chosen.front()->text();
        }
        if (kind == "chk") {
            QButtonGroup* g = win->group(box);
            QList<QAbstractButton*> boxes = g->buttons();
            std::sort(boxes.begin(), boxes.end(), [g](auto* a, auto* b) { return g->id(a) < g->id(b); });
            for (QAbstractButton* b : boxes)
                if (qobject_cast<QCheckBox*>(b)->checkState() == Qt::Checked && !b->isHidden())
                    parts << memberShown(box, b);
            return parts.isEmpty() ? QStringLiteral("none checked") : parts.join(", ");
        }
        return {};
    }

    Session& s_() const { return const_cast<DriftTest*>(this)->s(); }
    QString boxText(const QString& name) const { return win->ctl<QLineEdit>(name)->text(); }
    QString address(const char* name) const
    {
        QStringList octets;
        for (int i = 0; i < 4; ++i)
            octets << boxText(arrayName(QString::fromLatin1(name), i));
        return octets.join('.');
    }
    QString offsetShown(const char* name) const
    {
        auto* sld = win->ctl<QSlider>(name);
        const QString shown = win->findChild<QLabel*>(QString::fromLatin1(name) + "Value")->text();
        if (shown != QString::number(sld->value() * 10))
            return QStringLiteral("out of range (value %1)").arg(shown.toInt() / 10);
        return shown;
    }
    // The value a bonus option group stands for: the last row of a valid category that the
    // window loaded into it (the wake-up frame and magic packet are the nibbles of one).
    int bonusValue(const QString& group) const
    {
        int v = 0;
        for (const BonusRow& r : Read_Bonus_Rows(s_()))
            if (r.ValidCategory && r.CateActive &&
                Bonus_Control(r.CategoryID, r.CateNum) == (group == "optMagicPacket" ? "optWakeFrame" : group))
                v = r.CateVal.value_or(0);
        return group == "optMagicPacket" ? (v & 240) / 16 : group == "optWakeFrame" ? v & 15 : v;
    }
    QString bonusOption(const QString& group) const
    {
        QAbstractButton* b = checkedMember(group);
        return b ? optionShown(group, win->group(group)->id(b)) : QStringLiteral("no option (value %1)").arg(bonusValue(group));
    }

    // What bonus frame f shows, told as the words tell it.
    QString frameShown(int f) const
    {
        QStringList parts;
        switch (f) {
        case 1:
            parts << plain(win->ctl<QGroupBox>("fraWakeFrame")->title()) + ' ' + bonusOption("optWakeFrame");
            if (!win->control("fraMagicPacket")->isHidden())
                parts << plain(win->ctl<QGroupBox>("fraMagicPacket")->title()) + ' ' + bonusOption("optMagicPacket");
            return parts.join(", ");
        case 2:
            return offsetShown("sldAudioOffset");
        case 3:
            return offsetShown("sldVideoOffset");
        case 4:
            return offsetShown("sldPCROffset");
        case 6:
            return address("txtVantixIPaddr");
        case 7:
            return boxText("txtVantixPortNum");
        case 8: {
            const auto label = [this](int i) { return win->ctl<QLabel>(arrayName("lblSTIPChannel", i))->text() + ' '; };
            auto* type = win->ctl<QComboBox>("cboSTIPType");
            parts << label(0) + address("txtSTIPaddr") << label(4) + boxText("txtSTPortAddr")
                  << label(5) + boxText("txtSTProgNum")
                  << label(6) + (type->currentIndex() >= 0 ? type->currentText() : noEntry(bonusValue("cboSTIPType")));
            if (win->Source_Address_Supported())
                parts << win->ctl<QLabel>(arrayName("lblSourceAddr", 0))->text() + ' ' + address("txtSrcSTIPaddr");
            return parts.join(", ");
        }
        case 9:
            return bonusOption("optIGMPver");
        case 10:
            for (int k = 0; k < 5; ++k) {
                auto* c = qobject_cast<QComboBox*>(win->member("cboMediaShare", k));
                if (!c->isHidden() && c->currentIndex() == 1)
                    parts << qobject_cast<QLabel*>(win->member("lblMediaShare", k))->text();
            }
            return parts.isEmpty() ? QStringLiteral("none enabled") : parts.join(", ");
        case 11: {
            auto* apps = win->ctl<QListWidget>("lstPreloadApps");
            for (int i = 0; i < apps->count(); ++i)
                if (apps->item(i)->checkState() == Qt::Checked)
                    parts << apps->item(i)->text();
            return parts.isEmpty() ? QStringLiteral("none checked") : parts.join(", ");
        }
        case 12:
            return bonusOption("optWiFiMagicPacket");
        case 13:
            return boxText("txtVantixDomainName");
        default:
            return {};
        }
    }

    // Loads each round's profile into a fresh window and compares it with the words.
    void compareRounds(int chassis, int version, const std::string& itemTemplate)
    {
        const QByteArray base = templateDefaults(itemTemplate);
        const std::map<int, int> categories = bonusCategories(chassis, version);
        std::vector<Choices> choices;
        for (const im::MenuItem& item : im::Menu_Items())
            if (!item.boxName.isEmpty())
                if (Choices c = choicesFor(item); !c.empty())
                    choices.push_back(std::move(c));
        std::size_t rounds = 0;
        for (const Choices& c : choices)
            rounds = std::max(rounds, c.size());

        for (std::size_t round = 0; round < rounds; ++round) {
            QByteArray profile = base;
            for (const Choices& c : choices)
                for (const auto& [n, v] : c[round % c.size()])
                    profile[n] = static_cast<char>(v);
            const QByteArray records = bonusRecords(static_cast<int>(round), categories);
            takeFromList(chassis, version, profile, records);
            const ProfileWords words = Describe_Profile_Packet(s(), chassis, version, profile, records);
            open();
            compare(words, chassis, round);
        }
    }

    void compare(const ProfileWords& words, int chassis, std::size_t round)
    {
        const std::vector<MenuRow> rows = Read_Menu_Rows(s());
        std::map<int, const MenuRow*> byItem;
        for (const MenuRow& r : rows)
            byItem[r.MenuNum] = &r;
        std::set<QString> expectedIds;
        for (const MenuRow& r : rows)
            if (r.Iactive && im::Find_Menu_Item(r.MenuNum) && !r.BoxName.isEmpty() &&
                (r.MenuNum != 122 || byItem[121]->Iactive))
                expectedIds.insert(QStringLiteral("#%1").arg(r.MenuNum));
        std::set<QString> ids;
        for (const WordsLine& line : words.items) {
            ids.insert(line.id);
            const int n = line.id.mid(1).toInt();
            const std::string where = "chassis " + std::to_string(chassis) + " round " + std::to_string(round) + " " +
                                      line.id.toStdString() + " value " + std::to_string(value(n));
            // The words name an item as its Index entry does, but keep the catalogue's Index
            // wording where the entry shows the built-in frame title.
            QString entry = win->indexEntry(n)->text();
            if (const im::MenuItem* m = im::Find_Menu_Item(n); entry == im::Plain_Caption(m->title) && !m->indexText.isEmpty())
                entry = m->indexText;
            EXPECT_EQ(line.label.toStdString(), entry.trimmed().toStdString()) << where;
            EXPECT_EQ(line.meaning.toStdString(), itemShown(*byItem[n]).toStdString()) << where;
            EXPECT_EQ(line.differs, !win->control(arrayName("imgDefault", n))->isHidden()) << where;
        }
        EXPECT_EQ(ids, expectedIds) << "chassis " << chassis << " round " << round;

        std::set<int> frames;
        for (const WordsLine& line : words.bonus) {
            const int f = line.id.section(' ', 1).toInt();
            frames.insert(f);
            const std::string where =
                "chassis " + std::to_string(chassis) + " round " + std::to_string(round) + " " + line.id.toStdString();
            EXPECT_EQ(line.label.toStdString(), plain(win->ctl<QGroupBox>(arrayName("fraBonusItem", f))->title()).toStdString())
                << where;
            EXPECT_EQ(line.meaning.toStdString(), frameShown(f).toStdString()) << where;
            EXPECT_EQ(line.differs, !win->control(arrayName("imgBonusDefault", f))->isHidden()) << where;
        }
        // Every frame the window loaded has its line.
        for (const im::BonusFrame& f : im::Bonus_Frames()) {
            if (win->control(arrayName("fraBonusItem", f.frame))->isEnabled() && f.frame != 8) {
                EXPECT_TRUE(frames.count(f.frame)) << "chassis " << chassis << " round " << round << " frame " << f.frame;
            }
        }
    }
};

} // namespace

// Own titles, option captions and removals; hospital mode; the newest bonus layout.
TEST_F(DriftTest, WardSetWithItsOwnCaptions)
{
    compareRounds(137, 2, "IMS_C137");
}

// A common chassis with hidden members and secondary parts it lacks.
TEST_F(DriftTest, CommonChassis)
{
    compareRounds(94, 1, "IMS_C094");
}

// The middle bonus layout (hidden wake-up option, IGMP version and Media Share parts), the
// oldest one (no magic packet), the short back-light list, and an unregistered chassis with
// the generic templates and no marks.
TEST_F(DriftTest, OtherLayoutsAndAnUnregisteredChassis)
{
    compareRounds(93, 2, "IMS_C093");
    compareRounds(40, 2, "IMS_C040");
    compareRounds(42, 12, "IMS_C042_12");
    compareRounds(200, 1, "IMSDefault");
}
