// The Wi-Fi zones frame: choosing, naming, securing, listing and deleting zones, the two
// messages, the placeholders of the combos, and what the boxes refuse.
#include "InstallerWindowFixture.h"

#include "installer/ui/WiFiZonesFrame.h"

#include "configlist/Moves.h"
#include "installer/MenuCatalogue.h"
#include "installer/WiFiZones.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

using namespace tavro;
using tavro::test::exec;
using tavro::test::InstallerWindowTest;
using tavro::test::scalar;
using tavro::test::scalarText;

class WiFiZonesTest : public InstallerWindowTest {
protected:
    void SetUp() override
    {
        InstallerWindowTest::SetUp();
        loadTemplate(94, 1); // a chassis with Wi-Fi zones
        open();
        win->show();
        win->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
        win->ctl<QTabBar>("tabRTF")->setCurrentIndex(static_cast<int>(im::Page::Lan));
        zone = find<QComboBox>("cboWiFiZone");
        sec = find<QComboBox>("cboSecType");
        ssid = find<QLineEdit>("txtSSID");
        key = find<QLineEdit>("txtSecKey");
        list = find<QTreeWidget>("lvwWiFiList");
    }
    void chooseZone(const QString& z)
    {
        const int i = zone->findText(z);
        ASSERT_GE(i, 0) << z.toStdString();
        zone->setCurrentIndex(i);
        Q_EMIT zone->activated(i);
    }
    // The security type chosen by keyboard, without opening the list: the combo entered
    // with Tab, then the type's first letter (or End for the last type) and arrow keys.
    void chooseTypeByKeyboard(const QString& type)
    {
        sec->setFocus(Qt::TabFocusReason);
        const int target = sec->findText(type);
        ASSERT_GE(target, 0) << type.toStdString();
        if (target == sec->count() - 1)
            QTest::keyClick(sec, Qt::Key_End);
        else
            QTest::keyClicks(sec, type.left(1));
        while (sec->currentIndex() >= 0 && sec->currentIndex() < target)
            QTest::keyClick(sec, Qt::Key_Down);
    }
    void chooseType(const QString& type)
    {
        const int i = sec->findText(type);
        ASSERT_GE(i, 0) << type.toStdString();
        sec->setCurrentIndex(i);
        Q_EMIT sec->activated(i);
    }
    long long rows() { return scalar(s().paths.working, "SELECT count(*) FROM WiFi"); }
    QString field(int z, const char* name)
    {
        return scalarText(s().paths.working, std::string("SELECT ") + name + " FROM WiFi WHERE WiFiZone = " + std::to_string(z));
    }
    QString countLabel() { return find<QLabel>("lblZoneCnt")->text(); }
    std::vector<tavro::test::Shown>& shown() { return app.prompter().shown; }

    QComboBox* zone = nullptr;
    QComboBox* sec = nullptr;
    QLineEdit* ssid = nullptr;
    QLineEdit* key = nullptr;
    QTreeWidget* list = nullptr;
};

TEST_F(WiFiZonesTest, NewOpenZoneIsStoredWhenNoneIsChosen)
{
    EXPECT_TRUE(find<QWidget>("fraWiFiZones")->isEnabled());
    EXPECT_FALSE(ssid->isEnabled());
    chooseZone("3");
    EXPECT_EQ(ssid->text(), "Type SSID");
    EXPECT_EQ(sec->currentText(), "Select Type");
    EXPECT_FALSE(sec->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), ssid);

    QTest::keyClicks(ssid, "Lobby Bar");
    EXPECT_EQ(ssid->text(), "Lobby Bar");
    EXPECT_EQ(rows(), 0); // nothing until a security type is chosen
    EXPECT_TRUE(sec->isEnabled());

    chooseTypeByKeyboard("None");
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(field(3, "SSID"), "Lobby Bar");
    EXPECT_EQ(field(3, "Security"), "0");
    EXPECT_EQ(field(3, "Key"), "");
    // Back to idle: empty zone, everything but the zone combo disabled, the row listed.
    EXPECT_EQ(zone->currentText(), "");
    EXPECT_EQ(zone->count(), 101);
    EXPECT_EQ(sec->count(), 8);
    EXPECT_FALSE(ssid->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), zone);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "3");
    EXPECT_EQ(list->topLevelItem(0)->text(2), "None");
    EXPECT_EQ(countLabel(), "1");
    EXPECT_TRUE(s().store.WiFi_Present);
}

TEST_F(WiFiZonesTest, KeyedZoneStoresTheCodeOfTheTypeAndEveryKeyRelease)
{
    struct Case {
        const char* type;
        bool byKeyboard;
        int code;
        const char* listText;
    };
    const Case cases[] = {
        {"WPA2-PSK(AES)", false, 4, "WPA-PSK2(AES)"},
        {"WEP", true, 1, "WEP"},
        {"WPA Auto Detect", true, 6, "WPA Auto Detect"},
    };
    int z = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        chooseZone(QString::number(++z));
        QTest::keyClicks(ssid, "Guest");
        if (c.byKeyboard)
            chooseTypeByKeyboard(c.type);
        else
            chooseType(c.type);
        EXPECT_EQ(key->text(), "Type Security Key");
        EXPECT_EQ(QApplication::focusWidget(), key);
        std::vector<QString> stored;
        for (QChar ch : QStringLiteral("k3y!")) {
            QTest::keyClicks(key, QString(ch));
            stored.push_back(field(z, "Key"));
        }
        EXPECT_EQ(stored, (std::vector<QString>{"k", "k3", "k3y", "k3y!"}));
        EXPECT_EQ(field(z, "Security"), QString::number(c.code));
        const QList<QTreeWidgetItem*> row = list->findItems(QString::number(z), Qt::MatchExactly, 0);
        ASSERT_EQ(row.size(), 1);
        EXPECT_EQ(row[0]->text(2), c.listText);
        // The key is a secret: masked in the box and in the list, shown on request.
        EXPECT_NE(row[0]->text(3), "k3y!");
        EXPECT_FALSE(row[0]->text(3).isEmpty());
        EXPECT_EQ(key->echoMode(), QLineEdit::Password);
        key->findChild<QAction*>("actShowSecKey")->trigger();
        EXPECT_EQ(key->echoMode(), QLineEdit::Normal);
        key->findChild<QAction*>("actShowSecKey")->trigger();
        EXPECT_EQ(key->echoMode(), QLineEdit::Password);
    }
}

TEST_F(WiFiZonesTest, RequiredEntriesAndExistingZones)
{
    exec(s().paths.working, "INSERT INTO WiFi VALUES (5, 'Guest', 1, 'abcd'), (7, 'Open', 0, '')");
    win->wifi().List_WiFi_Zones();

    // Leaving the key box empty with WEP chosen: the message, the placeholder back, the row
    // keeping its last key.
    list->setFocus();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(0)).center());
    EXPECT_EQ(zone->currentText(), "5");
    EXPECT_EQ(ssid->text(), "Guest");
    EXPECT_EQ(sec->currentText(), "WEP");
    EXPECT_TRUE(key->isEnabled());
    chooseType("WEP");
    key->selectAll();
    QTest::keyClick(key, Qt::Key_Backspace);
    QTest::keyClick(key, Qt::Key_Tab);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "Security Key Required!");
    EXPECT_EQ(shown()[0].title, "Invalid Entry");
    EXPECT_EQ(key->text(), "Type Security Key");
    EXPECT_EQ(field(5, "Key"), "abcd");

    // An existing zone without security: the key box stays disabled.
    chooseZone("7");
    EXPECT_FALSE(key->isEnabled());
    EXPECT_EQ(sec->currentText(), "None");

    // Leaving the SSID box empty while a zone is shown.
    shown().clear();
    ssid->setFocus();
    ssid->selectAll();
    QTest::keyClick(ssid, Qt::Key_Backspace);
    QTest::keyClick(ssid, Qt::Key_Tab);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "SSID Entry Required!");
    EXPECT_EQ(ssid->text(), "Type SSID");
    EXPECT_FALSE(sec->isEnabled());
    EXPECT_EQ(field(7, "SSID"), "Open");
}

// A zone stored with a key never loses it to a new security type left without one: typing
// in the SSID box stores nothing until the new type has its key.
TEST_F(WiFiZonesTest, SecuredZoneIsNeverStoredWithoutItsKey)
{
    exec(s().paths.working, "INSERT INTO WiFi VALUES (5, 'Guest', 4, 'passphrase')");
    win->wifi().List_WiFi_Zones();
    chooseZone("5");
    chooseType("WEP");
    ASSERT_EQ(QApplication::focusWidget(), key);
    QTest::keyClick(key, Qt::Key_Tab);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "Security Key Required!");
    ssid->setFocus();
    ssid->end(false);
    QTest::keyClicks(ssid, " Wing");
    EXPECT_EQ(tavro::test::tableDump(s().paths.working, "WiFi"), "5|Guest|4|passphrase|\n");
    EXPECT_EQ(list->topLevelItem(0)->text(2), "WPA-PSK2(AES)");

    key->setFocus();
    QTest::keyClicks(key, "abcde");
    EXPECT_EQ(tavro::test::tableDump(s().paths.working, "WiFi"), "5|Guest Wing|1|abcde|\n");
    EXPECT_EQ(shown().size(), 1u);
}

// While the typed key does not fit its security type, the key box shows a warning whose tip
// is the type's rule; the key is stored as typed all the same, and ">>" refuses it.
TEST_F(WiFiZonesTest, KeyBoxWarnsWhileTheKeyDoesNotFitItsType)
{
    struct Case {
        const char* type;
        const char* key;
        bool fits;
    };
    const Case cases[] = {
        {"WEP", "abcd", false},
        {"WEP", "abcde", true},
        {"WEP", "0123456789", true},
        {"WEP", "012345678g", false},
        {"WEP", "0123456789ABCDEF0123456789", true},
        {"WPA-PSK(AES)", "1234567", false},
        {"WPA-PSK(AES)", "12345678", true},
        {"WPA-PSK(TKIP)", "pass phrase", true},
        {"WPA2-PSK(AES)", "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef", true},
        {"WPA2-PSK(TKIP)", "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdeg", false},
        {"WPA Auto Detect", "short", false},
    };
    auto* rule = key->findChild<QAction*>("actSecKeyRule");
    ASSERT_NE(rule, nullptr);
    int z = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.key);
        chooseZone(QString::number(++z));
        QTest::keyClicks(ssid, "Guest");
        chooseType(c.type);
        EXPECT_FALSE(rule->isVisible()); // the placeholder is no key
        QTest::keyClicks(key, c.key);
        EXPECT_EQ(field(z, "Key"), c.key);
        EXPECT_EQ(rule->isVisible(), !c.fits);
        EXPECT_EQ(rule->toolTip(), QString::fromLatin1(c.type) == "WEP"
                                       ? "A WEP key is 5 or 13 characters, or 10 or 26 hexadecimal digits."
                                       : "A WPA or WPA2 key is a pass phrase of 8 to 63 characters, or 64 "
                                         "hexadecimal digits.");
        if (c.fits)
            continue;
        const MoveResult r = Profile_To_List(s());
        EXPECT_FALSE(r.moved);
        EXPECT_TRUE(r.error.startsWith(QStringLiteral("The security key of Wi-Fi zone %1 does not fit").arg(z)))
            << r.error.toStdString();
        EXPECT_TRUE(r.error.contains(rule->toolTip()));
        Delete_WiFi_Zone(s(), z);
    }
    EXPECT_TRUE(shown().size() >= 1u);
    shown().clear();
    EXPECT_TRUE(Profile_To_List(s()).moved);
    EXPECT_TRUE(shown().empty());
    // Choosing "None" puts the warning away with the key.
    chooseZone("40");
    QTest::keyClicks(ssid, "Open");
    chooseType("WEP");
    QTest::keyClicks(key, "ab");
    EXPECT_TRUE(rule->isVisible());
    chooseType("None");
    EXPECT_FALSE(rule->isVisible());
}

TEST_F(WiFiZonesTest, DeleteRemovesOnlyTheZoneShown)
{
    exec(s().paths.working, "INSERT INTO WiFi VALUES (3, 'Lobby', 0, ''), (9, 'Spa', 2, 'x')");
    win->wifi().List_WiFi_Zones();
    EXPECT_EQ(countLabel(), "2");

    // No zone shown: Delete deletes nothing.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(rows(), 2);
    // A new zone without a row: nothing either.
    chooseZone("4");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(rows(), 2);

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(0)).center());
    EXPECT_EQ(zone->currentText(), "3");
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(field(9, "SSID"), "Spa");
    EXPECT_EQ(countLabel(), "1");
    EXPECT_EQ(zone->currentText(), "");
    EXPECT_EQ(QApplication::focusWidget(), zone);
}

TEST_F(WiFiZonesTest, ComboPlaceholdersAreNeverDoubled)
{
    for (int round = 0; round < 2; ++round) {
        // Opening the zone list drops its empty entry; leaving puts it back once.
        QTest::mouseClick(zone, Qt::LeftButton);
        zone->hidePopup();
        EXPECT_EQ(zone->count(), 100);
        EXPECT_EQ(zone->itemText(0), "1");
        chooseZone("8");
        EXPECT_EQ(sec->count(), 8);
        EXPECT_EQ(sec->itemText(0), "Select Type");
        win->wifi().Reset_WiFi_Controls();
        EXPECT_EQ(zone->count(), 101);
        EXPECT_EQ(zone->itemText(0), "");
        EXPECT_EQ(zone->itemText(1), "1");
        EXPECT_EQ(sec->count(), 8);
        EXPECT_EQ(sec->itemText(0), "");
        EXPECT_EQ(sec->itemText(1), "None");
    }
}

TEST_F(WiFiZonesTest, BoxesRefuseWhatATvCannotTake)
{
    chooseZone("2");
    // An accented letter typed is dropped.
    QTest::keyClicks(ssid, "Caf");
    QTest::sendKeyEvent(QTest::Click, ssid, Qt::Key_unknown, QStringLiteral("\u00e9"), Qt::NoModifier);
    EXPECT_EQ(ssid->text(), "Caf");
    EXPECT_TRUE(shown().empty());

    // A paste that makes SSID and key longer than their entry is refused, with the reason.
    QApplication::clipboard()->setText(QString(300, QLatin1Char('n')));
    QTest::keyClick(ssid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ssid->text(), "Caf");
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown()[0].text.contains("252")) << shown()[0].text.toStdString();
    EXPECT_EQ(shown()[0].title, "Invalid Entry");

    // A character without a byte of its own is refused when pasted.
    shown().clear();
    QApplication::clipboard()->setText(QStringLiteral("\u20ac"));
    QTest::keyClick(ssid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ssid->text(), "Caf");
    EXPECT_EQ(shown().size(), 1u);

    // The key may fill what the SSID leaves of the entry, no more.
    chooseType("WEP");
    shown().clear();
    QApplication::clipboard()->setText(QString(249, QLatin1Char('k')));
    QTest::keyClick(key, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(key->text().size(), 249);
    EXPECT_TRUE(shown().empty());
    QTest::keyClicks(key, "z");
    EXPECT_EQ(key->text().size(), 249);
    EXPECT_EQ(shown().size(), 1u);
    EXPECT_EQ(field(2, "Key").size(), 249);
}
