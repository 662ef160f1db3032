// The map editor driven through its controls: choosing channels, the tab rules, Add,
// Update and Delete with their encodings, the icon list, the IP boxes and the label box.
#include "channelmap/ui/MapEditorWindow.h"
#include "channelmap/ChannelMap.h"
#include "channelmap/MapEditing.h"
#include "MapRows.h"
#include "support/WindowTest.h"

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <functional>

using namespace tavro;
using namespace tavro::test;

namespace {

class MapEditorTest : public ::testing::Test {
protected:
    void TearDown() override { delete ed.data(); }

    void open(int tab, const QString& current = "0")
    {
        s().maps.Current_Logical = current;
        ed = new MapEditorWindow(s(), tab);
        ed->show();
        ed->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ed));
    }

    template <class T>
    T* w(const QString& name)
    {
        return find<T>(ed, name);
    }
    QLineEdit* box(const QString& name) { return w<QLineEdit>(name); }
    QCheckBox* check(const QString& name) { return w<QCheckBox>(name); }
    QComboBox* combo(const QString& name) { return w<QComboBox>(name); }
    QPushButton* button(const QString& name) { return w<QPushButton>(name); }

    // The user's choices.
    void choose(int channel) { w<QListWidget>("lstLogical")->setCurrentRow(channel); }
    void pick(const QString& comboName, const QString& entry) { tavro::test::choose(combo(comboName), entry); }
    void click(const QString& name) { mouseClick(ed, name); }
    void leave(QWidget* target, QWidget* next)
    {
        ASSERT_TRUE(target->hasFocus());
        next->setFocus();
        QCoreApplication::processEvents();
    }

    int chosen() { return w<QListWidget>("lstLogical")->currentRow(); }
    int tab() { return w<QTabWidget>("tabChannels")->currentIndex() + 1; }
    // "Update Add Delete" enabled states of one tab, as "UAD" letters or "-".
    QString buttons(const QString& map)
    {
        QString out;
        out += button("cmd" + map + "Edit")->isEnabled() ? "U" : "-";
        out += button("cmd" + map + "Add")->isEnabled() ? "A" : "-";
        out += button("cmd" + map + "Delete")->isEnabled() ? "D" : "-";
        return out;
    }
    // One stored row as "field|field|...", NUL characters shown as "~".
    QString storedRow(const std::string& sql)
    {
        SQLite::Database db(s().paths.working.toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement q(db, sql);
        if (!q.executeStep())
            return "(none)";
        QStringList fields;
        for (int i = 0; i < q.getColumnCount(); ++i)
            fields << QString::fromUtf8(q.getColumn(i).getString()).replace(QChar(0), '~');
        return fields.join('|');
    }
    QString rfRow(int logical)
    {
        return storedRow("SELECT Physical, Major, Minor, label, logo_num, logo_text, Attrib, RestrictZones FROM RF_Channel_Map "
                         "WHERE Logical = " + std::to_string(logical));
    }
    QString ipRow(int logical)
    {
        return storedRow("SELECT Broadcast, IP_Addr, Port_Addr, Prog_Num, Src_Addr, label, logo_num, Attrib, RestrictZones "
                         "FROM IP_Channel_Map WHERE Logical = " + std::to_string(logical));
    }
    std::vector<Shown>& shown() { return app.prompter().shown; }

    Session& s() { return app.session(); }
    AppFolder app;
    QPointer<MapEditorWindow> ed;
};

} // namespace

TEST_F(MapEditorTest, OpensOnCurrentLogicalWithEveryCaptionAndTooltip)
{
    add(s(), RFRow{4});
    s().shell.Auto_Increment = false;
    open(1, "4");
    EXPECT_EQ(ed->windowTitle(), "TAVRO Channel Map Editor");
    EXPECT_EQ(chosen(), 4);
    EXPECT_EQ(buttons("RF"), "U-D");
    EXPECT_FALSE(check("chkAutoIncrement")->isChecked());
    EXPECT_EQ(w<QListWidget>("lstLogical")->count(), 1000);
    EXPECT_EQ(combo("cboPhysical")->count(), 137);
    EXPECT_EQ(combo("cboMajor")->itemText(0), "1");
    EXPECT_EQ(combo("cboMinor")->itemText(0), "0");
    EXPECT_EQ(combo("cboIconNum")->count(), 215);
    EXPECT_EQ(combo("cboIconNum")->itemText(0), "Select Number");
    EXPECT_EQ(combo("cboIconNum")->itemText(1), "None");
    EXPECT_EQ(combo("cboIconNum")->itemText(214), "212");
    EXPECT_EQ(box("txtLabel")->maxLength(), 17);
    EXPECT_EQ(w<QLabel>("lblRFChannelEntries")->text(), "1");
    EXPECT_TRUE(w<QGroupBox>("fraRF")->isVisible());
    EXPECT_FALSE(w<QGroupBox>("fraIP")->isVisible());

    const std::pair<const char*, const char*> texts[] = {
        {"chkAutoIncrement", "Auto"}, {"cmdIcon", "Lookup by Name"}, {"chkEncrypted", "Encrypted"}, {"chkOSD", "OSD"},
        {"chkVideo", "Blank Video"}, {"chkRZone(0)", "Zone 1"},       {"chkRZone(7)", "Zone 8"},     {"cmdRFEdit", "&Update"},
        {"cmdRFAdd", "&Add"},         {"cmdRFDelete", "&Delete"},     {"cmdIPExit", "E&xit"},
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(w<QAbstractButton>(name)->text(), text) << name;
    const std::pair<const char*, const char*> tips[] = {
        {"chkAutoIncrement", "When selected the Logical Channel number automatically increases after Channel is added"},
        {"cboIconNum", "Retrieve a channel ICON by selecting its number"},
        {"cmdIcon", "Retrieve a channel ICON by locating it in the alphabetical list by its name"},
        {"fraIcon", "Choose an ICON by number or name to identify channel or content"},
        {"fraLabel", "Use to add text to identify channel or content"},
        {"fraZone", "Select Zone(s) to restrict this channel from the TV(s) in which the same Zone was set in the TV Setup Menu"},
        {"chkVideo", "Select to blank the video screen when defining an audio only channel"},
        {"cmdIPAdd", "Add a new Logical channel to the TAVRO IP Channel Map"},
        {"cmdRFEdit", "Update the defining elements of a Logical channel in the TAVRO RF Channel Map"},
        {"cmdRFExit", "Exit the TAVRO Channel Map Editor"},
        {"fraIP", "Define a Logical Channel with a IP Address, IP Broadcast type, Port Address and Program number"},
        {"txtIP(1)", "Enter 2nd Octet (0 - 255)"},
        {"txtSrcIP(3)", "Enter 4th Octet (0 - 255)"},
        {"txtPortAddr", "Enter the IP port number (0 - 65535)"},
        {"txtProgNum", "Enter the program number of the Program in the Transport Stream (0 - 65535)"},
        {"cboIPType", "Select the IP type"},
    };
    for (const auto& [name, tip] : tips)
        EXPECT_EQ(w<QWidget>(name)->toolTip(), tip) << name;
}

TEST_F(MapEditorTest, AddStoresTheEncodedRowAndAutoMovesOnKeepingTheSimilarValues)
{
    open(1);
    choose(5);
    EXPECT_EQ(buttons("RF"), "-A-");
    pick("cboPhysical", "37");
    EXPECT_EQ(combo("cboMajor")->currentText(), "37"); // a new RF channel proposes its own number
    pick("cboMajor", "150");
    pick("cboMinor", "2");
    type(box("txtLabel"), "  News Desk  ");
    check("chkEncrypted")->setChecked(true);
    check("chkVideo")->setChecked(true);
    check("chkRZone(0)")->setChecked(true);
    check("chkRZone(7)")->setChecked(true);
    click("cmdRFAdd");

    EXPECT_EQ(rfRow(5), "37|150|2|News Desk~~~~~~~~|255||EOB|1 _ _ _ _ _ _ 8");
    EXPECT_EQ(s().store.RF_Count, 1);
    EXPECT_TRUE(s().store.RF_Present);
    EXPECT_FALSE(s().project.Project_Current);
    EXPECT_EQ(w<QLabel>("lblRFChannelEntries")->text(), "1");
    ASSERT_EQ(w<QTreeWidget>("lvwRFEditorMap")->topLevelItemCount(), 1);
    EXPECT_EQ(w<QTreeWidget>("lvwRFEditorMap")->topLevelItem(0)->text(4), "News Desk");

    // Channel 6 is unmapped: the RF values, Encrypted and the zones stay; label, icon and
    // the two attribute defaults are reset.
    EXPECT_EQ(chosen(), 6);
    EXPECT_EQ(buttons("RF"), "-A-");
    EXPECT_EQ(combo("cboPhysical")->currentText(), "37");
    EXPECT_EQ(combo("cboMajor")->currentText(), "150");
    EXPECT_EQ(combo("cboMinor")->currentText(), "2");
    EXPECT_TRUE(check("chkEncrypted")->isChecked());
    EXPECT_TRUE(check("chkRZone(0)")->isChecked());
    EXPECT_TRUE(check("chkRZone(7)")->isChecked());
    EXPECT_EQ(box("txtLabel")->text(), "");
    EXPECT_EQ(combo("cboIconNum")->currentText(), "Select Number");
    EXPECT_TRUE(check("chkOSD")->isChecked());
    EXPECT_FALSE(check("chkVideo")->isChecked());
    EXPECT_TRUE(shown().empty());
}

TEST_F(MapEditorTest, AddAtTheLastChannelOrWithoutAutoStaysAndOffersUpdate)
{
    struct Case {
        bool autoOn;
        int channel;
    };
    for (const Case c : {Case{true, 999}, Case{false, 20}}) {
        SCOPED_TRACE(c.channel);
        delete ed.data();
        s().shell.Auto_Increment = c.autoOn;
        open(1);
        choose(c.channel);
        click("cmdRFAdd");
        EXPECT_EQ(chosen(), c.channel);
        EXPECT_EQ(buttons("RF"), "U-D");
        EXPECT_EQ(w<QTreeWidget>("lvwRFEditorMap")->currentItem()->text(0), QString::number(c.channel));
    }
}

TEST_F(MapEditorTest, AChannelHeldByTheOtherMapSwitchesTheTab)
{
    add(s(), RFRow{3, 37, 150, 4, "Rf Three", 12, "12 - Marine Weather", "EB", "_ 2 _ _ 5 _ _ _"});
    add(s(), IPRow{12, "RTP", "239.10.0.7", 1234, 7, "10.1.1.1", "Ip Twelve"});
    open(1);

    choose(12);
    EXPECT_EQ(tab(), 2);
    EXPECT_TRUE(w<QGroupBox>("fraIP")->isVisible());
    EXPECT_FALSE(w<QGroupBox>("fraRF")->isVisible());
    EXPECT_EQ(buttons("IP"), "U-D");
    EXPECT_EQ(combo("cboIPType")->currentText(), "RTP");
    EXPECT_EQ(box("txtIP(0)")->text() + "." + box("txtIP(1)")->text() + "." + box("txtIP(2)")->text() + "." +
                  box("txtIP(3)")->text(),
              "239.10.0.7");
    EXPECT_EQ(box("txtPortAddr")->text(), "1234");
    EXPECT_EQ(box("txtProgNum")->text(), "7");
    EXPECT_EQ(box("txtSrcIP(0)")->text(), "10");
    EXPECT_EQ(box("txtLabel")->text(), "Ip Twelve");
    EXPECT_EQ(w<QTreeWidget>("lvwIPEditorMap")->currentItem()->text(1), "RTP");

    choose(3);
    EXPECT_EQ(tab(), 1);
    EXPECT_EQ(buttons("RF"), "U-D");
    EXPECT_EQ(combo("cboPhysical")->currentText(), "37");
    EXPECT_EQ(combo("cboMajor")->currentText(), "150"); // the stored major, not the proposed one
    EXPECT_EQ(combo("cboMinor")->currentText(), "4");
    EXPECT_EQ(combo("cboIconNum")->currentText(), "12");
    EXPECT_EQ(box("txtIcon")->text(), "Marine Weather");
    EXPECT_TRUE(check("chkEncrypted")->isChecked());
    EXPECT_FALSE(check("chkOSD")->isChecked());
    EXPECT_TRUE(check("chkVideo")->isChecked());
    for (int z = 0; z < 8; ++z)
        EXPECT_EQ(check(QString("chkRZone(%1)").arg(z))->isChecked(), z == 1 || z == 4) << z;

    // Clicking the other tab by hand: the channel belongs to the RF map, so nothing on the
    // IP tab can change it.
    w<QTabWidget>("tabChannels")->setCurrentIndex(1);
    EXPECT_EQ(buttons("IP"), "---");
    EXPECT_FALSE(w<QGroupBox>("fraIP")->isEnabled());
    EXPECT_EQ(box("txtPortAddr")->text(), "0");
    // An unmapped channel chosen there is offered for the IP map again.
    choose(30);
    EXPECT_EQ(tab(), 2);
    EXPECT_EQ(buttons("IP"), "-A-");
    EXPECT_TRUE(w<QGroupBox>("fraIP")->isEnabled());
    EXPECT_TRUE(shown().empty());
}

TEST_F(MapEditorTest, ClickingARowShowsIt)
{
    add(s(), RFRow{2, 5, 5, 0, "Two"});
    add(s(), RFRow{9, 8, 80, 3, "Nine", 255, "", "", "1 2 3 4 5 6 7 8"});
    open(1);
    auto* list = w<QTreeWidget>("lvwRFEditorMap");
    list->setCurrentItem(list->topLevelItem(1));
    EXPECT_EQ(chosen(), 9);
    EXPECT_EQ(buttons("RF"), "U-D");
    EXPECT_EQ(combo("cboMajor")->currentText(), "80");
    EXPECT_EQ(box("txtLabel")->text(), "Nine");
    EXPECT_EQ(combo("cboIconNum")->currentText(), "Select Number");
    EXPECT_FALSE(check("chkOSD")->isChecked());
    for (int z = 0; z < 8; ++z)
        EXPECT_TRUE(check(QString("chkRZone(%1)").arg(z))->isChecked());
    EXPECT_EQ(list->currentItem()->text(0), "9");
    EXPECT_TRUE(list->currentItem()->isSelected());
}

TEST_F(MapEditorTest, UpdateRewritesTheRowAndKeepsTheChannel)
{
    add(s(), RFRow{7, 5, 5, 0, "Old", 0, "0 - News", "O", "1"});
    open(1, "7");
    s().project.Project_Current = true;
    box("txtLabel")->setText("  Fresh ");
    pick("cboIconNum", "None");
    check("chkRZone(2)")->setChecked(true);
    click("cmdRFEdit");
    EXPECT_EQ(rfRow(7), "5|5|0|Fresh~~~~~~~~~~~~|255||O|1 _ 3 _ _ _ _ _");
    EXPECT_EQ(chosen(), 7);
    EXPECT_EQ(s().store.RF_Count, 1);
    EXPECT_FALSE(s().project.Project_Current);
    EXPECT_EQ(buttons("RF"), "U-D");
    EXPECT_EQ(w<QTreeWidget>("lvwRFEditorMap")->currentItem()->text(4), "Fresh");
}

TEST_F(MapEditorTest, DeleteAsksFirst)
{
    add(s(), IPRow{40});
    open(2, "40");
    app.prompter().answers = {Answer::No};
    click("cmdIPDelete");
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "Permanently delete this entry?");
    EXPECT_EQ(shown()[0].title, "Delete Channel?");
    EXPECT_EQ(shown()[0].buttons, Buttons::YesNo);
    EXPECT_EQ(shown()[0].icon, Icon::None);
    EXPECT_EQ(scalar(s().paths.working, "SELECT count(*) FROM IP_Channel_Map"), 1);
    EXPECT_TRUE(s().project.Project_Current);

    app.prompter().answers = {Answer::Yes};
    click("cmdIPDelete");
    EXPECT_EQ(scalar(s().paths.working, "SELECT count(*) FROM IP_Channel_Map"), 0);
    EXPECT_EQ(s().store.IP_Count, 0);
    EXPECT_FALSE(s().store.IP_Present);
    EXPECT_FALSE(s().project.Project_Current);
    EXPECT_EQ(chosen(), 40);
    EXPECT_EQ(buttons("IP"), "-A-");
    EXPECT_EQ(w<QTreeWidget>("lvwIPEditorMap")->topLevelItemCount(), 0);
    EXPECT_EQ(w<QLabel>("lblIPChannelEntries")->text(), "0");
    EXPECT_EQ(box("txtProgNum")->text(), "1");
}

TEST_F(MapEditorTest, IconListSelectNumberNoneAndNumbers)
{
    s().shell.Auto_Increment = false;
    open(1);
    QComboBox* icons = combo("cboIconNum");

    // "Select Number" stores no icon.
    choose(1);
    click("cmdRFAdd");
    EXPECT_EQ(rfRow(1).section('|', 4, 5), "255|");

    // "None" chosen while "Select Number" still stands first means no icon too.
    choose(2);
    pick("cboIconNum", "None");
    EXPECT_EQ(box("txtIcon")->text(), "");
    click("cmdRFAdd");
    EXPECT_EQ(rfRow(2).section('|', 4, 5), "255|");

    // Dropping the list down removes "Select Number"; "None" is then first.
    choose(3);
    icons->showPopup();
    icons->hidePopup();
    EXPECT_EQ(icons->count(), 214);
    EXPECT_EQ(icons->itemText(0), "None");
    icons->showPopup(); // only one entry ever goes
    icons->hidePopup();
    EXPECT_EQ(icons->count(), 214);
    pick("cboIconNum", "None");
    click("cmdRFAdd");
    EXPECT_EQ(rfRow(3).section('|', 4, 5), "255|");
    EXPECT_EQ(icons->count(), 215); // "Select Number" is back and chosen
    EXPECT_EQ(icons->currentText(), "Select Number");

    // A number stores the icon and its text.
    choose(4);
    pick("cboIconNum", "0");
    EXPECT_EQ(box("txtIcon")->text(), "News");
    click("cmdRFAdd");
    EXPECT_EQ(rfRow(4).section('|', 4, 5), "0|0 - News");
    // The four channels share one major-minor number: each Add after the first warns of it.
    ASSERT_EQ(shown().size(), 3u);
    for (const auto& m : shown())
        EXPECT_EQ(m.title, "Check Channel");
}

TEST_F(MapEditorTest, IpBoxesFilterKeysMoveOnAndCheckRanges)
{
    open(2);
    QLineEdit* o0 = box("txtIP(0)");
    QLineEdit* o1 = box("txtIP(1)");

    type(o0, "2a3-9");
    EXPECT_EQ(o0->text(), "239");
    EXPECT_TRUE(o1->hasFocus()); // three digits move on
    EXPECT_EQ(o1->selectedText(), "0");

    type(o1, "23");
    EXPECT_TRUE(o1->hasFocus());
    leave(o1, box("txtIP(2)"));
    EXPECT_EQ(o1->text(), "23");

    QLineEdit* port = box("txtPortAddr");
    port->setText("");
    type(port, "");
    leave(port, box("txtProgNum"));
    EXPECT_EQ(port->text(), "0"); // an empty box becomes 0
    type(port, "007");
    leave(port, box("txtProgNum"));
    EXPECT_EQ(port->text(), "7");
    type(port, "12345");
    EXPECT_TRUE(box("txtProgNum")->hasFocus()); // five digits move on
    EXPECT_TRUE(shown().empty());

    struct Case {
        const char* box;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {"txtIP(2)", "256", "A valid Octet is from 0 to 255."},
        {"txtSrcIP(0)", "300", "A valid Octet is from 0 to 255."},
        {"txtPortAddr", "65536", "A valid Port Address is from 0 to 65535."},
        {"txtProgNum", "70000", "A valid Program Number is from 0 to 65535."}, // said while typing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        shown().clear();
        QLineEdit* b = box(c.box);
        type(b, c.typed);
        if (shown().empty()) // the octet and port boxes are checked when left
            leave(b, box("txtLabel"));
        QCoreApplication::processEvents();
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown()[0].text, c.message);
        EXPECT_EQ(shown()[0].title, "Invalid Entry");
        EXPECT_EQ(shown()[0].icon, Icon::Warning);
        EXPECT_TRUE(b->hasFocus());
        EXPECT_EQ(b->text(), c.typed); // left as typed
        EXPECT_EQ(b->selectedText(), c.typed);
        b->setText("1");
    }
}

TEST_F(MapEditorTest, IpAddStoresTheBoxesAndRefusesAnOutOfRangeValue)
{
    open(2);
    choose(10);
    click("cmdIPAdd");
    EXPECT_EQ(ipRow(10), "UDP|0.0.0.0|0|1|0.0.0.0|~~~~~~~~~~~~~~~~~|255|O|");
    EXPECT_EQ(chosen(), 11);
    // 0.0.0.0 is no stream a TV can join: stored, with a warning.
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, "Check Channel");
    shown().clear();

    box("txtIP(0)")->setText("239");
    box("txtIP(3)")->setText("010");
    box("txtPortAddr")->setText("5000");
    pick("cboIPType", "RTP");
    click("cmdIPAdd");
    EXPECT_EQ(ipRow(11).section('|', 0, 4), "RTP|239.0.0.10|5000|1|0.0.0.0");

    // A button's access key clicks it without taking the focus (after its pressed look).
    auto altA = [this] {
        QTest::keyClick(ed->windowHandle(), Qt::Key_A, Qt::AltModifier);
        QTest::qWait(250);
    };
    // Channel 12 keeps the address, port and type; an out-of-range port typed without
    // leaving the box (Alt+A) is refused before anything is stored.
    EXPECT_EQ(box("txtPortAddr")->text(), "5000");
    box("txtPortAddr")->setFocus();
    box("txtPortAddr")->setText("70000");
    altA();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "A valid Port Address is from 0 to 65535.");
    EXPECT_EQ(scalar(s().paths.working, "SELECT count(*) FROM IP_Channel_Map WHERE Logical = 12"), 0);
    EXPECT_TRUE(box("txtPortAddr")->hasFocus());
    box("txtPortAddr")->setText("5001");
    altA();
    EXPECT_EQ(ipRow(12).section('|', 0, 4), "RTP|239.0.0.10|5001|1|0.0.0.0");
}

TEST_F(MapEditorTest, LabelBoxRefusesCharactersATvCannotShow)
{
    add(s(), RFRow{4, 3, 3, 1, "Rock\xc2\x92n"});
    open(1);
    QLineEdit* label = box("txtLabel");
    label->setFocus();
    auto typeChar = [&](char16_t c) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(c)));
        QApplication::sendEvent(label, &press);
    };
    for (char16_t c : {u'C', u'a', u'f', u'\u00e9', u'\u20ac', u'\u4e2d', u'!'})
        typeChar(c);
    EXPECT_EQ(label->text(), QString::fromUtf8("Caf\u00e9!"));
    EXPECT_TRUE(QToolTip::text().contains("ISO-8859-1"));
    label->insert(QString::fromUtf8(" \u2603 snow")); // a paste with one refused character is refused whole
    EXPECT_EQ(label->text(), QString::fromUtf8("Caf\u00e9!"));
    label->insert(QString::fromUtf8(" \u00bd price!!!!!!!!!")); // held to 17 characters
    EXPECT_EQ(label->text().size(), 17);

    // A label read from a file may hold a character that cannot be typed (a control code
    // from an older TLX file): it is shown and kept, and the box still refuses new ones.
    choose(4);
    EXPECT_EQ(label->text(), QString::fromUtf8("Rock\u0092n"));
    label->setFocus();
    label->end(false);
    for (char16_t c : {u'!', u'\u20ac', u'x'})
        typeChar(c);
    EXPECT_EQ(label->text(), QString::fromUtf8("Rock\u0092n!x"));
    // Another channel's label does not inherit what this one was allowed to keep.
    choose(5);
    label->setFocus();
    for (char16_t c : {u'a', u'\u0092', u'b'})
        typeChar(c);
    EXPECT_EQ(label->text(), "ab");
}

TEST_F(MapEditorTest, AStoredValueTheControlsCannotShowIsReported)
{
    add(s(), RFRow{8, 200}); // no RF channel 200 in the list
    open(1);
    choose(8);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, "Error in Logical Channel Routine380");
    EXPECT_TRUE(shown()[0].text.contains("200"));
    EXPECT_EQ(shown()[0].icon, Icon::Warning);
    // The editor goes on: another channel can be chosen and added.
    choose(9);
    EXPECT_EQ(buttons("RF"), "-A-");
    click("cmdRFAdd");
    EXPECT_EQ(scalar(s().paths.working, "SELECT count(*) FROM RF_Channel_Map"), 2);
}

TEST_F(MapEditorTest, OneOutOfRangeBoxGivesOneMessageWhenAddChecksItToo)
{
    // 70000 in the port box: told once when the box is left; "Add" clicked with the mouse
    // then tells it once more, not a second time from the box the click has just left.
    open(2);
    choose(10);
    QLineEdit* port = box("txtPortAddr");
    type(port, "70000"); // five digits move on: the box is left
    QCoreApplication::processEvents();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "A valid Port Address is from 0 to 65535.");
    ASSERT_TRUE(port->hasFocus());

    click("cmdIPAdd");
    QCoreApplication::processEvents();
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[1].text, "A valid Port Address is from 0 to 65535.");
    EXPECT_EQ(shown()[1].title, "Invalid Entry");
    EXPECT_TRUE(port->hasFocus());
    EXPECT_EQ(port->selectedText(), "70000");
    EXPECT_EQ(scalar(s().paths.working, "SELECT count(*) FROM IP_Channel_Map"), 0);
}

TEST_F(MapEditorTest, ListsOfHundredsOfNumbersOpenAtAboutTwentyRows)
{
    open(1);
    for (const char* name : {"cboMajor", "cboMinor", "cboPhysical", "cboIconNum"}) {
        SCOPED_TRACE(name);
        QComboBox* c = combo(name);
        c->showPopup();
        QCoreApplication::processEvents();
        const QAbstractItemView* view = c->view();
        ASSERT_TRUE(view->isVisible());
        const int rows = view->viewport()->height() / view->sizeHintForRow(0);
        EXPECT_GE(rows, 18);
        EXPECT_LE(rows, 21);
        c->hidePopup();
    }
}

TEST_F(MapEditorTest, AddressBoxesTakeTheirDotsAndPastedAddresses)
{
    open(2);
    const auto address = [this](const QString& name) {
        QStringList parts;
        for (int i = 0; i < 4; ++i)
            parts << box(QString("%1(%2)").arg(name).arg(i))->text();
        return parts.join('.');
    };
    // Typed as written, key by key wherever the focus is: each "." moves to the next box,
    // also right after a third digit.
    // Ctrl+V as a keyboard gives it (its text is the control character, not "v").
    const auto paste = [](QWidget* target) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
        QApplication::sendEvent(target, &press);
    };
    const auto typeOn = [](QWidget* start, const QString& keys) {
        start->setFocus();
        for (QChar k : keys)
            QTest::keyClicks(QApplication::focusWidget(), QString(k));
        QCoreApplication::processEvents();
    };
    for (const char* name : {"txtIP", "txtSrcIP"}) {
        SCOPED_TRACE(name);
        typeOn(box(QString("%1(0)").arg(name)), "239.10.1.20");
        EXPECT_EQ(address(name), "239.10.1.20");
        EXPECT_TRUE(box(QString("%1(3)").arg(name))->hasFocus());
    }
    // The keypad's decimal key as well; the next box's text is selected, ready to be typed over.
    box("txtIP(1)")->setFocus();
    QTest::keyClicks(box("txtIP(1)"), "7");
    QTest::keyClick(box("txtIP(1)"), Qt::Key_Period, Qt::KeypadModifier);
    EXPECT_TRUE(box("txtIP(2)")->hasFocus());
    EXPECT_EQ(box("txtIP(2)")->selectedText(), "1");
    // From the last box a "." goes on to the next control, as Tab does.
    box("txtIP(3)")->setFocus();
    QTest::keyClick(box("txtIP(3)"), Qt::Key_Period);
    EXPECT_FALSE(box("txtIP(3)")->hasFocus());
    EXPECT_TRUE(shown().empty());

    // A dotted address pasted into any box fills all four.
    QApplication::clipboard()->setText(" 232.1.2.3 ");
    box("txtIP(2)")->setFocus();
    paste(box("txtIP(2)"));
    EXPECT_EQ(address("txtIP"), "232.1.2.3");
    QApplication::clipboard()->setText("10.0.0.5");
    box("txtSrcIP(0)")->setFocus();
    paste(box("txtSrcIP(0)"));
    EXPECT_EQ(address("txtSrcIP"), "10.0.0.5");
    EXPECT_TRUE(shown().empty());

    // A bad octet: the octet message, and no box changes.
    QApplication::clipboard()->setText("239.300.1.1");
    box("txtIP(0)")->setFocus();
    paste(box("txtIP(0)"));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "A valid Octet is from 0 to 255.");
    EXPECT_EQ(shown()[0].title, "Invalid Entry");
    EXPECT_EQ(address("txtIP"), "232.1.2.3");
    shown().clear();

    // Anything else pasted reaches the box as before.
    QApplication::clipboard()->setText("45");
    box("txtIP(3)")->setFocus();
    box("txtIP(3)")->selectAll();
    paste(box("txtIP(3)"));
    EXPECT_EQ(box("txtIP(3)")->text(), "45");
    EXPECT_TRUE(shown().empty());
}

TEST_F(MapEditorTest, DoubtfulChannelsAreStoredWithAWarning)
{
    add(s(), IPRow{100, "UDP", "239.10.1.20", 5000, 1, "0.0.0.0", "Lobby"});
    add(s(), RFRow{3, 14, 14, 1, "News"});
    open(2, "101");
    ASSERT_EQ(chosen(), 101);
    const auto setAddress = [this](const char* name, const QString& dotted) {
        const QStringList parts = dotted.split('.');
        for (int i = 0; i < 4; ++i)
            box(QString("%1(%2)").arg(name).arg(i))->setText(parts[i]);
    };
    struct Case {
        const char* ip;
        const char* src;
        const char* port;
        const char* warning; // "" for none
    };
    const Case cases[] = {
        {"239.10.1.21", "0.0.0.0", "5000", ""},
        {"10.1.1.20", "0.0.0.0", "5000", "IP Address 10.1.1.20 is not a multicast address (224.0.0.0 to 239.255.255.255)."},
        {"224.0.0.251", "0.0.0.0", "5000",
         "IP Address 224.0.0.251 is in 224.0.0.0/24, which is kept for local network control: TVs drop its streams."},
        {"232.1.1.1", "0.0.0.0", "5000", "IP Address 232.1.1.1 is a source-specific group (232.0.0.0/8): it needs a Source Address."},
        {"232.1.1.1", "10.0.0.5", "5000", ""},
        {"239.1.1.1", "10.0.0.5", "5000",
         "Source Address 10.0.0.5 is given, but IP Address 239.1.1.1 is not a source-specific group (232.0.0.0/8)."},
        {"239.10.1.20", "0.0.0.0", "5000", "Channel 100 already has IP Address 239.10.1.20 and Port 5000."},
        {"239.10.1.20", "0.0.0.0", "5002", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ip + std::string(" ") + c.src + " " + c.port);
        shown().clear();
        choose(101);
        setAddress("txtIP", c.ip);
        setAddress("txtSrcIP", c.src);
        box("txtPortAddr")->setText(c.port);
        click(button("cmdIPAdd")->isEnabled() ? "cmdIPAdd" : "cmdIPEdit");
        // Warned or not, the channel is stored.
        EXPECT_EQ(ipRow(101).section('|', 1, 1), c.ip);
        if (QString(c.warning).isEmpty()) {
            EXPECT_TRUE(shown().empty());
            continue;
        }
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown()[0].text, QString("Channel 101 is stored, but check it:\n\n") + c.warning);
        EXPECT_EQ(shown()[0].title, "Check Channel");
        EXPECT_EQ(shown()[0].icon, Icon::Warning);
        EXPECT_EQ(shown()[0].buttons, Buttons::Ok);
    }

    // Two RF channels with one major-minor number.
    shown().clear();
    w<QTabWidget>("tabChannels")->setCurrentIndex(0);
    choose(4);
    pick("cboPhysical", "14");
    pick("cboMinor", "1");
    click("cmdRFAdd");
    EXPECT_EQ(rfRow(4).section('|', 0, 2), "14|14|1");
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "Channel 4 is stored, but check it:\n\nChannel 3 already has Major-Minor 14-1.");
}

TEST_F(MapEditorTest, ANewChannelStartsCleanAndTypedNumbersChooseExactly)
{
    add(s(), RFRow{3, 37, 150, 4, "Rf Three", 12, "12 - Marine Weather", "EB", "_ 2 _ _ 5 _ _ _"});
    add(s(), RFRow{41, 41, 41, 0, "Forty-one"});
    open(1, "3");
    ASSERT_TRUE(check("chkEncrypted")->isChecked());
    auto* list = w<QListWidget>("lstLogical");

    // From a channel of the map to an unused number, by the keyboard or by a click: nothing
    // of channel 3 but its RF numbers carries over.
    struct Step {
        const char* how;
        std::function<void()> go;
    };
    const Step steps[] = {
        {"arrow key", [&] { QTest::keyClick(list, Qt::Key_Down); }},
        {"click", [&] { choose(4); }},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.how);
        choose(3);
        ASSERT_TRUE(check("chkRZone(1)")->isChecked());
        list->setFocus();
        st.go();
        ASSERT_EQ(chosen(), 4);
        EXPECT_EQ(buttons("RF"), "-A-");
        EXPECT_EQ(box("txtLabel")->text(), "");
        EXPECT_EQ(combo("cboIconNum")->currentText(), "Select Number");
        EXPECT_FALSE(check("chkEncrypted")->isChecked());
        EXPECT_TRUE(check("chkOSD")->isChecked());
        EXPECT_FALSE(check("chkVideo")->isChecked());
        for (int z = 0; z < 8; ++z)
            EXPECT_FALSE(check(QString("chkRZone(%1)").arg(z))->isChecked()) << z;
        EXPECT_EQ(combo("cboPhysical")->currentText(), "37");
    }

    // Digits typed choose exactly the number typed.
    list->setFocus();
    QTest::keyClicks(list, "4");
    EXPECT_EQ(chosen(), 4);
    QTest::keyClicks(list, "1");
    EXPECT_EQ(chosen(), 41); // "4" then "1" at once: channel 41
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    QTest::keyClicks(list, "4");
    EXPECT_EQ(chosen(), 4); // a new number, not the next entry starting with "4"
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    QTest::keyClicks(list, "999");
    EXPECT_EQ(chosen(), 999);
    EXPECT_TRUE(shown().empty());
}

TEST_F(MapEditorTest, SteppingOverAChannelOfTheOtherMapKeepsTheTab)
{
    add(s(), RFRow{5, 21, 21, 0, "Rf Five"});
    add(s(), IPRow{4, "UDP", "239.1.1.4", 5000, 1, "0.0.0.0", "Ip Four"});
    open(2, "4");
    ASSERT_EQ(tab(), 2);
    auto* list = w<QListWidget>("lstLogical");
    list->setFocus();

    QTest::keyClick(list, Qt::Key_Down); // onto RF channel 5
    EXPECT_EQ(chosen(), 5);
    EXPECT_EQ(tab(), 2);
    EXPECT_EQ(buttons("IP"), "---");
    EXPECT_FALSE(w<QGroupBox>("fraIP")->isEnabled());

    QTest::keyClick(list, Qt::Key_Down); // channel 6 is free: offered for the IP map
    EXPECT_EQ(chosen(), 6);
    EXPECT_EQ(tab(), 2);
    EXPECT_EQ(buttons("IP"), "-A-");
    EXPECT_TRUE(w<QGroupBox>("fraIP")->isEnabled());
    EXPECT_EQ(box("txtIP(3)")->text(), "4"); // the IP values carry over to the new channel

    // Chosen with the mouse, the RF channel still opens on its own tab.
    choose(5);
    EXPECT_EQ(tab(), 1);
    EXPECT_EQ(buttons("RF"), "U-D");
    EXPECT_TRUE(shown().empty());
}

// A store the database refuses (a full disk, another program's lock) leaves the editor showing
// what is stored, and says so.
TEST_F(MapEditorTest, AFailedStoreShowsTheStoredChannelAgain)
{
    add(s(), RFRow{7, 5, 5, 0, "Old", 0, "0 - News", "O", "1"});
    open(1, "7");
    for (const char* event : {"UPDATE", "DELETE"})
        exec(s().paths.working, std::string("CREATE TRIGGER refuse_") + event + " BEFORE " + event +
                                    " ON RF_Channel_Map BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END");
    const QString before = rfRow(7);
    for (const char* button : {"cmdRFEdit", "cmdRFDelete"}) {
        SCOPED_TRACE(button);
        shown().clear();
        app.prompter().answers = {Answer::Yes}; // the delete question
        box("txtLabel")->setText("Fresh");
        check("chkRZone(2)")->setChecked(true);
        click(button);
        EXPECT_EQ(rfRow(7), before);
        EXPECT_EQ(box("txtLabel")->text(), "Old");
        EXPECT_FALSE(check("chkRZone(2)")->isChecked());
        EXPECT_EQ(chosen(), 7);
        EXPECT_EQ(w<QTreeWidget>("lvwRFEditorMap")->topLevelItemCount(), 1);
        ASSERT_FALSE(shown().empty());
        EXPECT_EQ(shown().back().text, "The channel could not be stored (database or disk is full).\n\nThe editor shows the "
                                       "stored channel again.");
        EXPECT_EQ(shown().back().icon, Icon::Warning);
    }
}
