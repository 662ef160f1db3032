// The template chooser's model list and the reading back of an entry.
#include "configlist/TemplateChooser.h"
#include "installer/ChassisTemplates.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace tavro;
using tavro::test::AppFolder;
using tavro::test::exec;

TEST(TemplateEntries, RegionRowsOfTheDefaultListHighestFirst)
{
    AppFolder app;
    Session& s = app.session();
    // The reference Chassis_List is replaced, so the entries below depend only on these six rows.
    exec(s.paths.reference, "DELETE FROM Chassis_List;"
                            "INSERT INTO Chassis_List (ChassisNum, VerPTCNVRAM, ModelText, IMTemplate, InDefaultList, Region, "
                            "PreTLXModel) VALUES "
                            "(5, 12, 'Small Guest', 'IMSDefault', 1, 0, 0),"
                            "(120, 2, 'Palace', 'IMSDefault', 1, 1, 0),"
                            "(42, 255, 'Lodge', 'IMSDefault', 1, 0, 0),"
                            "(42, 11, 'Lodge Old', 'IMSDefault', 1, 0, 0),"
                            "(76, 3, 'Hidden', 'IMSDefault', 0, 0, 0),"
                            "(125, 1, 'Palace Small', 'IMSDefault', 0, 1, 0)");

    // The region names need no session, so they do not come from the reference database.
    EXPECT_EQ(Template_Regions(), (QStringList{"North America", "Korea"}));
    // Only rows with InDefaultList 1 in region 0 appear, behind "Select Model". They are sorted by
    // chassis then version, highest first, so 042-255 comes before 042-011. Both numbers are
    // zero-padded to three digits.
    EXPECT_EQ(Template_Entries(s, 0),
              (QStringList{"Select Model", "042-255: Lodge", "042-011: Lodge Old", "005-012: Small Guest"}));
    // Chassis 125 is in region 1 but not in the default list, so only 120 appears.
    EXPECT_EQ(Template_Entries(s, 1), (QStringList{"Select Model", "120-002: Palace"}));
}

TEST(TemplateEntries, DeliveredDataOffersModelsInBothRegionsEachWithItsTemplate)
{
    // Every model offered can be loaded: the lookup Load makes finds an Installer Menu
    // template table for it (a chassis without one would be reported as not registered).
    AppFolder app;
    // This test uses the delivered reference data unchanged, so it fails if that data offers a
    // model without a template.
    for (int region : {0, 1}) {
        const QStringList entries = Template_Entries(app.session(), region);
        ASSERT_GT(entries.size(), 1) << region;
        // mid(1) skips the "Select Model" heading, which does not parse.
        for (const QString& e : entries.mid(1)) {
            const auto model = Parse_Template_Entry(e);
            ASSERT_TRUE(model.has_value()) << e.toStdString();
            const ModelTemplates m = Find_Model_Templates(app.session(), model->chassis, model->version);
            EXPECT_TRUE(m.listed) << e.toStdString();
            EXPECT_FALSE(m.imTemplate.isEmpty()) << e.toStdString();
        }
    }
}

TEST(ParseTemplateEntry, ReadsChassisAndVersionFromTheEntryText)
{
    struct Case {
        const char* entry;
        std::optional<ChassisVersion> expected;
    } cases[] = {
        {"005-012: Cottage 19in Guest TV", ChassisVersion{5, 12}},
        {"042-255: Lodge 32in LED", ChassisVersion{42, 255}},
        {"076-003: Resort 43in Smart-LED", ChassisVersion{76, 3}}, // a hyphen in the model text
        {"Select Model", std::nullopt},
        {"", std::nullopt},
        {"abc-def", std::nullopt},
    };
    for (const Case& c : cases) {
        // Only the "NNN-NNN" before the colon is read, so the hyphen in the model text does not
        // affect the result. Text without that form, including the heading, gives no value.
        const auto got = Parse_Template_Entry(QString::fromLatin1(c.entry));
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.entry;
        if (got) {
            EXPECT_EQ(got->chassis, c.expected->chassis) << c.entry;
            EXPECT_EQ(got->version, c.expected->version) << c.entry;
        }
    }
}
