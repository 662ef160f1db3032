// Chassis lookups against a fresh copy of the delivered reference database.
#include "installer/ChassisTemplates.h"
#include "installer/TemplateTables.h"
#include "shell/Reference.h"
#include "support/TestSupport.h"

#include <algorithm>

#include <gtest/gtest.h>

using namespace tavro;
using tavro::test::AppFolder;
using tavro::test::exec;

namespace {

// The whole expected warning for chassis 42 version 7, including its "\r\n\t" breaks; the
// comparison is exact, so any change to the text fails every broken-chassis case.
const QString kUnknownText = QStringLiteral(
    "Model Chassis ID (#42-7) is not registered with this version of software.  Loading generic model Installer Menu "
    "profile.\r\n\tUpdate TAVRO File Manager application for optimum configuration capability of this model.");

} // namespace

// Each case uses the delivered reference rows. The expected model text joins the asked chassis and
// version with the row's model text, and is "61-9: " when the row has none.
TEST(GetChassisTemplate, TakesTheFirstMatchingRowInIndexOrder)
{
    struct Case {
        int chassis, version;
        const char* im;
        const char* bonus;
        const char* model;
        int packetType;
    };
    const Case cases[] = {
        {42, 12, "IMS_C042_12", "Bonus_Gen1", "42-12: Lodge 32in LED Eco", 3},
        {42, 7, "IMS_C042", "Bonus_Gen1", "42-7: Lodge 32in LED", 3},     // the 255 row, named with the asked version
        {110, 3, "IMS_C110", "Bonus_Korea", "110-3: Palace 55in 4K Smart", 11}, // a 255 row ahead of the exact row
        {61, 9, "IMSDefault", "BonusDefault", "61-9: ", 6},                 // no model text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        // A fresh AppFolder per case, so the profile and the prompter's list of shown messages
        // start clean.
        AppFolder app;
        Session& s = app.session();
        Get_Chassis_Template(s, c.chassis, c.version);
        EXPECT_EQ(s.profile.IMTemplate, c.im);
        EXPECT_EQ(s.profile.BonusTemplate, c.bonus);
        EXPECT_EQ(s.profile.Model_Text, c.model);
        EXPECT_EQ(s.profile.IMPacketType, c.packetType);
        // A registered chassis produces no message.
        EXPECT_TRUE(app.prompter().shown.empty());
    }
}

TEST(GetChassisTemplate, NullFieldsOfTheRow)
{
    AppFolder app;
    Session& s = app.session();
    s.profile.BonusTemplate = "Bonus_Gen1"; // left from an earlier chassis
    s.profile.WiFiZones = true;
    Get_Chassis_Template(s, 5, 12);
    EXPECT_EQ(s.profile.IMTemplate, "IMS_C005");
    EXPECT_EQ(s.profile.BonusTemplate, "");  // Null bonus template: none
    EXPECT_EQ(s.profile.IMPacketType, 3);    // Null packet type counts as 3
    EXPECT_TRUE(s.profile.WiFiZones);        // Null Wi-Fi capability leaves the flag
    EXPECT_TRUE(app.prompter().shown.empty());

    // Chassis 0 version 255 gives "Unknown" with empty templates and no message, unlike the
    // unregistered chassis of the next test.
    Get_Chassis_Template(s, 0, 255);
    EXPECT_EQ(s.profile.Model_Text, "Unknown");
    EXPECT_EQ(s.profile.IMTemplate, "");
    EXPECT_EQ(s.profile.BonusTemplate, "");
    EXPECT_TRUE(app.prompter().shown.empty());
}

TEST(GetChassisTemplate, UnregisteredOrBrokenChassisGetsGenericTemplatesAndWarning)
{
    struct Case {
        const char* name;
        const char* sql; // what breaks the chassis row of (42, 7)
    };
    // Each case breaks the reference row of chassis 42 version 7 in its own way: no wildcard row,
    // a Null template, or a template name that is not an existing table.
    const Case cases[] = {
        {"no 255 row", "DELETE FROM Chassis_List WHERE ChassisNum = 42 AND VerPTCNVRAM = 255"},
        {"Null IMTemplate", "UPDATE Chassis_List SET IMTemplate = NULL WHERE ChassisNum = 42"},
        {"IMTemplate not a table", "UPDATE Chassis_List SET IMTemplate = 'IMS_C042\"; DROP TABLE Logo; --' WHERE ChassisNum = 42"},
        {"BonusTemplate not a table", "UPDATE Chassis_List SET BonusTemplate = 'Bonus_Missing' WHERE ChassisNum = 42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppFolder app;
        Session& s = app.session();
        exec(s.paths.reference, c.sql);
        // WiFiZones is cleared first, so the expectation below shows that the generic fallback
        // sets it.
        s.profile.WiFiZones = false;
        Get_Chassis_Template(s, 42, 7);
        EXPECT_EQ(s.profile.IMTemplate, "IMSDefault");
        EXPECT_EQ(s.profile.BonusTemplate, "BonusDefault");
        EXPECT_EQ(s.profile.Model_Text, "42-7: Unknown Model");
        EXPECT_EQ(s.profile.IMPacketType, 6);
        EXPECT_TRUE(s.profile.WiFiZones);
        // ASSERT so that the index [0] below is only read when exactly one message was shown.
        ASSERT_EQ(app.prompter().shown.size(), 1u);
        EXPECT_EQ(app.prompter().shown[0].text, kUnknownText);
        EXPECT_EQ(app.prompter().shown[0].title, "Unknown Model Chassis ID");
        EXPECT_EQ(app.prompter().shown[0].icon, Icon::Warning);
        EXPECT_GT(tavro::test::scalar(s.paths.reference, "SELECT count(*) FROM Logo"), 0); // the name was never run as SQL
    }
}

TEST(GetChassisTemplate, UnregisteredChassisSuspendsMarkingUntilARegisteredOne)
{
    AppFolder app;
    Session& s = app.session();
    // Marking starts on. An unknown chassis turns it off and records the suspension, and the next
    // registered chassis turns it back on.
    ASSERT_TRUE(s.profile.Mark_Non_Default);
    Get_Chassis_Template(s, 47, 11);
    EXPECT_FALSE(s.profile.Mark_Non_Default);
    EXPECT_TRUE(s.profile.Mark_Suspended);
    Get_Chassis_Template(s, 48, 12); // a second unknown chassis keeps it suspended
    EXPECT_FALSE(s.profile.Mark_Non_Default);
    EXPECT_TRUE(s.profile.Mark_Suspended);
    Get_Chassis_Template(s, 76, 3);
    EXPECT_TRUE(s.profile.Mark_Non_Default);
    EXPECT_FALSE(s.profile.Mark_Suspended);

    // Switched off by the user before: it stays off.
    s.profile.Mark_Non_Default = false;
    Get_Chassis_Template(s, 47, 11);
    EXPECT_FALSE(s.profile.Mark_Suspended);
    Get_Chassis_Template(s, 76, 3);
    EXPECT_FALSE(s.profile.Mark_Non_Default);
}

// The text joins model, IM template and bonus template with ":", leaving out Null parts and their
// colons. Because the exact lookup has no 255 wildcard, 42-7 falls to "Unknown Model" with the
// generic templates.
TEST(GetModelTemplates, ExactLookupJoinsWhatTheRowNames)
{
    struct Case {
        int chassis, version;
        const char* text;
    };
    const Case cases[] = {
        {42, 12, "Lodge 32in LED Eco:IMS_C042_12:Bonus_Gen1"},
        {42, 7, "Unknown Model:IMSDefault:BonusDefault"}, // no wildcard here
        {5, 12, "Cottage 19in Guest TV:IMS_C005"},
        {64, 255, "Harbor 40in Lobby Monitor"},            // both templates Null: no colons
        {61, 255, ":IMSDefault:BonusDefault"},
    };
    AppFolder app;
    Session& s = app.session();
    for (const Case& c : cases)
        EXPECT_EQ(Get_Model_Templates(s, c.chassis, c.version), c.text);
    EXPECT_TRUE(app.prompter().shown.empty());

    // The structured lookup still reports the row as listed even though both of its templates are
    // Null and come back empty.
    const ModelTemplates m = Find_Model_Templates(s, 64, 255);
    EXPECT_TRUE(m.listed);
    EXPECT_EQ(m.imTemplate, "");
    EXPECT_EQ(m.bonusTemplate, "");
}

TEST(GetModelTemplates, PreTLXModelWarnsEveryTime)
{
    AppFolder app;
    Session& s = app.session();
    EXPECT_EQ(Get_Model_Templates(s, 12, 1), "Lodge 25in Tube Classic:IMS_C012");
    EXPECT_EQ(Get_Model_Templates(s, 12, 1), "Lodge 25in Tube Classic:IMS_C012");
    // Each of the two text lookups of a pre-TLX model shows its own message.
    ASSERT_EQ(app.prompter().shown.size(), 2u);
    const auto& m = app.prompter().shown[0];
    EXPECT_EQ(m.title, "This Legacy product does not support the latest TAVRO Configuration file format");
    EXPECT_EQ(m.text, "The Chassis ID 12-1 Model Lodge 25in Tube Classic TV does not support TAVRO Configuration via the "
                      "TLX file format.\r\n\tIts Installer Menu profile should not be added to the TAVRO Configuration "
                      "List or Saved to a TLX file.\r\n\tRemove the profile from the list to avoid seeing this message "
                      "in the future.");
    EXPECT_EQ(m.icon, Icon::None);
    EXPECT_EQ(m.buttons, Buttons::Ok);

    // The silent lookup shows nothing.
    EXPECT_TRUE(Find_Model_Templates(s, 12, 1).preTLX);
    // The structured lookup only flags preTLX; the count of shown messages stays at two.
    EXPECT_EQ(app.prompter().shown.size(), 2u);
}

// Every reader of a template table (the count, the words, the bonus keys) shares one read per
// operation: inside a reference scope a table is read at its first use only, so a change to
// it shows at the next operation.
TEST(TemplateTables, ReadOncePerReferenceScope)
{
    AppFolder app;
    Session& s = app.session();
    const ModelTemplates m = Find_Chassis_Templates(s, 42, 7);
    // Returns the default of the row with MenuNum 4, or an empty optional when the template has
    // none.
    const auto item4Default = [](const ItemTemplate& rows) {
        for (const ItemTemplateRow& r : rows)
            if (r.menuNum == 4)
                return r.def;
        return std::optional<int>();
    };
    {
        // Inside the scope, the first Template_Tables call reads the tables and later calls return
        // the same shared objects. The UPDATE at the next lines is therefore not seen until the
        // scope ends.
        ReferenceScope scope(s);
        const TemplateTables first = Template_Tables(s, m);
        ASSERT_FALSE(first.items->empty());
        ASSERT_FALSE(first.bonus->empty());
        exec(s.paths.reference, "UPDATE IMS_C042 SET InsDefault = 77 WHERE MenuNum = 4");
        const TemplateTables again = Template_Tables(s, m);
        // Pointer equality shows the second call reused the first read instead of reading the
        // table again.
        EXPECT_EQ(again.items.get(), first.items.get());
        EXPECT_EQ(again.bonus.get(), first.bonus.get());
        EXPECT_NE(item4Default(*again.items), 77);
    }
    // Outside the scope the table is read afresh and the stored 77 appears.
    EXPECT_EQ(item4Default(*Template_Tables(s, m).items), 77);

    // Rows come in key order; a template that names no table gives none.
    const std::shared_ptr<const BonusTemplate> bonus = Template_Tables(s, m).bonus;
    EXPECT_TRUE(std::is_sorted(bonus->begin(), bonus->end(), [](const BonusTemplateRow& a, const BonusTemplateRow& b) {
        return std::pair(a.category, a.cateNum) < std::pair(b.category, b.cateNum);
    }));
    // An unknown table name and an empty bonus template name both give an empty, non-null
    // template.
    EXPECT_TRUE(Item_Template(s, QStringLiteral("NoSuchTable"))->empty());
    EXPECT_TRUE(Bonus_Template(s, QString())->empty());
}
