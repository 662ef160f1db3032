// Default marks, the "Mark when NOT the default" toggle and Restore Defaults.
#include "InstallerWindowFixture.h"

#include "installer/WorkingStore.h"

#include <QAction>
#include <QPushButton>

using namespace tavro;
using tavro::test::InstallerWindowTest;
using tavro::test::exec;
using tavro::test::scalar;
using tavro::test::tableDump;

class MarksTest : public InstallerWindowTest {
protected:
    void SetUp() override
    {
        InstallerWindowTest::SetUp();
        loadTemplate(94, 1);
    }
    bool marked(int item) { return !win->control("imgDefault(" + QString::number(item) + ")")->isHidden(); }
    bool looks(int item, EntryLook look) { return InstallerWindow::Entry_Has_Background(win->indexEntry(item), look); }
};

// The minor number's high part lives in item #6, so #104 is compared with it.
TEST_F(MarksTest, StartMinorIsComparedWithItsHighPartFromItemSix)
{
    setRow(104, "Iactive = 1, InsVal = 10, InsDefault = 266");
    setRow(6, "InsVal = 1");
    setRow(4, "InsVal = 7"); // a channel: the minor number is offered
    open();
    EXPECT_FALSE(marked(104));
    EXPECT_TRUE(looks(104, EntryLook::Active));

    setRow(6, "InsVal = 0");
    win->Check_Default(104);
    EXPECT_TRUE(marked(104));
    EXPECT_TRUE(looks(104, EntryLook::Marked));
}

TEST_F(MarksTest, OneItemIsMarkedAndUnmarkedWithItsValue)
{
    setRow(3, "Iactive = 1, InsVal = InsDefault + 1");
    open();
    EXPECT_TRUE(marked(3));
    EXPECT_TRUE(looks(3, EntryLook::Marked));
    setRow(3, "InsVal = InsDefault");
    win->Check_Default(3);
    EXPECT_FALSE(marked(3));
    EXPECT_TRUE(looks(3, EntryLook::Active));
    setRow(3, "Iactive = 0");
    win->Check_Default(3);
    EXPECT_TRUE(looks(3, EntryLook::Inactive));
}

// A full check re-marks what differs and unmarks what is marked, and leaves an entry
// that shows no mark as it is.
TEST_F(MarksTest, FullCheckLeavesUnmarkedEntriesUntouched)
{
    setRow(3, "Iactive = 1, InsVal = InsDefault");
    setRow(5, "Iactive = 1, InsVal = InsDefault + 1");
    setRow(10, "Iactive = 1, InsVal = InsDefault");
    open();
    ASSERT_TRUE(marked(5));
    InstallerWindow::Set_Entry_Background(win->indexEntry(3), EntryLook::Marked); // a look no check gave it
    setRow(5, "InsVal = InsDefault");
    setRow(10, "InsVal = InsDefault + 1");
    win->Check_Default(0);
    EXPECT_TRUE(looks(3, EntryLook::Marked));
    EXPECT_FALSE(marked(5));
    EXPECT_TRUE(looks(5, EntryLook::Active));
    EXPECT_TRUE(marked(10));
}

TEST_F(MarksTest, NoMarksWithoutAChassisOrBeforeAnyValueIsShown)
{
    setRow(3, "Iactive = 1, InsVal = InsDefault + 1");
    s().profile.IMS_Defaults_Ready = false;
    open();
    EXPECT_FALSE(marked(3));
    s().profile.IMS_Defaults_Ready = true;
    win->loader.IM_Controls_Shown = false;
    win->Check_Default(3);
    EXPECT_FALSE(marked(3));
}

// The menu check hides every mark and brings back those that differ; the run-wide value
// follows it and the next window starts from it.
TEST_F(MarksTest, ToggleHidesAndRestoresTheMarks)
{
    setRow(3, "Iactive = 1, InsVal = InsDefault + 1");
    setRow(5, "Iactive = 0, InsVal = InsDefault + 1");
    open();
    auto* toggle = win->findChild<QAction*>("MnuAutoTemp");
    ASSERT_NE(toggle, nullptr);
    ASSERT_TRUE(toggle->isChecked());
    ASSERT_TRUE(marked(3));

    toggle->trigger();
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_FALSE(s().profile.Mark_Non_Default);
    EXPECT_FALSE(marked(3));
    EXPECT_TRUE(looks(3, EntryLook::Active));
    EXPECT_TRUE(looks(5, EntryLook::Inactive));
    win->Check_Default(3); // an edit while marking is off shows no mark
    EXPECT_FALSE(marked(3));

    open();
    EXPECT_FALSE(win->findChild<QAction*>("MnuAutoTemp")->isChecked());
    EXPECT_FALSE(marked(3));
    win->findChild<QAction*>("MnuAutoTemp")->trigger();
    EXPECT_TRUE(s().profile.Mark_Non_Default);
    EXPECT_TRUE(marked(3));
    EXPECT_TRUE(looks(3, EntryLook::Marked));
    EXPECT_FALSE(marked(5));
    EXPECT_TRUE(looks(5, EntryLook::Inactive));
}

TEST_F(MarksTest, RestoreDefaultsAsksFirstAndPutsEveryValueBack)
{
    exec(s().paths.working, "UPDATE Install SET InsVal = (InsDefault + 1) % 200 WHERE Iactive");
    exec(s().paths.working, "UPDATE Bonus SET CateVal = CateDefault + 1 WHERE CateDefault IS NOT NULL");
    open();
    ASSERT_TRUE(marked(3));
    auto* restore = find<QPushButton>("cmdRestoreDefaults");
    ASSERT_TRUE(restore->isEnabled());
    EXPECT_EQ(restore->text(), "&Restore Defaults");

    const std::string before = tableDump(s().paths.working, "Install") + tableDump(s().paths.working, "Bonus");
    app.prompter().answers = {Answer::No};
    restore->click();
    ASSERT_EQ(app.prompter().shown.size(), 1u);
    const auto& asked = app.prompter().shown.front();
    EXPECT_EQ(asked.title, "Factory Defaults");
    EXPECT_TRUE(asked.noByDefault);
    EXPECT_EQ(asked.text, "This operation will set the Installer Menu items pertaining to this model to their default "
                          "setting.\r\n\t\t\t\tContinue?");
    EXPECT_EQ(asked.buttons, Buttons::YesNo);
    EXPECT_EQ(tableDump(s().paths.working, "Install") + tableDump(s().paths.working, "Bonus"), before);
    EXPECT_TRUE(marked(3));

    app.prompter().answers = {Answer::Yes};
    s().project.Project_Current = true;
    restore->click();
    EXPECT_EQ(scalar(s().paths.working, "SELECT count(*) FROM Install WHERE InsVal IS NOT InsDefault"), 0);
    EXPECT_EQ(scalar(s().paths.working, "SELECT count(*) FROM Bonus WHERE CateVal IS NOT CateDefault "
                                        "AND CateDefault IS NOT NULL"),
              0);
    EXPECT_FALSE(marked(3));
    EXPECT_TRUE(looks(3, EntryLook::Active));
    EXPECT_TRUE(s().project.Project_Current);
}

TEST_F(MarksTest, RestoreDefaultsIsOfferedOnlyWithTheChassisDefaults)
{
    Reset_All(s());
    open();
    EXPECT_FALSE(find<QPushButton>("cmdRestoreDefaults")->isEnabled());
}

TEST_F(MarksTest, UnavailableAndAvailableLooks)
{
    setRow(3, "Iactive = 1, InsVal = InsDefault + 1");
    open();
    win->Mark_Item_Unavailable(3);
    EXPECT_FALSE(win->control("fraMenuItem(3)")->isEnabled());
    EXPECT_FALSE(marked(3));
    EXPECT_TRUE(looks(3, EntryLook::Inactive));
    win->Mark_Item_Available(3);
    EXPECT_TRUE(win->control("fraMenuItem(3)")->isEnabled());
    EXPECT_TRUE(marked(3));
    EXPECT_TRUE(looks(3, EntryLook::Marked));
}

// File > New empties the profile: every item greyed, no marks, nothing to restore; the
// menu check follows the run-wide value a chassis lookup may have switched.
TEST_F(MarksTest, NewEmptiesTheWindowAndTheMenuCheckFollowsTheRunWideValue)
{
    setRow(3, "Iactive = 1, InsVal = InsDefault + 1");
    open();
    ASSERT_TRUE(marked(3));
    s().profile.Mark_Non_Default = false;
    auto* mnuNew = win->findChild<QAction*>("MnuNew");
    ASSERT_TRUE(mnuNew->isEnabled());
    app.prompter().answers = {Answer::Yes}; // the edited profile is not in the list: New asks first
    mnuNew->trigger();
    EXPECT_EQ(app.prompter().shown.size(), 1u);
    EXPECT_FALSE(win->findChild<QAction*>("MnuAutoTemp")->isChecked());
    EXPECT_FALSE(win->control("fraMenuItem(3)")->isEnabled());
    EXPECT_FALSE(marked(3));
    EXPECT_TRUE(looks(3, EntryLook::Inactive));
    EXPECT_FALSE(find<QPushButton>("cmdRestoreDefaults")->isEnabled());
    EXPECT_FALSE(win->control("fraBonusItem(6)")->isEnabled());
}
