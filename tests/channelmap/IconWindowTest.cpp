// The icon index: its tree and pictures, and handing a chosen icon to the map editor.
#include "channelmap/ui/IconPictures.h"
#include "channelmap/ui/IconWindow.h"
#include "channelmap/ui/MapEditorWindow.h"
#include "MapRows.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <set>

using namespace tavro;
using namespace tavro::test;

namespace {

// Each test opens a map editor and clicks its icon button, which creates the icon index as the
// editor's child "frmIcon". QPointer fields become null when a window is deleted, which the tests
// use to see a window close.
class IconWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ed = new MapEditorWindow(app.session(), 1);
        ed->show();
        QTest::mouseClick(ed->findChild<QPushButton*>("cmdIcon"), Qt::LeftButton);
        icons = ed->findChild<IconWindow*>("frmIcon");
        ASSERT_NE(icons, nullptr);
        tree = icons->findChild<QTreeWidget*>("TvwAlphaIcon");
        ok = icons->findChild<QPushButton*>("cmdOK");
    }
    // Deleting the editor also deletes the icon window, its child. If the editor is already gone,
    // deleting null does nothing.
    void TearDown() override { delete ed.data(); }

    QTreeWidgetItem* node(const QString& text)
    {
        // This matches across the whole tree, exact text only. A count other than one fails the
        // test, and a missing node returns null.
        const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(found.size(), 1) << text.toStdString();
        return found.value(0);
    }
    void clickNode(const QString& text)
    {
        QTreeWidgetItem* n = node(text);
        tree->scrollToItem(n);
        QCoreApplication::processEvents(); // lays out the rows of a heading just expanded
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(n).center());
    }
    void doubleClickNode(const QString& text)
    {
        QTreeWidgetItem* n = node(text);
        tree->scrollToItem(n);
        QCoreApplication::processEvents();
        // A double click starts with a click.
        const QPoint at = tree->visualItemRect(n).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    }
    QComboBox* iconList() { return ed->findChild<QComboBox*>("cboIconNum"); }
    QString description() { return ed->findChild<QLineEdit*>("txtIcon")->text(); }
    // A picture that shows nothing.
    static bool blank(const QIcon& icon)
    {
        // The icon is rendered at the picture size and converted to ARGB32 so alpha can be read
        // whatever the source format. The icon is blank only when every pixel's alpha is zero.
        const QImage img = icon.pixmap(Icon_Picture_Size()).toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qAlpha(img.pixel(x, y)) != 0)
                    return false;
        return true;
    }
    void processDeletes() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    AppFolder app;
    QPointer<MapEditorWindow> ed;
    QPointer<IconWindow> icons;
    // tree and ok are plain pointers taken in SetUp. They go stale once the icon window closes, so
    // tests fetch them again after reopening it.
    QTreeWidget* tree = nullptr;
    QPushButton* ok = nullptr;
};

} // namespace

TEST_F(IconWindowTest, TreeListsEveryIconUnderItsHeadingOnce)
{
    EXPECT_EQ(icons->windowTitle(), "Alphabetical ICON Index");
    EXPECT_TRUE(icons->isVisible());
    // OK starts disabled because nothing is chosen yet.
    EXPECT_FALSE(ok->isEnabled());
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    EXPECT_EQ(root->text(0), "Alphabetical");
    EXPECT_TRUE(root->isExpanded());

    QStringList headings;
    std::set<int> numbers;
    for (int h = 0; h < root->childCount(); ++h) {
        QTreeWidgetItem* heading = root->child(h);
        headings << heading->text(0);
        EXPECT_FALSE(heading->icon(0).isNull());
        for (int i = 0; i < heading->childCount(); ++i) {
            const QString text = heading->child(i)->text(0);
            const int n = text.section(' ', 0, 0).toInt();
            numbers.insert(n);
            // Icons numbered above 212 are listed but drawn blank. Those from 0 to 212 have a
            // picture.
            EXPECT_EQ(blank(heading->child(i)->icon(0)), n > 212) << text.toStdString();
        }
    }
    QStringList sorted = headings;
    sorted.sort();
    sorted.removeDuplicates();
    // Sorting and removing duplicates leaves the list unchanged only if the headings were already
    // ascending and unique.
    EXPECT_EQ(headings, sorted); // in index order, each once
    // 220 distinct icon numbers appear across all headings.
    EXPECT_EQ(numbers.size(), 220u);
    // An icon sits under the heading of the first letter of its name, so "0 - News" is under "N".
    EXPECT_EQ(node("0 - News")->parent()->text(0), "N");
}

TEST_F(IconWindowTest, PicturesAreDistinctAndDrawnForEveryIcon)
{
    std::set<QByteArray> seen;
    std::set<QString> marks;
    // Pictures 1 to kIconPictures must each differ: SHA-1 of the raw pixel bytes may not repeat.
    // Each needs the expected device-independent size.
    for (int i = 1; i <= kIconPictures; ++i) {
        const QImage img = Icon_Picture(i).toImage();
        ASSERT_FALSE(img.isNull()) << i;
        EXPECT_EQ(Icon_Picture(i).deviceIndependentSize().toSize(), Icon_Picture_Size());
        const QByteArray bytes(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
        EXPECT_TRUE(seen.insert(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1)).second) << "picture " << i;
        if (i >= 2) {
            // For pictures from 2 on, Icon_Mark(i - 2) must be nonempty, at most 4 characters, and
            // unlike every other mark.
            EXPECT_FALSE(Icon_Mark(i - 2).isEmpty());
            EXPECT_LE(Icon_Mark(i - 2).size(), 4);
            EXPECT_TRUE(marks.insert(Icon_Mark(i - 2)).second) << Icon_Mark(i - 2).toStdString();
        }
    }
    // Numbers just outside the range, 0 and kIconPictures + 1, give a blank picture.
    EXPECT_TRUE(blank(QIcon(Icon_Picture(kIconPictures + 1))));
    EXPECT_TRUE(blank(QIcon(Icon_Picture(0))));
}

TEST_F(IconWindowTest, OkIsOfferedForIconNodesOnlyAndHandsTheIconToTheEditor)
{
    // The heading is expanded first so its rows are laid out. Clicking or double-clicking a
    // heading, or the root, leaves OK disabled and the window open.
    node("M")->setExpanded(true);
    clickNode("M");
    EXPECT_FALSE(ok->isEnabled());
    doubleClickNode("M"); // a heading does nothing
    EXPECT_TRUE(icons->isVisible());
    clickNode("Alphabetical");
    EXPECT_FALSE(ok->isEnabled());

    clickNode("12 - Marine Weather");
    EXPECT_TRUE(ok->isEnabled());
    // chosenIcon holds the node's whole text, number and name.
    EXPECT_EQ(icons->chosenIcon(), "12 - Marine Weather");
    QTest::mouseClick(ok, Qt::LeftButton);
    processDeletes();
    EXPECT_TRUE(icons.isNull());
    // OK closes the index. The editor's combo gets the number, and its text box gets the part
    // after " - ".
    EXPECT_EQ(iconList()->currentText(), "12");
    EXPECT_EQ(description(), "Marine Weather");

    // A double click on an icon does what OK does.
    QTest::mouseClick(ed->findChild<QPushButton*>("cmdIcon"), Qt::LeftButton);
    icons = ed->findChild<IconWindow*>("frmIcon");
    tree = icons->findChild<QTreeWidget*>("TvwAlphaIcon");
    node("F")->setExpanded(true);
    doubleClickNode("70 - Food");
    processDeletes();
    EXPECT_TRUE(icons.isNull());
    EXPECT_EQ(iconList()->currentText(), "70");
    EXPECT_EQ(description(), "Food");
    // Choosing a listed icon raises no message.
    EXPECT_TRUE(app.prompter().shown.empty());

    // Stored with the channel only on Add.
    ed->findChild<QListWidget*>("lstLogical")->setCurrentRow(3);
    // Moving to another channel shows "Select Number" again, because the chosen icon is only
    // stored when the channel is added.
    EXPECT_EQ(iconList()->currentText(), "Select Number");
}

TEST_F(IconWindowTest, ClearPutsSelectNumberBackAndExitChangesNothing)
{
    ed->findChild<QListWidget*>("lstLogical")->setCurrentRow(5);
    // Opening the popup removes the "Select Number" entry, so the list drops from 215 to 214
    // entries.
    iconList()->showPopup(); // "Select Number" goes
    iconList()->hidePopup();
    iconList()->setCurrentIndex(iconList()->findText("40"));
    EXPECT_EQ(description(), "Drama Movies");
    ASSERT_EQ(iconList()->count(), 214);

    // Exit closes the index and leaves the editor's choice of 40 in place.
    QTest::mouseClick(icons->findChild<QPushButton*>("cmdExit"), Qt::LeftButton);
    processDeletes();
    EXPECT_TRUE(icons.isNull());
    EXPECT_EQ(iconList()->currentText(), "40");

    QTest::mouseClick(ed->findChild<QPushButton*>("cmdIcon"), Qt::LeftButton);
    icons = ed->findChild<IconWindow*>("frmIcon");
    // Cancel puts "Select Number" back at index 0, making 215 entries again, and clears the
    // description.
    QTest::mouseClick(icons->findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
    processDeletes();
    EXPECT_EQ(iconList()->count(), 215);
    EXPECT_EQ(iconList()->currentIndex(), 0);
    EXPECT_EQ(iconList()->currentText(), "Select Number");
    EXPECT_EQ(description(), "");
}

// Icon 220 is in the tree but the editor takes only 0 to 212. OK shows a message, keeps the index
// open and leaves the combo unchanged.
TEST_F(IconWindowTest, AnIconWithoutAnEntryInTheEditorIsNotChosen)
{
    node("A")->setExpanded(true);
    clickNode("220 - Audio Only");
    ASSERT_TRUE(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
    ASSERT_EQ(app.prompter().shown.size(), 1u);
    EXPECT_EQ(app.prompter().shown[0].text, "ICON 220 cannot be given to a channel: channels take ICON numbers 0 to 212.");
    EXPECT_TRUE(icons->isVisible());
    EXPECT_EQ(iconList()->currentText(), "Select Number");
}
