// Icon texts, the editor's rules and row operations, the icon index and the
// report data, over fresh copies of the delivered databases.
#include "channelmap/ChannelMap.h"
#include "channelmap/ChannelReport.h"
#include "channelmap/IconIndex.h"
#include "channelmap/MapEditing.h"
#include "MapRows.h"

#include <gtest/gtest.h>

using namespace tavro;
using namespace tavro::test;

namespace {

// A run of `n` NUL characters, matching the padding stored after a label.
QString nuls(int n)
{
    return QString(n, QChar(0));
}

} // namespace

TEST(Encodings, IconDescriptionAndNumericValue)
{
    // The description is the text between the first hyphen and the next one, trimmed: "  7 -
    // Local - Extra " gives "Local". Text without a hyphen gives an empty description.
    EXPECT_EQ(Icon_Description("12 - Marine Weather"), "Marine Weather");
    EXPECT_EQ(Icon_Description("  7 -  Local - Extra "), "Local");
    EXPECT_EQ(Icon_Description("No hyphen"), "");
    EXPECT_EQ(Icon_Description(""), "");

    // Leading blanks are skipped and digits are read until the first non-digit. Text starting with
    // no digit gives 0. For the twenty nines, the expected value is only ten nines.
    const std::pair<const char*, long long> values[] = {
        {"", 0}, {"007", 7}, {"  42", 42}, {"12abc", 12}, {"abc", 0}, {"65536", 65536}, {"99999999999999999999", 9999999999LL},
    };
    for (const auto& [text, v] : values)
        EXPECT_EQ(Numeric_Value(QString::fromLatin1(text)), v) << text;
}

TEST(IPBoxes, RangeChecksAndNormalForm)
{
    struct Case {
        NumberField field;
        const char* text;
        const char* message; // nullptr = valid
        const char* normal;
    };
    // An empty box counts as valid and normalizes to "0", and leading zeros are dropped ("00001"
    // becomes "1"). A number far past the range gives the same range message as one just past it.
    const Case cases[] = {
        {NumberField::Octet, "255", nullptr, "255"},
        {NumberField::Octet, "256", "A valid Octet is from 0 to 255.", nullptr},
        {NumberField::Octet, "", nullptr, "0"},
        {NumberField::Octet, "007", nullptr, "7"},
        {NumberField::Port, "65535", nullptr, "65535"},
        {NumberField::Port, "65536", "A valid Port Address is from 0 to 65535.", nullptr},
        {NumberField::Program, "70000", "A valid Program Number is from 0 to 65535.", nullptr},
        {NumberField::Program, "00001", nullptr, "1"},
        {NumberField::Port, "99999999999999", "A valid Port Address is from 0 to 65535.", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto m = Check_Number(c.field, QString::fromLatin1(c.text));
        if (c.message) {
            ASSERT_TRUE(m.has_value());
            EXPECT_EQ(*m, QString::fromLatin1(c.message));
        } else {
            EXPECT_FALSE(m.has_value());
            EXPECT_EQ(Normal_Number(QString::fromLatin1(c.text)), QString::fromLatin1(c.normal));
        }
    }
}

TEST(SelectLogical, AChannelOpensOnTheTabOfTheMapThatHoldsIt)
{
    AppFolder app;
    Session& s = app.session();
    add(s, RFRow{5});
    add(s, IPRow{12});
    struct Case {
        int channel, tab, opens;
        bool foundRF, foundIP;
    };
    // A channel opens the tab of the map that holds it, whichever tab is current. A channel in
    // neither map (7) keeps the current tab and clears both Found flags.
    const Case cases[] = {
        {5, 1, 1, true, false},  {5, 2, 1, true, false},  {12, 1, 2, false, true},
        {12, 2, 2, false, true}, {7, 1, 1, false, false}, {7, 2, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "channel " << c.channel << " on tab " << c.tab);
        // Each flag is first set opposite to its expected value, so the test shows that
        // Locate_Logical writes both flags on every call.
        s.store.Found_RF = !c.foundRF;
        s.store.Found_IP = !c.foundIP;
        EXPECT_EQ(Locate_Logical(s, c.channel, c.tab), c.opens);
        EXPECT_EQ(s.store.Found_RF, c.foundRF);
        EXPECT_EQ(s.store.Found_IP, c.foundIP);
    }
}

TEST(SelectLogical, AutoAdvancesUntilTheLastChannel)
{
    // With auto-advance on, the channel goes up by one until 999 and then stays. With it off, the
    // channel does not move.
    EXPECT_EQ(Next_Logical(true, 5), 6);
    EXPECT_EQ(Next_Logical(true, 998), 999);
    EXPECT_EQ(Next_Logical(true, 999), 999);
    EXPECT_EQ(Next_Logical(false, 5), 5);
}

TEST(IconValue, SelectNumberAndNoneGiveNoIconANumberGivesItsText)
{
    AppFolder app;
    Session& s = app.session();
    // Select-number, None and an empty entry all mean no icon: number 255 with an empty text, and
    // no message shown.
    for (const QString& entry : {kSelectNumber, kNoneEntry, QString()}) {
        const IconValue v = Icon_Value(s, entry);
        EXPECT_EQ(v.logo_num, 255) << entry.toStdString();
        EXPECT_EQ(v.logo_text, "");
    }
    const IconValue zero = Icon_Value(s, "0");
    EXPECT_EQ(zero.logo_num, 0);
    EXPECT_EQ(zero.logo_text, "0 - News");
    EXPECT_TRUE(app.prompter().shown.empty());

    // A number the icon list lacks is stored with an empty text after the message.
    exec(s.paths.reference, "DELETE FROM Logo WHERE logo_num = 40");
    const IconValue missing = Icon_Value(s, "40");
    EXPECT_EQ(missing.logo_num, 40);
    EXPECT_EQ(missing.logo_text, "");
    ASSERT_EQ(app.prompter().shown.size(), 1u);
    EXPECT_EQ(app.prompter().shown[0].text, "Error - No Match for ICON Number");
    EXPECT_EQ(app.prompter().shown[0].title, "TAVRO");
}

// The label "  News  " is trimmed and padded with 13 NULs to 17 characters. Zones 0 and 7 appear
// as "1 _ _ _ _ _ _ 8": each chosen zone shows its number plus one, and every other zone shows
// "_".
TEST(RowOperations, AddUpdateDeleteKeepCountsPresenceAndEncodings)
{
    AppFolder app;
    Session& s = app.session();
    ChannelInput in;
    in.logical = 7;
    in.physical = "37";
    in.major = "150";
    in.minor = "2";
    in.labelText = "  News  ";
    in.iconEntry = "12";
    in.attributes = {true, false, true};
    in.zones[0] = in.zones[7] = true;

    ASSERT_TRUE(Add_Channel(s, MapKind::RF, Build_Row(s, MapKind::RF, in)));
    EXPECT_EQ(s.store.RF_Count, 1);
    EXPECT_TRUE(s.store.RF_Present);
    EXPECT_FALSE(s.project.Project_Current);
    const QString& w = s.paths.working;
    EXPECT_EQ(scalarText(w, "SELECT Physical || '/' || Major || '/' || Minor || '/' || logo_num || '/' || logo_text || '/' || "
                            "Attrib || '/' || RestrictZones FROM RF_Channel_Map"),
              "37/150/2/12/12 - Marine Weather/EB/1 _ _ _ _ _ _ 8");
    EXPECT_EQ(scalar(w, "SELECT length(CAST(label AS BLOB)) FROM RF_Channel_Map"), 17);
    EXPECT_EQ(scalar(w, "SELECT label = 'News' || replace(hex(zeroblob(13)), '00', char(0)) FROM RF_Channel_Map"), 1);
    EXPECT_EQ(Read_Channel(w, MapKind::RF, 7)->label, "News" + nuls(13));

    // A channel either map holds is never added again.
    EXPECT_FALSE(Add_Channel(s, MapKind::IP, Build_Row(s, MapKind::IP, in)));
    EXPECT_FALSE(Add_Channel(s, MapKind::RF, Build_Row(s, MapKind::RF, in)));
    EXPECT_EQ(scalar(w, "SELECT count(*) FROM IP_Channel_Map"), 0);

    ChannelInput ip;
    ip.logical = 8;
    ip.ip = {"239", "001", "", "10"};
    ip.src = {"0", "0", "0", "0"};
    ip.port = "5000";
    ip.prog = "";
    ip.ipType = "RTP";
    ASSERT_TRUE(Add_Channel(s, MapKind::IP, Build_Row(s, MapKind::IP, ip)));
    EXPECT_EQ(s.store.IP_Count, 1);
    EXPECT_EQ(scalarText(w, "SELECT Broadcast || '/' || IP_Addr || '/' || Port_Addr || '/' || Prog_Num || '/' || Src_Addr || "
                            "'/' || logo_num || '/' || Attrib || '/' || RestrictZones FROM IP_Channel_Map"),
              "RTP/239.1.0.10/5000/0/0.0.0.0/255//");

    in.labelText = "Films";
    in.iconEntry = kNoneEntry;
    in.physical = "4";
    // Project_Current is set again first, so the test shows that an update also clears it.
    s.project.Project_Current = true;
    EXPECT_TRUE(Update_Channel(s, MapKind::RF, Build_Row(s, MapKind::RF, in)));
    EXPECT_FALSE(s.project.Project_Current);
    EXPECT_EQ(scalarText(w, "SELECT Physical || '/' || Major || '/' || logo_num || '/' || logo_text FROM RF_Channel_Map"),
              "4/150/255/");
    // Display_Text drops the NUL padding, so the stored label reads "Films" again.
    EXPECT_EQ(Display_Text(Read_Channel(w, MapKind::RF, 7)->label), "Films");
    EXPECT_EQ(s.store.RF_Count, 1);

    Delete_Channel(s, MapKind::RF, 7);
    EXPECT_EQ(s.store.RF_Count, 0);
    EXPECT_FALSE(s.store.RF_Present);
    EXPECT_TRUE(s.store.IP_Present);
}

TEST(IconIndex, HeadingsInIndexOrderAndNodeTexts)
{
    AppFolder app;
    const std::vector<LogoEntry> index = Read_Icon_Index(app.session().paths.reference);
    // The reference index holds 220 entries; the first is under heading "A".
    ASSERT_EQ(index.size(), 220u);
    EXPECT_EQ(index.front().alpha, "A");
    EXPECT_EQ(index.front().logo, "38 - Action Movies");
    // Within one heading the rows come as stored.
    std::vector<int> w;
    for (const LogoEntry& e : index)
        if (e.alpha == "W")
            w.push_back(e.logo_num);
    EXPECT_EQ(w, (std::vector<int>{2, 10, 11, 26, 64, 100, 151, 178, 179, 204}));

    // Only a node of the form "number - text" gives an icon number; headings and the root give
    // none.
    EXPECT_EQ(Node_Icon_Number("12 - Marine Weather"), 12);
    EXPECT_EQ(Node_Icon_Number("Alphabetical"), std::nullopt);
    EXPECT_EQ(Node_Icon_Number("M"), std::nullopt);
    const IconChoice c = Split_Icon_Text(" 7 - Government Access ");
    EXPECT_EQ(c.entry, "7");
    EXPECT_EQ(c.description, "Government Access");
}

TEST(Report, FilledFromTheWorkingMapGroupedByChannelAndEmptiedAfter)
{
    AppFolder app;
    Session& s = app.session();
    add(s, RFRow{10, 3, 3, 1, "Ten"});
    add(s, RFRow{2, 3, 3, 1, "Two"});
    add(s, RFRow{5, 3, 3, 1, "Five"});
    add(s, IPRow{12, "RTP", "239.1.1.10", 5000, 2, "10.0.0.1", "Films", 12, "12 - Marine Weather", "EO", "_ 2"});

    Fill_Report_Table(s, MapKind::RF);
    EXPECT_EQ(scalar(s.paths.report, "SELECT count(*) FROM RPT_RF_Map"), 3);
    EXPECT_EQ(scalar(s.paths.report, "SELECT count(*) FROM RPT_IP_Map"), 0);
    // Rows are copied unchanged, in stored order.
    EXPECT_EQ(scalarText(s.paths.report, "SELECT group_concat(Logical) FROM RPT_RF_Map"), "10,2,5");

    const ReportDocument doc = Read_Report(s, MapKind::RF);
    ASSERT_EQ(doc.groups.size(), 3u);
    EXPECT_EQ(doc.groups[0].logical, 2);
    EXPECT_EQ(doc.groups[0].lines, (std::vector<QStringList>{{"2", "3", "3", "1", "Two", "", "O", ""}}));
    EXPECT_EQ(doc.countText(), "3 RF Mapped Channels");

    // A second fill shows the map as it is now.
    exec(s.paths.working, "DELETE FROM RF_Channel_Map WHERE Logical = 5");
    Fill_Report_Table(s, MapKind::RF);
    // Channel 5 was deleted from the working map, so the second fill shows 2 detail rows where the
    // first had 3.
    EXPECT_EQ(Read_Report(s, MapKind::RF).detailCount, 2);

    Fill_Report_Table(s, MapKind::IP);
    const ReportDocument ip = Read_Report(s, MapKind::IP);
    ASSERT_EQ(ip.groups.size(), 1u);
    EXPECT_EQ(ip.groups[0].lines[0],
              (QStringList{"12", "RTP", "239.1.1.10", "5000", "2", "10.0.0.1", "Films", "12 - Marine Weather", "EO", "_ 2"}));
    EXPECT_EQ(ip.countText(), "1 IP Mapped Channels");

    // Emptying the RF report table leaves the IP report table's row in place.
    Empty_Report_Table(s, MapKind::RF);
    EXPECT_EQ(scalar(s.paths.report, "SELECT count(*) FROM RPT_RF_Map"), 0);
    EXPECT_EQ(scalar(s.paths.report, "SELECT count(*) FROM RPT_IP_Map"), 1);
}

TEST(Report, PagesHoldWholeGroupsAndTheFooterFollowsTheLast)
{
    ReportDocument doc;
    for (int i = 0; i < 25; ++i)
        doc.groups.push_back({i, {{QString::number(i)}}});
    struct Case {
        double body, footer;
        std::vector<int> counts;
        size_t footerPage;
    };
    // Each of the 25 groups has one line of height 1.0. A body of 10 gives pages of 10, 10 and 5
    // groups. The last page then has 5 lines free, so a 2-line footer fits there, but a 6-line
    // footer needs a fourth, empty page.
    const Case cases[] = {
        {10, 2, {10, 10, 5}, 2},  // the footer fits under the last groups
        {10, 6, {10, 10, 5, 0}, 3}, // the footer needs a page of its own
        {100, 2, {25}, 0},
    };
    for (const Case& c : cases) {
        const std::vector<ReportPage> pages = Paginate_Report(doc, c.body, 1.0, c.footer);
        ASSERT_EQ(pages.size(), c.counts.size());
        int next = 0;
        for (size_t p = 0; p < pages.size(); ++p) {
            EXPECT_EQ(pages[p].firstGroup, next);
            EXPECT_EQ(pages[p].groupCount, c.counts[p]);
            EXPECT_EQ(pages[p].reportFooter, p == c.footerPage);
            next += pages[p].groupCount;
        }
    }
    // An empty map still makes one page with the footer.
    const auto empty = Paginate_Report(ReportDocument{}, 10, 1, 2);
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_TRUE(empty[0].reportFooter);

    EXPECT_EQ(Page_Footer_Text(2, 3), "2 of 3");
    // The printed text begins with the page count, followed by "pages Printed ".
    EXPECT_TRUE(Printed_Text(3, QDate(2024, 5, 1)).startsWith("3 pages Printed "));
}
