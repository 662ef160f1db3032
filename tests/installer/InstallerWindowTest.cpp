// The Installer Menu window built from the item catalogue: pages, frames, controls, Index
// entries and navigation.
#include "InstallerWindowFixture.h"

#include "installer/MenuCatalogue.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

using namespace tavro;
using tavro::test::InstallerWindowTest;

namespace {

QString arrayName(const char* name, int index)
{
    return QString::fromLatin1(name) + '(' + QString::number(index) + ')';
}

// The caption a built control shows, whatever its kind.
QString captionOf(QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    return {};
}

bool shownOnPage(QWidget* w, QWidget* page)
{
    return page->isAncestorOf(w);
}

} // namespace

TEST_F(InstallerWindowTest, TenTabsShowTheFirstTenPagesAndTheIndexComesFirst)
{
    open();
    auto* tabs = find<QTabBar>("tabRTF");
    ASSERT_NE(tabs, nullptr);
    const QStringList captions = {"Index", "User", "Tuning", "Audio", "Aux Inputs", "STB I/O", "Video", "Hospital", "Vantix", "LAN"};
    ASSERT_EQ(tabs->count(), captions.size());
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_EQ(tabs->tabText(i), captions[i]);
    for (int p = 0; p <= 10; ++p)
        EXPECT_NE(win->control(arrayName("fraTab", p)), nullptr) << p;
    auto* stack = win->findChild<QStackedWidget*>("stkPages");
    EXPECT_EQ(stack->currentWidget(), win->control("fraTab(0)"));
    tabs->setCurrentIndex(3);
    EXPECT_EQ(stack->currentWidget(), win->control("fraTab(3)"));
}

// Every item and bonus frame of the catalogue, found in the built window with its texts.
TEST_F(InstallerWindowTest, EveryCatalogueItemIsBuiltWithItsFrameControlsIndexEntryAndTooltips)
{
    open();
    for (const im::MenuItem& m : im::Menu_Items()) {
        SCOPED_TRACE("item " + std::to_string(m.number));
        const int frameItem = m.frameItem ? m.frameItem : m.number;
        const im::MenuItem* host = im::Find_Menu_Item(frameItem);
        ASSERT_NE(host, nullptr);
        auto* frame = win->ctl<QGroupBox>(arrayName("fraMenuItem", frameItem));
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(shownOnPage(frame, win->control(arrayName("fraTab", static_cast<int>(host->page)))));
        if (!m.frameItem) {
            EXPECT_EQ(frame->title(), m.title);
            EXPECT_EQ(frame->toolTip(), m.tooltip);
            EXPECT_TRUE(frame->isAncestorOf(win->control(arrayName("imgDefault", m.number))));
        }
        for (const im::Control& c : m.controls) {
            SCOPED_TRACE(c.name.toStdString());
            if (!c.members.empty()) {
                for (const im::Member& mem : c.members) {
                    QWidget* b = win->member(c.name, mem.index);
                    ASSERT_NE(b, nullptr) << mem.index;
                    EXPECT_TRUE(frame->isAncestorOf(b));
                    EXPECT_EQ(captionOf(b), mem.caption);
                    EXPECT_EQ(b->toolTip(), mem.tooltip.isEmpty() ? c.tooltip : mem.tooltip);
                }
                continue;
            }
            if (c.count > 0) {
                for (int i = 0; i < c.count; ++i)
                    EXPECT_NE(win->member(c.name, i), nullptr) << i;
                continue;
            }
            QWidget* w = win->control(c.name);
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(frame->isAncestorOf(w));
            EXPECT_EQ(w->toolTip(), c.tooltip);
            if (c.type == im::ControlType::Label || c.type == im::ControlType::CheckBox ||
                c.type == im::ControlType::SubFrame) {
                EXPECT_EQ(captionOf(w), c.caption);
            }
            if (c.type == im::ControlType::Slider) {
                auto* sld = qobject_cast<QSlider*>(w);
                ASSERT_NE(sld, nullptr);
                EXPECT_EQ(sld->minimum(), c.minimum);
                EXPECT_EQ(sld->maximum(), c.maximum);
                EXPECT_EQ(sld->singleStep(), c.smallStep);
                EXPECT_EQ(sld->pageStep(), c.largeStep);
                EXPECT_EQ(sld->tickInterval(), c.tickInterval);
            }
        }
        QLabel* entry = win->indexEntry(m.number);
        if (m.indexText.isEmpty()) {
            EXPECT_EQ(entry, nullptr);
        } else {
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->text(), m.indexText);
        }
    }
    for (const im::BonusFrame& f : im::Bonus_Frames()) {
        SCOPED_TRACE("bonus frame " + std::to_string(f.frame));
        auto* frame = win->ctl<QGroupBox>(arrayName("fraBonusItem", f.frame));
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(shownOnPage(frame, win->control(arrayName("fraTab", static_cast<int>(f.page)))));
        EXPECT_EQ(frame->toolTip(), f.tooltip);
        EXPECT_TRUE(frame->isAncestorOf(win->control(arrayName("imgBonusDefault", f.frame))));
        ASSERT_NE(win->bonusIndexEntry(f.frame), nullptr);
        EXPECT_EQ(win->bonusIndexEntry(f.frame)->text(), f.indexText);
        for (const im::Control& c : f.controls) {
            if (c.members.empty() && c.count == 0) {
                EXPECT_NE(win->control(c.name), nullptr) << c.name.toStdString();
            }
        }
    }
    EXPECT_EQ(find<QLabel>("txtWiFiZonesIndex")->text(), "Wi-Fi Zones");
}

// Clicking an Index entry brings the page of its frame to the front; entries of items that
// are never loaded, and of the start IP channel frame, lead nowhere.
TEST_F(InstallerWindowTest, IndexEntriesLeadToThePageOfTheirFrame)
{
    open();
    auto* tabs = find<QTabBar>("tabRTF");
    auto* stack = win->findChild<QStackedWidget*>("stkPages");
    for (const im::MenuItem& m : im::Menu_Items()) {
        QLabel* entry = win->indexEntry(m.number);
        if (!entry)
            continue;
        SCOPED_TRACE("item " + std::to_string(m.number));
        tabs->setCurrentIndex(0);
        QTest::mouseClick(entry, Qt::LeftButton);
        const im::MenuItem* host = m.frameItem ? im::Find_Menu_Item(m.frameItem) : &m;
        const bool leads = m.handler != im::Handler::Inert && host->page != im::Page::MpiIo;
        EXPECT_EQ(tabs->currentIndex(), leads ? static_cast<int>(host->page) : 0);
        if (leads) {
            EXPECT_EQ(stack->currentWidget(), win->control(arrayName("fraTab", static_cast<int>(host->page))));
        }
    }
    tabs->setCurrentIndex(0);
    QTest::mouseClick(find<QLabel>("txtWiFiZonesIndex"), Qt::LeftButton);
    EXPECT_EQ(tabs->currentIndex(), 9);
}
