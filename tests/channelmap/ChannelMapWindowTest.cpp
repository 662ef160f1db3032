// The channel-map window: its lists, row clicks and double clicks, the way into and back
// from the map editor, and the printed reports.
#include "channelmap/ui/ChannelMapWindow.h"
#include "channelmap/ui/MapEditorWindow.h"
#include "channelmap/ui/ReportPreview.h"
#include "configlist/ui/FileManagerWindow.h"
#include "shell/ui/Shell.h"
#include "MapRows.h"
#include "support/WindowTest.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace tavro;
using namespace tavro::test;

namespace {

class ChannelMapWindowTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        start();
    }

    // Shows the channel-map window as the File Manager's menu does.
    void showMap()
    {
        shell->fileManager()->findChild<QAction*>("MnuChannelMap")->trigger();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        win()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(win()));
    }

    ChannelMapWindow* win() { return shell->channelMap(); }
    template <class T>
    T* w(const char* name)
    {
        return find<T>(win(), name);
    }
    QTreeWidget* list(const char* name) { return w<QTreeWidget>(name); }
    MapEditorWindow* editor() { return win()->editor(); }
};

} // namespace

// Channel 10 is added before channel 2, yet the list shows them in ascending logical order. Blanks
// around the label and around the icon text are trimmed in the list.
TEST_F(ChannelMapWindowTest, ListsShowTheMapsInLogicalOrder)
{
    add(s(), RFRow{10, 3, 3, 1, "Ten", 0, "  0 - News  "});
    // This appends two NUL characters to channel 10's label straight in SQL, past the row helper.
    // The list must still show the label as just "Ten".
    exec(s().paths.working, "UPDATE RF_Channel_Map SET label = label || char(0) || char(0) WHERE Logical = 10");
    // Channel 2 has an empty icon text, so its icon column stays empty. Channel 10's padded icon
    // text shows trimmed in the same column.
    add(s(), RFRow{2, 37, 150, 0, "  Two  ", 255, "", "EB", "_ 2 _ _ 5 _ _ _"});
    add(s(), IPRow{12, "RTP"});
    showMap();

    QTreeWidget* rf = list("lvwRFChannelMap");
    EXPECT_TRUE(rf->isEnabled());
    // Column 0 holds the logical numbers: 2 comes first although 10 was added first.
    EXPECT_EQ(texts(rf, 0), (QStringList{"2", "10"}));
    EXPECT_EQ(texts(rf, 4), (QStringList{"Two", "Ten"}));
    EXPECT_EQ(texts(rf, 5), (QStringList{"", "0 - News"}));
    EXPECT_EQ(rf->topLevelItem(0)->text(2), "150");
    EXPECT_EQ(rf->topLevelItem(0)->text(7), "_ 2 _ _ 5 _ _ _");
    // Masking with AlignHorizontal_Mask drops any vertical flags, so only the horizontal centring
    // of column 1 is compared.
    EXPECT_EQ(rf->topLevelItem(0)->textAlignment(1) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(rf->headerItem()->text(7), "Restricted");
    // The icon-text column (5) has a fixed width of 260, whatever its contents.
    EXPECT_EQ(rf->columnWidth(5), 260);
    QTreeWidget* ip = list("lvwIPChannelMap");
    EXPECT_EQ(ip->headerItem()->text(5), "Source Address");
    EXPECT_EQ(ip->topLevelItem(0)->text(1), "RTP");
    EXPECT_EQ(w<QLabel>("lblRFChannelEntries")->text(), "2");
    EXPECT_EQ(w<QLabel>("lblIPChannelEntries")->text(), "1");
    EXPECT_TRUE(w<QPushButton>("cmdRFPrint")->isEnabled());
    // Filling the list selects nothing, so no row counts as clicked until the user clicks one.
    EXPECT_EQ(rf->selectedItems().size(), 0);
}

// The RF file uses semicolons yet imports. The question defaults to No. After the RF import, the
// RF tab is shown even though the IP tab was current.
TEST_F(ChannelMapWindowTest, CsvEntriesOfTheFileMenuImportIntoTheListsAndExport)
{
    add(s(), RFRow{1});
    add(s(), RFRow{2});
    add(s(), IPRow{12});
    showMap();
    // The IP tab is made current first, so the later check that the tab index is 0 shows that the
    // RF import itself switched back to the RF tab.
    w<QTabWidget>("tabMaps")->setCurrentIndex(1);
    // This writes raw bytes into the app folder and returns the path. The path is then queued as
    // the answer to the next file dialog.
    const auto write = [&](const char* name, const QByteArray& text) {
        const QString path = QDir(app.dir()).filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    };

    // Yes replaces the RF map: its list, count and tab are shown.
    app.prompter().files = {write("rf.csv", "Logical;Physical;Major;Minor;Label\n7;5;5;0;Seven\n5;3;3;1;Five\n")};
    // The prompter is scripted. "files" feeds the next file dialogs, "answers" feeds the next
    // questions, and "shown" records every message. The question counts the 2 channels already
    // mapped (1 and 2) and the 2 in the file.
    app.prompter().answers = {Answer::Yes};
    trigger(win(), "MnuImportRFCsv");
    ASSERT_EQ(app.prompter().shown.size(), 1u);
    EXPECT_EQ(app.prompter().shown[0].text, "Replace the RF map's 2 channels with the 2 channels of \"rf.csv\"?");
    // The replace question defaults to No, so pressing Enter alone never replaces a map.
    EXPECT_TRUE(app.prompter().shown[0].noByDefault);
    // The file lists 7 before 5; the list shows them sorted, 5 then 7.
    EXPECT_EQ(texts(list("lvwRFChannelMap")), (QStringList{"5", "7"}));
    EXPECT_EQ(texts(list("lvwRFChannelMap"), 4), (QStringList{"Five", "Seven"}));
    EXPECT_EQ(w<QLabel>("lblRFChannelEntries")->text(), "2");
    EXPECT_EQ(w<QTabWidget>("tabMaps")->currentIndex(), 0);
    EXPECT_TRUE(win()->isVisible());

    // An IP file that would put channel 5 into both maps is refused and leaves the IP list.
    app.prompter().shown.clear();
    app.prompter().files = {write("ip.csv", "Logical,Type,Address,Port,Program\n5,UDP,239.1.1.1,5000,1\n")};
    trigger(win(), "MnuImportIPCsv");
    ASSERT_EQ(app.prompter().shown.size(), 1u);
    EXPECT_EQ(app.prompter().shown[0].rows, (std::vector<QStringList>{{"2", "Logical", "logical channel 5 is in the RF map"}}));
    // A refused file leaves the IP list holding only channel 12, added at the start.
    EXPECT_EQ(texts(list("lvwIPChannelMap")), QStringList{"12"});
    EXPECT_EQ(w<QLabel>("lblIPChannelEntries")->text(), "1");

    // Export writes the working map.
    const QString out = QDir(app.dir()).filePath("out.csv");
    app.prompter().files = {out};
    // The export writes all eight RF columns, although the imported file named only five. The
    // missing columns are written empty. Separators are commas and lines end in CRLF, in logical
    // order 5 then 7.
    trigger(win(), "MnuExportRFCsv");
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "Logical,Physical,Major,Minor,Label,Icon,Attributes,Zones\r\n5,3,3,1,Five,,,\r\n"
                           "7,5,5,0,Seven,,,\r\n");
}

// A double click on empty space opens the editor only while a row click is remembered. The clicked
// flag, not the item under the cursor, decides.
TEST_F(ChannelMapWindowTest, DoubleClickOpensTheEditorOnlyAfterARowWasClicked)
{
    add(s(), RFRow{2});
    add(s(), RFRow{10});
    showMap();
    QTreeWidget* rf = list("lvwRFChannelMap");
    // The point lies 5 pixels above the bottom of the viewport, below both rows, so no item is hit
    // there.
    const QPoint below(20, rf->viewport()->height() - 5);

    QTest::mouseDClick(rf->viewport(), Qt::LeftButton, {}, below);
    EXPECT_EQ(editor(), nullptr);

    // The second row holds channel 10, because rows are sorted ascending.
    const QPoint second = rf->visualItemRect(rf->topLevelItem(1)).center();
    QTest::mouseClick(rf->viewport(), Qt::LeftButton, {}, second);
    // The click stores the row's logical number as text and sets the RF clicked flag.
    EXPECT_EQ(s().maps.Current_Logical, "10");
    EXPECT_TRUE(s().maps.Item_Clicked_RF);

    // A refill forgets the click.
    win()->LVW_RFMAP();
    EXPECT_FALSE(s().maps.Item_Clicked_RF);
    QTest::mouseDClick(rf->viewport(), Qt::LeftButton, {}, below);
    EXPECT_EQ(editor(), nullptr);

    QTest::mouseClick(rf->viewport(), Qt::LeftButton, {}, second);
    // After the click, even a double click below the rows opens the editor, on the stored logical
    // channel 10.
    QTest::mouseDClick(rf->viewport(), Qt::LeftButton, {}, below);
    ASSERT_NE(editor(), nullptr);
    EXPECT_TRUE(editor()->isVisible());
    // The channel-map window hides while the editor is open.
    EXPECT_FALSE(win()->isVisible());
    // Here the editor's row index equals the logical number: row 10 for channel 10.
    EXPECT_EQ(editor()->findChild<QListWidget*>("lstLogical")->currentRow(), 10);
}

// Edit/Add Map opens the editor on the tab being shown and on that list's top row. Closing the
// editor brings the map window back on the editor's last tab, with the RF list, Print button and
// count updated.
TEST_F(ChannelMapWindowTest, EditAddMapOpensOnTheTopRowAndTheShownTabAndClosingHandsBack)
{
    add(s(), IPRow{4});
    add(s(), IPRow{8});
    add(s(), RFRow{1});
    showMap();
    w<QTabWidget>("tabMaps")->setCurrentIndex(1);
    // With the IP tab shown, the editor opens on its IP tab (2) at channel 4, the lower of the two
    // IP channels.
    QTest::mouseClick(w<QPushButton>("cmdIPEdit_Map"), Qt::LeftButton);
    ASSERT_NE(editor(), nullptr);
    EXPECT_FALSE(win()->isVisible());
    EXPECT_EQ(editor()->selectedTab(), 2);
    EXPECT_EQ(editor()->findChild<QListWidget*>("lstLogical")->currentRow(), 4);

    // Delete every RF row on the editor's RF tab, then leave it.
    QPointer<MapEditorWindow> ed = editor();
    // Row 1 is RF channel 1, so selecting it moves the editor to its RF tab (1).
    ed->findChild<QListWidget*>("lstLogical")->setCurrentRow(1);
    EXPECT_EQ(ed->selectedTab(), 1);
    // Auto-increment is unchecked here so that the shell's Auto_Increment setting can be checked
    // afterwards.
    ed->findChild<QCheckBox*>("chkAutoIncrement")->setChecked(false);
    // Yes answers the delete confirmation for the only RF channel.
    app.prompter().answers = {Answer::Yes};
    QTest::mouseClick(ed->findChild<QPushButton*>("cmdRFDelete"), Qt::LeftButton);
    QTest::mouseClick(ed->findChild<QPushButton*>("cmdRFExit"), Qt::LeftButton);
    // Exit schedules the editor's deletion. Flushing deferred deletes destroys it, which is what
    // makes the QPointer null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ed.isNull());

    EXPECT_TRUE(win()->isVisible());
    EXPECT_EQ(w<QTabWidget>("tabMaps")->currentIndex(), 0); // the editor's tab
    // With no RF rows left, Current_Logical falls back to "0".
    EXPECT_EQ(s().maps.Current_Logical, "0");
    EXPECT_FALSE(s().shell.Auto_Increment);
    EXPECT_EQ(list("lvwRFChannelMap")->topLevelItemCount(), 0);
    // An empty RF list disables the list and its Print button. The IP side keeps Print enabled
    // because its two channels remain.
    EXPECT_FALSE(list("lvwRFChannelMap")->isEnabled());
    EXPECT_FALSE(w<QPushButton>("cmdRFPrint")->isEnabled());
    EXPECT_EQ(w<QLabel>("lblRFChannelEntries")->text(), "0");
    EXPECT_TRUE(w<QPushButton>("cmdIPPrint")->isEnabled());

    // An empty map after New opens the editor on channel 0; Enter opens it from either tab.
    // (New asks first: the IP map is not in the configuration list.)
    app.prompter().answers = {Answer::Yes};
    // New asks a question first, which the queued Yes answers. Then Enter, sent to the window's
    // handle, opens the editor on the RF tab at channel 0.
    win()->findChild<QAction*>("MnuNew")->trigger();
    QTest::keyClick(win()->windowHandle(), Qt::Key_Return);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->selectedTab(), 1);
    EXPECT_EQ(editor()->findChild<QListWidget*>("lstLogical")->currentRow(), 0);
    // The checkbox shows auto-increment as it was left unchecked earlier, not as a default.
    EXPECT_FALSE(editor()->findChild<QCheckBox*>("chkAutoIncrement")->isChecked()); // as left
}

// The channels are added out of order (30, 4, 17). Printing fills the report table with one row
// per channel, and the preview shows one group per channel.
TEST_F(ChannelMapWindowTest, PrintFillsTheReportTableAndClosingThePreviewEmptiesIt)
{
    for (int ch : {30, 4, 17})
        add(s(), RFRow{ch});
    showMap();
    QTest::mouseClick(w<QPushButton>("cmdRFPrint"), Qt::LeftButton);
    // The window holds the open preview. It reads as null again once the preview is closed and
    // deleted.
    ReportPreview* preview = win()->reportPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->objectName(), "drChannelMap");
    EXPECT_EQ(preview->windowTitle(), "TAVRO RF Channel Map Report");
    EXPECT_EQ(preview->printer()->docName(), "RF Channel Map Report");
    EXPECT_FALSE(win()->isVisible());
    // Printing writes one RPT_RF_Map row per channel into the report database: 3 here.
    EXPECT_EQ(scalar(s().paths.report, "SELECT count(*) FROM RPT_RF_Map"), 3);
    EXPECT_EQ(preview->document().groups.size(), 3u);

    preview->close();
    // Closing only schedules deletion; flushing deferred deletes makes the preview go away and
    // lets the emptied table be checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(win()->reportPreview(), nullptr);
    EXPECT_EQ(scalar(s().paths.report, "SELECT count(*) FROM RPT_RF_Map"), 0);
    EXPECT_TRUE(win()->isVisible());

    // A second print shows the map as it is now.
    add(s(), RFRow{5});
    add(s(), IPRow{6});
    win()->Check_RML_Status();
    QTest::mouseClick(w<QPushButton>("cmdRFPrint"), Qt::LeftButton);
    ASSERT_NE(win()->reportPreview(), nullptr);
    // Four details (4, 17, 30 and the new 5) show that the second print reads the RF map as it is
    // now, not the first print's three rows.
    EXPECT_EQ(win()->reportPreview()->document().detailCount, 4);
    win()->reportPreview()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The IP print uses its own preview name, title and report table. It holds the one IP channel,
    // 6.
    QTest::mouseClick(w<QPushButton>("cmdIPPrint"), Qt::LeftButton);
    ASSERT_NE(win()->reportPreview(), nullptr);
    EXPECT_EQ(win()->reportPreview()->objectName(), "drIPChannelMap");
    EXPECT_EQ(win()->reportPreview()->windowTitle(), "TAVRO IP Channel Map Report");
    EXPECT_EQ(scalar(s().paths.report, "SELECT count(*) FROM RPT_IP_Map"), 1);
    win()->reportPreview()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(scalar(s().paths.report, "SELECT count(*) FROM RPT_IP_Map"), 0);
}

namespace {

// Renders a report into a PDF file and returns what each page shows.
ReportPageTexts renderPdf(const ReportDocument& doc, const QString& file, QPageLayout::Orientation o, const QDate& date)
{
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(file);
    pdf.setPageOrientation(o);
    // Paint_Report draws onto the PDF printer and returns the texts of each page. Passing the date
    // in keeps the footer's printed text fixed for the test.
    return Paint_Report(&pdf, doc, date);
}

// This counts pages in the raw PDF bytes. Every "/Type /Pages" also matches "/Type /Page", so the
// page-tree entries are subtracted: one page and one tree node give 2 - 1 = 1. It returns -1 for
// an unreadable file, so a page-count comparison then fails.
int pdfPages(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray data = f.readAll();
    return static_cast<int>(data.count("/Type /Page") - data.count("/Type /Pages"));
}

} // namespace

TEST_F(ChannelMapWindowTest, AReportShowsHeadingsOneGroupPerChannelAndTheFooterCount)
{
    add(s(), RFRow{30, 12, 12, 0, "Thirty", 12, "12 - Marine Weather", "EO", "_ 2 _ _ 5 _ _ _"});
    add(s(), RFRow{4, 7, 7, 1, "Four"});
    add(s(), RFRow{17, 9, 9, 2, "Seventeen"});
    // The report is read back from the table just filled, so Fill_Report_Table must run before
    // Read_Report.
    Fill_Report_Table(s(), MapKind::RF);
    const ReportDocument doc = Read_Report(s(), MapKind::RF);
    QTemporaryDir out;
    const QDate date(2025, 3, 9);
    const ReportPageTexts pages = renderPdf(doc, out.filePath("rf.pdf"), QPageLayout::Portrait, date);

    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pdfPages(out.filePath("rf.pdf")), 1);
    const QStringList& page = pages[0];
    const QStringList header{"TAVRO RF Channel Map", "Channel",     "Logical Channel", "RF Channel", "Major",
                             "Minor",                "Label",       "Icon",            "Attributes", "Restricted"};
    // Each page's texts begin with the title and then the nine column headings, in order.
    EXPECT_EQ(page.mid(0, header.size()), header);
    // One detail line per channel, ascending, with every cell; an empty icon column for a
    // channel without an icon.
    EXPECT_EQ(page.mid(header.size(), 6), (QStringList{"4", "7", "7", "1", "Four", "O"}));
    EXPECT_EQ(page.count("Seventeen"), 1);
    EXPECT_EQ(page.count("12 - Marine Weather"), 1);
    EXPECT_EQ(page.count("_ 2 _ _ 5 _ _ _"), 1);
    EXPECT_LT(page.indexOf("Four"), page.indexOf("Seventeen"));
    EXPECT_LT(page.indexOf("Seventeen"), page.indexOf("Thirty"));
    // The last three texts are the footer: the channel count, the printed line for a one-page
    // report, and "1 of 1".
    EXPECT_EQ(page.mid(page.size() - 3),
              (QStringList{"3 RF Mapped Channels", Printed_Text(1, date), "1 of 1"}));
}

// The longest label (17 of the widest letter) and the longest icon text must each appear whole,
// exactly once, in both reports: never clipped or split into two texts.
TEST_F(ChannelMapWindowTest, AFullLengthLabelOrIconTextShowsWhole)
{
    // Seventeen of the widest letter, and the longest icon text of the reference data.
    const std::string wide(17, 'W');
    // Every numeric field is at its largest accepted value here, to make the columns as wide as
    // they can get.
    add(s(), RFRow{1, 137, 999, 999, wide, 136, "136 - Local Attractions", "EOB", "1 2 3 4 5 6 7 8"});
    add(s(), IPRow{2, "RTP", "239.255.255.255", 65535, 65535, "255.255.255.255", wide, 136, "136 - Local Attractions",
                   "EOB", "1 2 3 4 5 6 7 8"});
    QTemporaryDir out;
    // RF renders in portrait and IP in landscape. Both reuse the same output file, which each
    // render overwrites.
    for (const auto& [kind, orientation] : {std::pair{MapKind::RF, QPageLayout::Portrait},
                                            std::pair{MapKind::IP, QPageLayout::Landscape}}) {
        Fill_Report_Table(s(), kind);
        const ReportDocument doc = Read_Report(s(), kind);
        const ReportPageTexts pages = renderPdf(doc, out.filePath("r.pdf"), orientation, QDate(2025, 3, 9));
        ASSERT_EQ(pages.size(), 1u);
        for (const QString& whole : {QString::fromStdString(wide), QStringLiteral("136 - Local Attractions"),
                                     QStringLiteral("1 2 3 4 5 6 7 8")})
            EXPECT_EQ(pages[0].count(whole), 1) << whole.toStdString() << (kind == MapKind::RF ? " (RF)" : " (IP)");
    }
}

TEST_F(ChannelMapWindowTest, ALongReportRunsOverPagesWithItsFootersOnEach)
{
    // 150 IP channels are enough to need more than two landscape pages.
    for (int ch = 0; ch < 150; ++ch)
        add(s(), IPRow{ch});
    Fill_Report_Table(s(), MapKind::IP);
    const ReportDocument doc = Read_Report(s(), MapKind::IP);
    QTemporaryDir out;
    const QDate date(2025, 3, 9);
    const ReportPageTexts pages = renderPdf(doc, out.filePath("ip.pdf"), QPageLayout::Landscape, date);

    ASSERT_GT(pages.size(), 2u);
    const int n = static_cast<int>(pages.size());
    EXPECT_EQ(pdfPages(out.filePath("ip.pdf")), n);
    int lines = 0;
    for (int p = 0; p < n; ++p) {
        const QStringList& page = pages[static_cast<size_t>(p)];
        // Every page repeats the title and the column headings.
        EXPECT_EQ(page.first(), "TAVRO IP Channel Map");
        EXPECT_TRUE(page.contains("Source Address"));
        EXPECT_EQ(page.last(), QString("%1 of %2").arg(p + 1).arg(n));
        // The "150 IP Mapped Channels" count is printed only on the last page.
        EXPECT_EQ(page.contains("150 IP Mapped Channels"), p == n - 1);
        // Each IP row carries the label "Films". Summing its count over all pages to 150 shows
        // that no detail is lost or repeated at a page break.
        lines += static_cast<int>(page.count("Films"));
    }
    EXPECT_EQ(lines, 150);
    // The last page's footer gives the page count and the date in the system's short format.
    EXPECT_TRUE(pages.back().contains(QString("%1 pages Printed ").arg(n) + QLocale::system().toString(date, QLocale::ShortFormat)));
}
