// The coupled items of the Installer Menu window: what their controls store, which other
// controls they offer, and that no click leaves the store and the window disagreeing.
#include "InstallerWindowFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QTabBar>
#include <QTest>

#include <SQLiteCpp/SQLiteCpp.h>

#include <set>

using namespace tavro;
using tavro::test::exec;
using tavro::test::scalar;

namespace {

// A chassis with every coupled item active and nothing removed or recaptioned: chassis 94
// with its own defaults as the values.
class CoupledTest : public tavro::test::InstallerWindowTest {
protected:
    void SetUp() override
    {
        InstallerWindowTest::SetUp();
        loadTemplate(94, 1);
        exec(s().paths.working, "UPDATE Install SET Iactive = 1, OptDisable = NULL, OptCaption = NULL, "
                                "InsVal = InsDefault WHERE BoxName IS NOT NULL");
    }
    QAbstractButton* option(const QString& group, int index)
    {
        auto* b = qobject_cast<QAbstractButton*>(win->member(group, index));
        EXPECT_NE(b, nullptr) << group.toStdString() << index;
        return b;
    }
    void click(const QString& group, int index) { option(group, index)->click(); }
    void choose(const QString& box, const QString& text)
    {
        auto* cbo = find<QComboBox>(box);
        const int i = cbo->findText(text);
        ASSERT_GE(i, 0) << box.toStdString() << " " << text.toStdString();
        cbo->setCurrentIndex(i);
    }
    QString text(const QString& label) { return find<QLabel>(label)->text(); }
    bool enabled(const QString& name) { return win->control(name)->isEnabled(); }
    bool unavailable(int item) { return InstallerWindow::Entry_Has_Background(win->indexEntry(item), EntryLook::Inactive); }
    long long bonus(int category, int position)
    {
        return scalar(s().paths.working, "SELECT CateVal FROM Bonus WHERE CategoryID = " + std::to_string(category) +
                                             " AND CateNum = " + std::to_string(position));
    }
    std::vector<int> enabledAuxSources()
    {
        std::vector<int> out;
        for (int m : {0, 1, 2, 3, 4, 5, 6, 7, 8, 255})
            if (option("optStAuxSrce", m)->isEnabled())
                out.push_back(m);
        return out;
    }
};

} // namespace

// ---------------------------------------------------------------- start channel

TEST_F(CoupledTest, StartChannelAndMinorStoreTheirPartsAndCaptionTheLabels)
{
    setRow(103, "InsVal = 0"); // "Virtual": channels up to 999
    open();
    struct Case {
        const char* start;
        const char* minor;
        long long v4, v6, v104;
        const char* startLabel;
        const char* minorLabel;
    };
    const Case cases[] = {
        {"300", "0", 50, 64, 0, "Analog", "Analog"},
        {"251", "0", 1, 64, 0, "Analog", "Analog"},
        {"250", "0", 250, 0, 0, "Analog", "Analog"},
        {"751", "0", 1, 192, 0, "Analog", "Analog"},
        {"999", "0", 249, 192, 0, "Analog", "Analog"},
        {"7", "300", 7, 1, 44, "Digital Major", "Digital Minor"},
        {"7", "0", 7, 0, 0, "Analog", "Analog"},
        {"999", "513", 249, 192 + 2, 1, "Digital Major", "Digital Minor"},
    };
    for (const Case& c : cases) {
        choose("cboStartChannel", c.start);
        choose("cboATSCMinor", c.minor);
        EXPECT_EQ(value(4), c.v4) << c.start << "/" << c.minor;
        EXPECT_EQ(value(6), c.v6) << c.start << "/" << c.minor;
        EXPECT_EQ(value(104), c.v104) << c.start << "/" << c.minor;
        EXPECT_EQ(text("lblStartChannel"), c.startLabel) << c.start << "/" << c.minor;
        EXPECT_EQ(text("lblStartMinor"), c.minorLabel) << c.start << "/" << c.minor;
        EXPECT_FALSE(win->control("lblStartChannel")->isHidden());
        EXPECT_TRUE(win->control("lblStartAux")->isHidden());
        EXPECT_TRUE(enabled("cboATSCMinor"));
        EXPECT_FALSE(unavailable(104));
        EXPECT_TRUE(enabledAuxSources().empty());
    }
    EXPECT_TRUE(app.prompter().shown.empty());
}

// Each word of the start-channel list offers its own follow-up: the aux source, the Start IP
// Channel frame, or nothing; the minor's high bits in #6 stay.
TEST_F(CoupledTest, StartChannelWordsOfferTheirFollowUp)
{
    setRow(103, "InsVal = 0");
    setRow(104, "InsVal = 44");
    setRow(6, "InsVal = 1"); // minor 300
    setRow(40, "InsVal = 0");
    setRow(93, "InsVal = 0");
    open();
    struct Case {
        const char* start;
        long long v4;
        const char* auxLabel; // nullptr: hidden
        bool auxSource;       // #46 offered
        bool startIp;         // fraBonusItem(8) enabled
    };
    const Case cases[] = {{"Aux Input", 0, "Set Aux in Item #46", true, false},
                          {"IP Channel", 253, "Set Start IP Channel", false, true},
                          {"Last Channel", 255, nullptr, false, false}};
    for (const Case& c : cases) {
        choose("cboStartChannel", c.start);
        EXPECT_EQ(value(4), c.v4) << c.start;
        EXPECT_EQ(value(6), 1) << c.start;
        EXPECT_EQ(win->control("lblStartAux")->isHidden(), c.auxLabel == nullptr) << c.start;
        if (c.auxLabel) {
            EXPECT_EQ(text("lblStartAux"), c.auxLabel);
        }
        EXPECT_TRUE(win->control("lblStartChannel")->isHidden()) << c.start;
        EXPECT_TRUE(win->control("lblStartMinor")->isHidden()) << c.start;
        EXPECT_FALSE(enabled("cboATSCMinor")) << c.start;
        EXPECT_TRUE(unavailable(104)) << c.start;
        EXPECT_EQ(enabled("fraMenuItem(46)"), c.auxSource) << c.start;
        EXPECT_EQ(!enabledAuxSources().empty(), c.auxSource) << c.start;
        EXPECT_EQ(enabled("fraBonusItem(8)"), c.startIp) << c.start;
        EXPECT_EQ(enabled("txtSTPortAddr"), c.startIp) << c.start;
        EXPECT_EQ(enabled("txtSTIPaddr(0)"), c.startIp) << c.start;
        EXPECT_EQ(enabled("lblSTIPChannel(0)"), c.startIp) << c.start;
    }
}

TEST_F(CoupledTest, PhysicalModeShortensTheStartChannelListAndVirtualRestoresItOnce)
{
    setRow(103, "InsVal = 0");
    open();
    auto* cbo = find<QComboBox>("cboStartChannel");
    ASSERT_EQ(cbo->count(), 1002);
    choose("cboStartChannel", "500");
    click("optATSCMode", 1);
    EXPECT_EQ(cbo->currentText(), "Last Channel");
    EXPECT_EQ(value(4), 255);
    EXPECT_EQ(value(103), 1);
    EXPECT_EQ(cbo->count(), 138);
    EXPECT_EQ(cbo->itemText(137), "135");
    for (int round = 0; round < 2; ++round) {
        click("optATSCMode", 0);
        EXPECT_EQ(cbo->count(), 1002);
        EXPECT_EQ(cbo->itemText(138), "136");
        EXPECT_EQ(cbo->itemText(1001), "999");
        click("optATSCMode", 1);
        EXPECT_EQ(cbo->count(), 138);
    }
    // A channel the physical list still holds stays chosen.
    click("optATSCMode", 0);
    choose("cboStartChannel", "135");
    click("optATSCMode", 1);
    EXPECT_EQ(cbo->currentText(), "135");
    EXPECT_EQ(value(4), 135);
}

// A chassis without "Aux Input": channel 136 sits where 137 would, and still gives way.
TEST_F(CoupledTest, PhysicalModeDropsEveryChannelAbove135WhenTheChassisRemovedAnEntry)
{
    setRow(103, "InsVal = 0");
    setRow(4, "OptDisable = '1'");
    open();
    auto* cbo = find<QComboBox>("cboStartChannel");
    choose("cboStartChannel", "136");
    click("optATSCMode", 1);
    EXPECT_EQ(cbo->currentText(), "Last Channel");
    EXPECT_EQ(value(4), 255);
    EXPECT_EQ(cbo->count(), 137);
    EXPECT_EQ(cbo->itemText(cbo->count() - 1), "135");
    click("optATSCMode", 0);
    EXPECT_EQ(cbo->count(), 1001);
}

// ---------------------------------------------------------------- aux sources

TEST_F(CoupledTest, AutoCamAndRemoteJackPackTakeOverTheirAuxSources)
{
    setRow(4, "InsVal = 0"); // "Aux Input"
    setRow(46, "InsVal = 0");
    open();
    struct Case {
        int autoCam, rjp;
        std::vector<int> available;
    };
    const Case cases[] = {
        {1, 0, {0, 1, 3, 4, 5, 6, 7, 8}},    // Auto CAM: "AV 2" and "Last Aux" taken
        {0, 1, {0, 2, 5, 6, 7, 8}},          // RJP: "AV 1", "HDMI 1", "RGB 1", "Last Aux" taken
        {0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 255}},
        {1, 2, {0, 5, 6, 7, 8}},
        {0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 255}},
    };
    for (const Case& c : cases) {
        click("optAutoCAM", c.autoCam);
        click("optRJP", c.rjp);
        EXPECT_EQ(enabledAuxSources(), c.available) << c.autoCam << c.rjp;
        // Choosing "Aux Input" again works the sources out from both items.
        choose("cboStartChannel", "Last Channel");
        EXPECT_TRUE(enabledAuxSources().empty());
        choose("cboStartChannel", "Aux Input");
        EXPECT_EQ(enabledAuxSources(), c.available) << c.autoCam << c.rjp;
        EXPECT_EQ(value(40), c.autoCam);
        EXPECT_EQ(value(93), c.rjp);
    }
}

// A source the Remote Jack Pack takes over gives way to "Component 1" (or "RGB 2" where the
// chassis has no "Component 1"), and that is stored even while a profile is loaded.
TEST_F(CoupledTest, RemoteJackPackMovesTheAuxSourceOffHdmi1)
{
    struct Case {
        const char* hidden46;
        bool whileLoading;
        int source;
    };
    for (const Case& c : {Case{"NULL", false, 6}, Case{"'6'", false, 7}, Case{"NULL", true, 6}, Case{"'6'", true, 7}}) {
        setRow(4, "InsVal = 0");
        setRow(46, std::string("InsVal = 3, OptDisable = ") + c.hidden46); // "HDMI 1"
        setRow(93, std::string("InsVal = ") + (c.whileLoading ? "1" : "0"));
        const std::string before = tavro::test::tableDump(s().paths.working, "Install");
        open();
        if (!c.whileLoading)
            click("optRJP", 1);
        EXPECT_EQ(win->Get_Option_Index("optStAuxSrce"), c.source) << c.hidden46 << c.whileLoading;
        EXPECT_EQ(value(46), c.source) << c.hidden46 << c.whileLoading;
        EXPECT_EQ(value(93), 1);
        EXPECT_FALSE(option("optStAuxSrce", 3)->isEnabled());
        if (c.whileLoading) {
            // Nothing else was stored by loading.
            setRow(46, "InsVal = 3");
            EXPECT_EQ(tavro::test::tableDump(s().paths.working, "Install"), before);
        }
    }
}

TEST_F(CoupledTest, AutoCamMovesTheAuxSourceOffAv2)
{
    setRow(4, "InsVal = 0");
    setRow(40, "InsVal = 0");
    setRow(46, "InsVal = 2"); // "AV 2"
    open();
    click("optAutoCAM", 1);
    EXPECT_EQ(win->Get_Option_Index("optStAuxSrce"), 6);
    EXPECT_EQ(value(46), 6);
    EXPECT_EQ(value(40), 1);
}

// ---------------------------------------------------------------- IR control, hospital mode

TEST_F(CoupledTest, IrControlPacksModeBedAndSpeaker)
{
    setRow(27, "InsVal = 0");
    open();
    auto* bed = find<QComboBox>("cboIRbed");
    click("optIR", 1);
    EXPECT_EQ(bed->count(), 9);
    choose("cboIRbed", "5");
    EXPECT_EQ(value(20), 20);
    EXPECT_EQ(win->Get_Option_Index("optIRSpkr"), 0);
    EXPECT_FALSE(option("optIRSpkr", 1)->isEnabled());
    click("optIR", 2);
    EXPECT_EQ(bed->count(), 8);
    EXPECT_EQ(bed->currentText(), "1");
    EXPECT_EQ(value(20), 32);
    // Pellin mode with hospital mode off: two bed numbers, the second chosen, both speakers.
    click("optIR", 0);
    EXPECT_EQ(bed->count(), 2);
    EXPECT_EQ(bed->currentText(), "2");
    EXPECT_TRUE(option("optIRSpkr", 1)->isEnabled());
    click("optIRSpkr", 1);
    EXPECT_EQ(value(20), 1 + 64);
}

TEST_F(CoupledTest, HospitalModePacksItsPartsAndSwitchesPellinModeOff)
{
    setRow(20, "InsVal = 0");
    setRow(27, "InsVal = 0");
    open();
    EXPECT_EQ(option("optIR", 0)->text(), "Pellin Hospital");
    click("optHosp", 2);
    find<QListWidget>("lstPillowSpkVolt")->setCurrentRow(1); // "+(pos) 5v Philips"
    click("optHospSpkr", 2);                                 // "Both Pillow && TV"
    EXPECT_EQ(value(27), 146);
    EXPECT_EQ(option("optIR", 0)->text(), "Disabled");
    EXPECT_FALSE(enabled("cboIRbed"));
    EXPECT_EQ(find<QComboBox>("cboIRbed")->currentText(), "2");
    EXPECT_EQ(value(20), 1); // bed position 1, TV speaker
    EXPECT_FALSE(option("optIRSpkr", 0)->isEnabled());

    click("optHosp", 0);
    EXPECT_EQ(value(27), 0);
    EXPECT_EQ(option("optIR", 0)->text(), "Pellin Hospital");
    EXPECT_TRUE(enabled("cboIRbed"));
    EXPECT_FALSE(enabled("lstPillowSpkVolt"));
    EXPECT_FALSE(option("optHospSpkr", 2)->isEnabled());
}

// Loading hospital mode on reads #20's Pellin mode as "Disabled"; without hospital mode on
// the chassis it reads "Disabled" too, and neither load stores anything.
TEST_F(CoupledTest, LoadedHospitalModeCaptionsPellinMode)
{
    struct Case {
        const char* row27;
        const char* caption;
    };
    for (const Case& c : {Case{"Iactive = 1, InsVal = 146", "Disabled"}, Case{"Iactive = 1, InsVal = 0", "Pellin Hospital"},
                          Case{"Iactive = 0, InsVal = 0", "Disabled"}}) {
        setRow(20, "InsVal = 1");
        setRow(27, c.row27);
        const std::string before = tavro::test::tableDump(s().paths.working, "Install");
        open();
        EXPECT_EQ(option("optIR", 0)->text(), c.caption) << c.row27;
        EXPECT_EQ(tavro::test::tableDump(s().paths.working, "Install"), before) << c.row27;
    }
}

// ---------------------------------------------------------------- sub-options in spare bits

TEST_F(CoupledTest, SubOptionBoxesAddTheirBitAndGoWithDisabled)
{
    struct Case {
        int item;
        const char* group;
        const char* box;
        const char* frame;
        int option;
        long long stored;
    };
    const Case cases[] = {{35, "optCOMPPort", "chkHPDHDMI1", "fraHPDHDMI1", 2, 6},
                          {87, "optRearRGB", "chkRGBAutoAdj", "fraRGBAutoAdj", 1, 17},
                          {93, "optRJP", "chkRJPScaler", "fraRJPScaler", 2, 6}};
    for (const Case& c : cases) {
        setRow(c.item, "InsVal = 0");
        open();
        auto* box = find<QCheckBox>(c.box);
        EXPECT_FALSE(box->isEnabled()) << c.item;
        click(c.group, c.option);
        EXPECT_TRUE(box->isEnabled()) << c.item;
        box->click();
        EXPECT_EQ(value(c.item), c.stored) << c.item;
        click(c.group, 0);
        EXPECT_EQ(box->checkState(), Qt::Unchecked) << c.item;
        EXPECT_FALSE(box->isEnabled()) << c.item;
        EXPECT_FALSE(enabled(c.frame)) << c.item;
        EXPECT_EQ(value(c.item), 0) << c.item;

        // A chassis without the box (a number outside the group) never offers it.
        setRow(c.item, "InsVal = 0, OptDisable = '9'");
        open();
        click(c.group, c.option);
        EXPECT_TRUE(win->control(c.frame)->isHidden()) << c.item;
        EXPECT_EQ(value(c.item), c.option) << c.item;
        setRow(c.item, "OptDisable = NULL");
    }
}

// The "JXQ Disable" box shows only for the access code, typed exactly; the code is the
// per-user setting the shell reads ("JXQ" unless set).
TEST_F(CoupledTest, PanelTypeAccessCodeShowsTheJxqBox)
{
    struct Case {
        const char* setting; // nullptr: none
        const char* typed;
        bool shows;
    };
    const Case cases[] = {{nullptr, "jxq", false}, {nullptr, "JXQ", true}, {"K7P", "JXQ", false}, {"K7P", "K7P", true}};
    for (const Case& c : cases) {
        if (c.setting)
            settings->setValue("Properties/JXQAccessCode", c.setting);
        else
            settings->remove("Properties/JXQAccessCode");
        win.reset();
        shell = std::make_unique<Shell>(app.session(), *settings);
        setRow(113, "InsVal = 3");
        open();
        find<QTabBar>("tabRTF")->setCurrentIndex(5); // "STB I/O"
        auto* code = find<QLineEdit>("txtJXQDisable");
        auto* box = find<QCheckBox>("chkJXQDisable");
        ASSERT_FALSE(code->isHidden());
        EXPECT_EQ(code->echoMode(), QLineEdit::Password);
        QTest::keyClicks(code, c.typed);
        EXPECT_EQ(box->isHidden(), !c.shows) << c.typed;
        EXPECT_EQ(code->isHidden(), c.shows) << c.typed;
        EXPECT_EQ(code->text().isEmpty(), c.shows) << c.typed;
        if (c.shows) {
            box->click();
            EXPECT_EQ(value(113), 3 + 128);
            click("optPanelType", 1);
            EXPECT_EQ(value(113), 1 + 128);
            // Bringing the page to the front again puts the code box back.
            find<QTabBar>("tabRTF")->setCurrentIndex(0);
            find<QTabBar>("tabRTF")->setCurrentIndex(5);
            EXPECT_TRUE(box->isHidden());
            EXPECT_FALSE(code->isHidden());
        }
    }
    EXPECT_TRUE(app.prompter().shown.empty());
}

// ---------------------------------------------------------------- auto inputs, audio, volume

// "All Inputs" on chassis whose templates hide some input boxes: every box, shown or hidden,
// then says what 255 says, so clearing an input stores 255 - 2^i whether the window was just
// set by "All Inputs" or reopened over 255.
class HiddenInputsTest : public tavro::test::InstallerWindowTest {};

TEST_F(HiddenInputsTest, ClearingAnInputStoresTheSameBeforeAndAfterReopening)
{
    struct Case {
        int chassis, version;
        std::set<int> hidden;
    };
    const auto box = [this](int i) { return qobject_cast<QCheckBox*>(win->member("chkAutoInputs", i)); };
    for (const Case& c : {Case{137, 2, {3, 5, 7}}, Case{42, 11, {3, 5}}}) {
        SCOPED_TRACE("chassis " + std::to_string(c.chassis) + "-" + std::to_string(c.version));
        loadTemplate(c.chassis, c.version);
        for (int i = 0; i < 8; ++i) {
            if (c.hidden.count(i))
                continue;
            SCOPED_TRACE("input " + std::to_string(i));
            // Set by "All Inputs" in the open window.
            setRow(42, "InsVal = 0");
            open();
            for (int h : c.hidden)
                ASSERT_TRUE(box(h)->isHidden()) << h;
            box(8)->click();
            ASSERT_EQ(value(42), 255);
            for (int k = 0; k < 8; ++k)
                EXPECT_TRUE(box(k)->isChecked()) << k;
            box(i)->click();
            EXPECT_EQ(value(42), 255 - (1 << i));
            EXPECT_EQ(box(8)->checkState(), Qt::PartiallyChecked);
            // The same from a window reopened over the stored 255.
            setRow(42, "InsVal = 255");
            open();
            box(i)->click();
            EXPECT_EQ(value(42), 255 - (1 << i));
            // "All Inputs" cleared leaves every box unchecked, hidden ones too.
            box(8)->click();
            box(8)->click();
            EXPECT_EQ(value(42), 0);
            for (int k = 0; k < 8; ++k)
                EXPECT_FALSE(box(k)->isChecked()) << k;
        }
    }
}

TEST_F(CoupledTest, AllInputsChecksTheVisibleInputsAndGoesGreyWhenOneIsCleared)
{
    setRow(42, "InsVal = 254, OptDisable = '5'"); // "HDMI 3" hidden but on, "AV 1" off
    open();
    auto* all = qobject_cast<QCheckBox*>(win->member("chkAutoInputs", 8));
    ASSERT_EQ(all->checkState(), Qt::PartiallyChecked);
    all->click();
    EXPECT_EQ(all->checkState(), Qt::Checked);
    EXPECT_EQ(value(42), 255);
    for (int i : {0, 1, 2, 3, 4, 6, 7})
        EXPECT_TRUE(qobject_cast<QCheckBox*>(win->member("chkAutoInputs", i))->isChecked()) << i;
    for (int i : {3, 6}) {
        qobject_cast<QCheckBox*>(win->member("chkAutoInputs", i))->click();
        EXPECT_EQ(value(42), 255 - (1 << i)) << i;
        EXPECT_EQ(all->checkState(), Qt::PartiallyChecked) << i;
        qobject_cast<QCheckBox*>(win->member("chkAutoInputs", i))->click();
        EXPECT_EQ(value(42), 255) << i;
        EXPECT_EQ(all->checkState(), Qt::Checked) << i;
    }
    all->click();
    EXPECT_EQ(all->checkState(), Qt::Unchecked);
    EXPECT_EQ(value(42), 0);
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(qobject_cast<QCheckBox*>(win->member("chkAutoInputs", i))->isChecked()) << i;
    // "All Inputs" checked while one input is hidden stores 255 and checks the hidden box too.
    all->click();
    EXPECT_EQ(value(42), 255);
    EXPECT_TRUE(qobject_cast<QCheckBox*>(win->member("chkAutoInputs", 5))->isChecked());
    // A user's click never makes "All Inputs" grey.
    all->click();
    all->click();
    EXPECT_EQ(all->checkState(), Qt::Checked);
}

TEST_F(CoupledTest, VolumeAndPowerOffBoxesStoreTheirWordAndSlidersTheirPosition)
{
    setRow(7, "InsVal = 20");
    setRow(120, "InsVal = 60");
    open();
    auto* lastVolume = find<QCheckBox>("chkStartVol");
    lastVolume->click();
    EXPECT_EQ(value(7), 255);
    EXPECT_EQ(find<QSlider>("sldStartVol")->value(), 0);
    EXPECT_EQ(text("lblStVolConverted"), "");
    EXPECT_FALSE(enabled("lblStVolConverted"));
    find<QSlider>("sldStartVol")->setValue(32);
    EXPECT_FALSE(lastVolume->isChecked());
    EXPECT_EQ(value(7), 32);
    EXPECT_EQ(text("lblStVolConverted"), "51");
    EXPECT_TRUE(enabled("lblStVolConverted"));

    auto* powerOff = find<QCheckBox>("chkPsdoPwrOff");
    powerOff->click(); // "Disabled"
    EXPECT_EQ(value(120), 0);
    EXPECT_EQ(find<QSlider>("sldPsdoPwrOff")->value(), 1); // where loading shows "Disabled"
    find<QSlider>("sldPsdoPwrOff")->setValue(255);
    EXPECT_FALSE(powerOff->isChecked());
    EXPECT_EQ(value(120), 255);
    powerOff->click();
    powerOff->click();
    EXPECT_EQ(value(120), 1);
}

// A start or minimum volume above the maximum shows a warning on the frames concerned, after
// loading and as the sliders move; what is stored stays as it is.
TEST_F(CoupledTest, VolumesAboveTheMaximumShowAWarningOnTheFramesConcerned)
{
    struct Case {
        int start, minimum, maximum;
        bool warn7, warn8, warn9;
    };
    const Case cases[] = {
        {20, 0, 16, true, false, true},    {10, 20, 16, false, true, true},    {16, 16, 16, false, false, false},
        {255, 0, 16, false, false, false}, {20, 18, 16, true, true, true},
    };
    const auto warning = [this](int n) { return win->control(arrayName("imgVolumeLimit", n)); };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " " + std::to_string(c.minimum) + " " + std::to_string(c.maximum));
        setRow(7, "InsVal = " + std::to_string(c.start));
        setRow(8, "InsVal = " + std::to_string(c.minimum));
        setRow(9, "InsVal = " + std::to_string(c.maximum));
        open();
        EXPECT_EQ(!warning(7)->isHidden(), c.warn7);
        EXPECT_EQ(!warning(8)->isHidden(), c.warn8);
        EXPECT_EQ(!warning(9)->isHidden(), c.warn9);
        EXPECT_EQ(value(7), c.start);
        EXPECT_EQ(value(8), c.minimum);
        EXPECT_EQ(value(9), c.maximum);
    }
    EXPECT_EQ(warning(7)->toolTip(), "Start Volume 20 is above the Maximum Volume 16 (#9): the TV uses 16 instead.");
    EXPECT_EQ(warning(8)->toolTip(), "Minimum Volume 18 is above the Maximum Volume 16 (#9): the TV uses 16 instead.");
    EXPECT_EQ(warning(9)->toolTip(), "The Maximum Volume 16 is below the Start Volume 20 (#7) and the Minimum Volume 18 "
                                     "(#8): the TV uses 16 instead.");

    // Moving the sliders: the warnings follow what is stored.
    setRow(7, "InsVal = 10");
    setRow(8, "InsVal = 0");
    setRow(9, "InsVal = 30");
    open();
    EXPECT_TRUE(warning(9)->isHidden());
    find<QSlider>("sldMaxVol")->setValue(5);
    EXPECT_EQ(value(9), 5);
    EXPECT_FALSE(warning(7)->isHidden());
    EXPECT_TRUE(warning(8)->isHidden());
    EXPECT_FALSE(warning(9)->isHidden());
    find<QSlider>("sldMinVol")->setValue(6);
    EXPECT_FALSE(warning(8)->isHidden());
    find<QCheckBox>("chkStartVol")->click(); // "Use Last Volume"
    EXPECT_TRUE(warning(7)->isHidden());
    find<QSlider>("sldMaxVol")->setValue(63);
    for (int n : {7, 8, 9})
        EXPECT_TRUE(warning(n)->isHidden()) << n;
    // The chassis without a maximum volume: nothing to be above.
    setRow(7, "InsVal = 20");
    setRow(9, "InsVal = 16, Iactive = 0");
    open();
    for (int n : {7, 8, 9})
        EXPECT_TRUE(warning(n)->isHidden()) << n;
}

TEST_F(CoupledTest, AudioMenuPacksTheBoxAndTheModePosition)
{
    setRow(49, "InsVal = 0, OptDisable = '2'"); // "VONTI Tonavo (Optical)" removed
    open();
    find<QCheckBox>("chkDisAudioMenu")->click();
    EXPECT_EQ(value(49), 1);
    choose("cboDisAudioMenu", "VONTI Tonavo (Wireless)"); // position 2 in the shortened list
    EXPECT_EQ(value(49), 1 + 4);
    find<QCheckBox>("chkDisAudioMenu")->click();
    EXPECT_EQ(value(49), 4);
}

// ---------------------------------------------------------------- back lighting

TEST_F(CoupledTest, BackLightLevelsAndAutomaticChoices)
{
    setRow(99, "InsVal = 50");
    open();
    auto* cbo = find<QComboBox>("cboBacklight");
    struct Case {
        const char* level;
        const char* caption;
    };
    click("optBacklight", 0);
    for (const Case& c : {Case{"150", "Manual Dynamic"}, Case{"100", "Manual Static"}, Case{"101", "Manual Dynamic"}}) {
        choose("cboBacklight", c.level);
        EXPECT_EQ(value(99), QString(c.level).toInt());
        EXPECT_EQ(text("lblBacklight"), c.caption);
        EXPECT_EQ(win->Get_Option_Index("optBacklight"), std::nullopt);
    }
    click("optBacklight", 2); // "User Set"
    EXPECT_EQ(value(99), 255);
    EXPECT_EQ(cbo->currentText(), "None");
    EXPECT_EQ(cbo->itemText(1), "0");
    EXPECT_EQ(text("lblBacklight"), "Manual Setting");
    click("optBacklight", 1);
    EXPECT_EQ(value(99), 202);
    EXPECT_EQ(cbo->count(), 202); // "None" replaced, not added again
    EXPECT_TRUE(app.prompter().shown.empty());
}

// Opening the level list drops "None", and level 0 for templates not named "Default".
// Opening it and closing it with Escape is no choice: the automatic choice, its caption and
// the stored value stay; only a level the user picks is stored.
TEST_F(CoupledTest, OpeningTheBackLightListDropsThePlaceholderAndStoresNothing)
{
    struct Case {
        int chassis, version;
        const char* first;
    };
    for (const Case& c : {Case{94, 1, "1"}, Case{101, 4, "0"}}) {
        SCOPED_TRACE(c.chassis);
        loadTemplate(c.chassis, c.version);
        setRow(99, "Iactive = 1, InsVal = 255, OptDisable = NULL");
        open();
        win->show();
        auto* cbo = find<QComboBox>("cboBacklight");
        const QString caption = text("lblBacklight");
        QTest::mouseClick(cbo, Qt::LeftButton);
        QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : cbo, Qt::Key_Escape);
        cbo->hidePopup();
        EXPECT_EQ(cbo->itemText(0), c.first);
        EXPECT_EQ(cbo->currentIndex(), -1);
        EXPECT_EQ(value(99), 255);
        EXPECT_EQ(win->Get_Option_Index("optBacklight"), 2);
        EXPECT_EQ(text("lblBacklight"), caption);
        // Opening it again changes nothing either.
        QTest::mouseClick(cbo, Qt::LeftButton);
        cbo->hidePopup();
        EXPECT_EQ(cbo->itemText(0), c.first);
        EXPECT_EQ(value(99), 255);
        // A level the user picks is stored and clears the automatic choice.
        choose("cboBacklight", "3");
        EXPECT_EQ(value(99), 3);
        EXPECT_EQ(win->Get_Option_Index("optBacklight"), std::nullopt);
        EXPECT_EQ(text("lblBacklight"), "Manual Static");
        EXPECT_TRUE(app.prompter().shown.empty());
    }
}

// The short list 0..4 gets "None" in front for an automatic choice and keeps it when opened;
// a level then clears the choice, and stays "Manual Setting" however many entries "None" adds.
TEST_F(CoupledTest, ShortBackLightListTakesNoneInFront)
{
    loadTemplate(42, 12);
    setRow(99, "InsVal = 255");
    open();
    auto* cbo = find<QComboBox>("cboBacklight");
    ASSERT_EQ(win->Get_Option_Index("optBacklight"), 2);
    EXPECT_EQ(cbo->count(), 6);
    EXPECT_EQ(cbo->currentText(), "None");
    QTest::mouseClick(cbo, Qt::LeftButton);
    cbo->hidePopup();
    EXPECT_EQ(cbo->currentText(), "None");
    EXPECT_EQ(value(99), 255);
    choose("cboBacklight", "2");
    EXPECT_EQ(value(99), 2);
    EXPECT_EQ(win->Get_Option_Index("optBacklight"), std::nullopt);
    EXPECT_EQ(text("lblBacklight"), "Manual Setting");
    // Automatic choices and loads again keep one "None".
    click("optBacklight", 2);
    win->Load_IMControl_Value();
    EXPECT_EQ(cbo->count(), 6);
    EXPECT_EQ(cbo->itemText(1), "0");
}

// ---------------------------------------------------------------- data channel, Vantix, wake

TEST_F(CoupledTest, DataChannelOffersTheServerFramesItNeeds)
{
    setRow(119, "InsVal = 0");
    setRow(121, "InsVal = 5");
    open();
    find<QLineEdit>("txtVantixDomainName")->clear();
    struct Case {
        const char* channel;
        long long v119, rf;
        bool address, port, domain, vantix;
    };
    const Case cases[] = {{"IP Domain Name", 253, 0, false, true, true, true},
                          {"Auto Search", 255, 1, false, false, false, true},
                          {"IP Address", 253, 0, true, true, false, true},
                          {"7", 7, 1, false, false, false, true},
                          {"Disabled", 0, 1, false, false, false, false}};
    for (const Case& c : cases) {
        choose("cboDataChannel", c.channel);
        EXPECT_EQ(value(119), c.v119) << c.channel;
        EXPECT_EQ(bonus(2, 1), c.rf) << c.channel;
        EXPECT_EQ(enabled("fraBonusItem(6)"), c.address) << c.channel;
        EXPECT_EQ(enabled("txtVantixIPaddr(0)"), c.address) << c.channel;
        EXPECT_EQ(enabled("fraBonusItem(7)"), c.port) << c.channel;
        EXPECT_EQ(enabled("txtVantixPortNum"), c.port) << c.channel;
        EXPECT_EQ(enabled("fraBonusItem(13)"), c.domain) << c.channel;
        EXPECT_EQ(enabled("txtVantixDomainName"), c.domain) << c.channel;
        EXPECT_EQ(enabled("fraMenuItem(98)"), c.vantix) << c.channel;
        EXPECT_EQ(option("optVantix", 1)->isEnabled(), c.vantix) << c.channel;
        EXPECT_EQ(enabled("fraMenuItem(121)"), c.vantix) << c.channel;
        EXPECT_EQ(enabled("cboRFWakeMin"), c.vantix) << c.channel;
        EXPECT_EQ(unavailable(98), !c.vantix) << c.channel;
        EXPECT_EQ(unavailable(121), !c.vantix) << c.channel;
        if (!c.address) {
            EXPECT_TRUE(InstallerWindow::Entry_Has_Background(win->bonusIndexEntry(6), EntryLook::Inactive)) << c.channel;
        }
    }
    EXPECT_EQ(find<QLineEdit>("txtVantixDomainName")->text(), "Type_DNS_Entry");
}

// A chassis without #98 or #121 never has them offered by the data channel.
TEST_F(CoupledTest, DataChannelLeavesItemsTheChassisLacksGreyed)
{
    setRow(119, "InsVal = 255");
    setRow(98, "Iactive = 0");
    setRow(121, "Iactive = 0");
    open();
    choose("cboDataChannel", "IP Address");
    for (int item : {98, 121}) {
        EXPECT_FALSE(enabled("fraMenuItem(" + QString::number(item) + ")")) << item;
        EXPECT_TRUE(unavailable(item)) << item;
    }
    EXPECT_TRUE(unavailable(122));
    EXPECT_EQ(value(119), 253);
}

TEST_F(CoupledTest, WakeHourOffDisablesTheMinute)
{
    setRow(119, "InsVal = 255");
    setRow(121, "InsVal = 5");
    open();
    struct Case {
        const char* hour;
        long long stored;
        bool minute;
    };
    for (const Case& c : {Case{"OFF", 128, false}, Case{"0", 0, true}, Case{"OFF", 128, false}, Case{"23", 23, true}}) {
        choose("cboRFWakeHr", c.hour);
        EXPECT_EQ(value(121), c.stored) << c.hour;
        EXPECT_EQ(enabled("cboRFWakeMin"), c.minute) << c.hour;
        EXPECT_EQ(enabled("lblRFWakeMin"), c.minute) << c.hour;
        EXPECT_EQ(enabled("lblWakeColon"), c.minute) << c.hour;
    }
}

// After loading, the start channel, hospital mode and data channel govern the other
// controls as their clicks would, and loading stores nothing.
TEST_F(CoupledTest, LoadedValuesBringTheDependentControlsIntoLine)
{
    setRow(4, "InsVal = 253");   // "IP Channel"
    setRow(119, "InsVal = 0");   // "Disabled"
    setRow(27, "InsVal = 1");    // "Bed #1"
    setRow(93, "InsVal = 0");
    const std::string before = tavro::test::tableDump(s().paths.working, "Install");
    const std::string bonusBefore = tavro::test::tableDump(s().paths.working, "Bonus");
    open();
    EXPECT_EQ(text("lblStartAux"), "Set Start IP Channel");
    EXPECT_TRUE(enabled("fraBonusItem(8)"));
    EXPECT_TRUE(unavailable(104));
    EXPECT_TRUE(unavailable(46));
    EXPECT_FALSE(enabled("fraMenuItem(98)"));
    EXPECT_FALSE(enabled("fraMenuItem(121)"));
    EXPECT_EQ(option("optIR", 0)->text(), "Disabled");
    EXPECT_TRUE(enabled("lstPillowSpkVolt"));
    EXPECT_EQ(tavro::test::tableDump(s().paths.working, "Install"), before);
    EXPECT_EQ(tavro::test::tableDump(s().paths.working, "Bonus"), bonusBefore);
}

// ---------------------------------------------------------------- every template, every choice

namespace {

// One user action on a coupled item's control: an option or check-box member (`index`), a
// single check box (index -1), a combo entry or slider position (`text`), a list row, or
// opening #99's level list.
struct Action {
    QString control;
    int index = -1;
    QString text;
};

std::vector<Action> walk()
{
    std::vector<Action> a;
    const auto opt = [&](const char* g, std::initializer_list<int> ids) {
        for (int i : ids)
            a.push_back({g, i, {}});
    };
    const auto cbo = [&](const char* c, std::initializer_list<const char*> texts) {
        for (const char* t : texts)
            a.push_back({c, -1, t});
    };
    const auto box = [&](const char* c) { a.push_back({c, -1, {}}); };
    opt("optATSCMode", {0});
    cbo("cboStartChannel", {"Last Channel", "1", "135", "136", "251", "500", "501", "751", "999"});
    cbo("cboATSCMinor", {"0", "1", "256", "300", "999"});
    opt("optATSCMode", {1, 0});
    cbo("cboStartChannel", {"999", "IP Channel", "Aux Input"});
    opt("optStAuxSrce", {0, 1, 2, 3, 4, 5, 6, 7, 8, 255});
    opt("optAutoCAM", {1, 0});
    opt("optStAuxSrce", {255});
    opt("optRJP", {1, 2});
    box("chkRJPScaler");
    opt("optRJP", {0});
    opt("optAutoCAM", {1});
    opt("optRJP", {1});
    opt("optStAuxSrce", {0, 2, 5});
    cbo("cboStartChannel", {"7"});
    opt("optCOMPPort", {1});
    box("chkHPDHDMI1");
    opt("optCOMPPort", {2, 0});
    opt("optRearRGB", {2});
    box("chkRGBAutoAdj");
    opt("optRearRGB", {1, 0});
    opt("optPanelType", {0, 1, 2, 3, 4});
    a.push_back({"chkJXQDisable", -1, "JXQ"}); // typed into the code box first
    opt("optPanelType", {2});
    opt("optIR", {1});
    cbo("cboIRbed", {"5", "9"});
    opt("optIR", {2});
    cbo("cboIRbed", {"8"});
    opt("optIR", {0});
    opt("optIRSpkr", {1, 0});
    opt("optHosp", {1});
    a.push_back({"lstPillowSpkVolt", 1, {}});
    opt("optHospSpkr", {2, 1});
    opt("optHosp", {2});
    opt("optIR", {1, 0});
    opt("optHosp", {0});
    opt("chkAutoInputs", {8, 3, 0, 8, 8, 5});
    box("chkDisAudioMenu");
    cbo("cboDisAudioMenu", {"Ext Speaker (Opt/HDMI)", "TV+ Ext Speaker (Optical)", "TV Speaker"});
    box("chkDisAudioMenu");
    box("chkStartVol");
    cbo("sldStartVol", {"40"});
    box("chkStartVol");
    box("chkStartVol");
    box("chkPsdoPwrOff");
    cbo("sldPsdoPwrOff", {"100"});
    box("chkPsdoPwrOff");
    opt("optBacklight", {0});
    cbo("cboBacklight", {"150", "100", "4"});
    opt("optBacklight", {2});
    a.push_back({"cboBacklight", -1, "<open>"});
    cbo("cboBacklight", {"0", "3"});
    opt("optBacklight", {1});
    cbo("cboDataChannel", {"IP Address", "Disabled", "IP Domain Name", "Auto Search", "1", "135"});
    cbo("cboRFWakeHr", {"OFF", "0", "23"});
    cbo("cboRFWakeMin", {"0", "59", "255"});
    opt("optVantix", {3, 0});
    cbo("cboDataChannel", {"Disabled"});
    return a;
}

// Whether a control would show: neither it nor a frame around it is hidden (pages not in
// front do not count).
bool onPage(QWidget* x, QWidget* window)
{
    for (; x && x != window && !x->objectName().startsWith("fraTab"); x = x->parentWidget())
        if (x->isHidden())
            return false;
    return x != nullptr;
}

class TemplateWalkTest : public tavro::test::InstallerWindowTest {
protected:
    // Everything the window shows of the coupled items of the chassis: values, captions, which
    // controls are offered. Hidden controls and items the chassis lacks are left out.
    QStringList shown(const std::set<int>& active)
    {
        QStringList out;
        InstallerWindow& w = *win;
        const auto visible = [&w](QWidget* x) { return onPage(x, &w); };
        const auto state = [&](const QString& name) {
            QWidget* x = w.control(name);
            // "JXQ Disable" is shown only after its access code, but shows its bit all the same.
            if (name == "chkJXQDisable" && x && !w.partUnsupported(113)) {
                out << name + "=" + QString::number(qobject_cast<QCheckBox*>(x)->checkState());
                return;
            }
            if (!x || !visible(x))
                return;
            QString v;
            if (auto* b = qobject_cast<QCheckBox*>(x))
                v = QString::number(b->checkState());
            else if (auto* b2 = qobject_cast<QAbstractButton*>(x))
                v = b2->isChecked() ? "on" : "off";
            else if (auto* c = qobject_cast<QComboBox*>(x))
                v = c->currentText();
            else if (auto* s = qobject_cast<QSlider*>(x))
                v = QString::number(s->value());
            else if (qobject_cast<QListWidget*>(x))
                v = QString::number(w.Get_List_Selection(name).value_or(-1));
            else if (auto* lbl = qobject_cast<QLabel*>(x))
                v = lbl->text();
            if (v == "IP Domain Name") // both IP kinds store 253; Domain_Name_Mode tells them apart
                v = "IP Address";
            out << name + "=" + v + (x->isEnabled() ? "" : " (off)");
        };
        const auto group = [&](const QString& name) {
            if (QButtonGroup* g = w.group(name))
                for (QAbstractButton* b : g->buttons())
                    state(b->objectName());
        };
        const std::vector<std::pair<int, QStringList>> items = {
            {4, {"cboStartChannel", "lblStartChannel", "lblStartAux"}},
            {103, {"optATSCMode"}},
            {104, {"cboATSCMinor", "lblStartMinor"}},
            {46, {"optStAuxSrce"}},
            {40, {"optAutoCAM"}},
            {93, {"optRJP", "chkRJPScaler"}},
            {35, {"optCOMPPort", "chkHPDHDMI1"}},
            {87, {"optRearRGB", "chkRGBAutoAdj"}},
            {113, {"optPanelType", "chkJXQDisable"}},
            {20, {"optIR", "cboIRbed", "optIRSpkr"}},
            {27, {"optHosp", "lstPillowSpkVolt", "optHospSpkr"}},
            {42, {"chkAutoInputs"}},
            {49, {"chkDisAudioMenu", "cboDisAudioMenu"}},
            {7, {"sldStartVol", "chkStartVol", "lblStVolConverted"}},
            {120, {"sldPsdoPwrOff", "chkPsdoPwrOff"}},
            {99, {"optBacklight", "lblBacklight"}},
            {119, {"cboDataChannel"}},
            {121, {"cboRFWakeHr", "cboRFWakeMin"}},
            {98, {"optVantix"}},
        };
        for (const auto& [item, names] : items) {
            if (!active.count(item))
                continue;
            out << QString("#%1 frame%2").arg(item).arg(w.control(arrayName("fraMenuItem", item))->isEnabled() ? "" : " (off)");
            for (const QString& n : names)
                w.group(n) ? group(n) : state(n);
        }
        // A manual back-light level shows in the combo; with an automatic choice it shows "None".
        if (active.count(99) && !w.Get_Option_Index("optBacklight"))
            state("cboBacklight");
        return out;
    }

    // Does what a user does to the control; false when it is not offered (hidden, disabled,
    // or without that entry).
    bool act(const Action& a)
    {
        InstallerWindow& w = *win;
        QWidget* x = a.index >= 0 ? w.member(a.control, a.index) : w.control(a.control);
        if (a.control == "chkJXQDisable")
            if (auto* code = w.ctl<QLineEdit>("txtJXQDisable"); code && !code->isHidden() && code->isEnabled())
                QTest::keyClicks(code, a.text);
        if (!x || !x->isEnabled() || !onPage(x, &w))
            return false;
        if (auto* b = qobject_cast<QAbstractButton*>(x)) {
            if (!qobject_cast<QCheckBox*>(b) && b->isChecked())
                return false;
            b->click();
        } else if (auto* c = qobject_cast<QComboBox*>(x)) {
            if (a.text == "<open>") {
                c->showPopup();
                c->hidePopup();
                return true;
            }
            const int i = c->findText(a.text);
            if (i < 0 || i == c->currentIndex())
                return false;
            c->setCurrentIndex(i);
        } else if (auto* s = qobject_cast<QSlider*>(x)) {
            s->setValue(a.text.toInt());
        } else if (auto* l = qobject_cast<QListWidget*>(x)) {
            l->setCurrentRow(a.index);
        }
        return true;
    }
};

} // namespace

// Loads each delivered chassis template and walks every control of the coupled items through
// its choices; after each click the stored values, loaded again, must show exactly what the
// window showed.
TEST_F(TemplateWalkTest, NoClickLeavesTheStoreAndTheWindowDisagreeing)
{
    std::vector<std::pair<int, int>> chassis;
    {
        SQLite::Database ref(s().paths.reference.toStdString());
        SQLite::Statement q(ref, "SELECT ChassisNum, VerPTCNVRAM FROM Chassis_List WHERE IMTemplate IS NOT NULL");
        while (q.executeStep())
            chassis.emplace_back(q.getColumn(0).getInt(), q.getColumn(1).getInt());
    }
    std::set<QString> walked;
    const std::vector<Action> actions = walk();
    for (const auto& [id, version] : chassis) {
        loadTemplate(id, version);
        if (!walked.insert(s().profile.IMTemplate).second)
            continue;
        std::set<int> active;
        for (int item = 1; item <= 127; ++item)
            if (scalar(s().paths.working, "SELECT Iactive FROM Install WHERE MenuNum = " + std::to_string(item)) == 1)
                active.insert(item);
        open();
        int clicks = 0;
        for (const Action& a : actions) {
            if (!act(a))
                continue;
            ++clicks;
            const QStringList before = shown(active);
            win->Load_IMControl_Value();
            const QStringList after = shown(active);
            if (before != after) {
                QStringList diff;
                for (int i = 0; i < std::max(before.size(), after.size()); ++i)
                    if (before.value(i) != after.value(i))
                        diff << before.value(i) + "  ->  " + after.value(i);
                ADD_FAILURE() << s().profile.IMTemplate.toStdString() << ": " << a.control.toStdString() << " "
                              << a.index << " " << a.text.toStdString() << "\n  " << diff.join("\n  ").toStdString();
            }
        }
        // A fresh window shows the same as the one the clicks were made in.
        const QStringList last = shown(active);
        open();
        EXPECT_EQ(shown(active).join("\n").toStdString(), last.join("\n").toStdString())
            << s().profile.IMTemplate.toStdString();
        EXPECT_GT(clicks, 10) << s().profile.IMTemplate.toStdString();
    }
    EXPECT_GE(walked.size(), 15u);
    EXPECT_TRUE(app.prompter().shown.empty());
}

// Pictures of the pages with coupled items in the states above, for looking at them as an
// installer would. Not run by default: --gtest_also_run_disabled_tests
// --gtest_filter='*Screenshot*'; the PNG files go to $TAVRO_SHOTS_DIR (default: the system's
// temporary folder).
TEST_F(CoupledTest, DISABLED_ScreenshotCoupledPages)
{
    const QString dir = qEnvironmentVariable("TAVRO_SHOTS_DIR", QDir::tempPath());
    QDir().mkpath(dir);
    setRow(103, "InsVal = 0");
    setRow(27, "InsVal = 0");
    setRow(113, "OptDisable = '9'");
    setRow(42, "InsVal = 0");
    open();
    win->show();
    auto* tabs = find<QTabBar>("tabRTF");
    const auto shoot = [&](int tab, const QString& name) {
        tabs->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        EXPECT_TRUE(win->grab().save(QDir(dir).filePath("coupled-" + name + ".png")));
    };
    choose("cboStartChannel", "7");
    choose("cboATSCMinor", "300");
    shoot(2, "tuning-digital");
    choose("cboStartChannel", "IP Channel");
    shoot(2, "tuning-ip-channel");
    choose("cboStartChannel", "Aux Input");
    click("optAutoCAM", 1);
    click("optRJP", 0);
    shoot(2, "tuning-aux-input");
    click("optRJP", 2);
    find<QCheckBox>("chkRJPScaler")->click();
    click("optCOMPPort", 1);
    qobject_cast<QCheckBox*>(win->member("chkAutoInputs", 8))->click();
    qobject_cast<QCheckBox*>(win->member("chkAutoInputs", 3))->click();
    shoot(4, "aux-inputs");
    click("optIR", 1);
    choose("cboIRbed", "5");
    choose("cboBacklight", "150");
    find<QCheckBox>("chkPsdoPwrOff")->click();
    shoot(1, "user");
    choose("cboDataChannel", "IP Domain Name");
    choose("cboRFWakeHr", "5");
    shoot(8, "vantix-domain-name");
    choose("cboDataChannel", "Disabled");
    shoot(8, "vantix-disabled");
}
