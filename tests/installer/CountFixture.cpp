/*
 * Builds a small counting chassis in a reference database and profiles that can be encoded in both
 * packet and list-row form. addCountChassis creates the templates IMS_T and IMS_T4 plus Bonus_T,
 * and registers chassis 200 and 201 on them. defaultCountProfile fills a TestProfile with the same
 * defaults the templates hold. The four encoders then turn the profile's items, bonus categories
 * and optional domain text into byte arrays or space-separated text.
 */
#include "installer/CountFixture.h"

#include "support/TestSupport.h"

namespace tavro::test {

void addCountChassis(const QString& referencePath)
{
    // The recursive CTE yields MenuNum 1 to 127. CASE sets the four non-zero defaults, and Iactive
    // = (i <> 50) leaves only item 50 inactive. IMS_T4 is a copy with item 4 switched off. Bonus_T
    // category 3 rows 10 to 13 are inactive with Null defaults, and category 9 is an invalid,
    // inactive row.
    exec(referencePath, R"sql(
CREATE TABLE IMS_T (MenuNum INTEGER, InsDefault INTEGER, Iactive INTEGER, Caption TEXT, OptDisable TEXT, OptCaption TEXT);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 127)
INSERT INTO IMS_T SELECT i, CASE i WHEN 4 THEN 253 WHEN 27 THEN 2 WHEN 104 THEN 10 WHEN 119 THEN 253 ELSE 0 END,
                         i <> 50, NULL, NULL, NULL FROM n;
CREATE TABLE IMS_T4 AS SELECT * FROM IMS_T;
UPDATE IMS_T4 SET Iactive = 0 WHERE MenuNum = 4;
CREATE TABLE Bonus_T (CategoryID INTEGER, CateNum INTEGER, CateDefault INTEGER, CateActive INTEGER,
                      ValidCategory INTEGER, Caption TEXT, OptDisable TEXT, OptCaption TEXT);
INSERT INTO Bonus_T (CategoryID, CateNum, CateDefault, CateActive, ValidCategory) VALUES
  (1, 1, 16, 1, 1), (1, 2, -2, 1, 1), (1, 3, 0, 1, 1), (1, 4, 0, 1, 1),
  (2, 1, 1, 1, 1), (2, 2, 0, 1, 1), (2, 3, 0, 1, 1), (2, 4, 0, 1, 1), (2, 5, 0, 1, 1), (2, 6, 0, 1, 1), (2, 7, 80, 1, 1),
  (3, 1, 0, 1, 1), (3, 2, 0, 1, 1), (3, 3, 0, 1, 1), (3, 4, 0, 1, 1), (3, 5, 0, 1, 1), (3, 6, 0, 1, 1),
  (3, 7, 0, 1, 1), (3, 8, 1, 1, 1), (3, 9, 0, 1, 1),
  (3, 10, NULL, 0, 1), (3, 11, NULL, 0, 1), (3, 12, NULL, 0, 1), (3, 13, NULL, 0, 1),
  (4, 1, 0, 1, 1),
  (6, 1, 0, 1, 1), (6, 2, 1, 1, 1), (6, 3, 0, 1, 1),
  (8, 1, 0, 1, 1), (8, 2, 80, 1, 1), (8, 3, 0, 1, 1),
  (9, 1, 0, 0, 0);
INSERT INTO Chassis_List (ChassisNum, VerPTCNVRAM, ModelText, IMTemplate, BonusTemplate, IMPacketType, WiFiZones,
                          PreTLXModel, InDefaultList, Region) VALUES
  (200, 1, 'Count Test Set', 'IMS_T', 'Bonus_T', 11, 1, 0, 1, 0),
  (201, 1, 'Count Test Set Four', 'IMS_T4', 'Bonus_T', 11, 1, 0, 1, 0);
)sql");
}

TestProfile defaultCountProfile()
{
    TestProfile p;
    // These values match the non-zero InsDefault values of IMS_T, so the profile equals the
    // chassis-200 defaults.
    p.item(4) = 253;
    p.item(27) = 2;
    p.item(104) = 10;
    p.item(119) = 253;
    p.bonus[1] = {16, -2, 0, 0};
    p.bonus[2] = {1, 0, 0, 0, 0, 0, 80};
    p.bonus[3] = {0, 0, 0, 0, 0, 0, 0, 1, 0};
    p.bonus[4] = {0};
    p.bonus[6] = {0, 1, 0};
    p.bonus[8] = {0, 80};
    p.domain = QStringLiteral("Type_DNS_Entry");
    return p;
}

QByteArray TestProfile::profileBytes() const
{
    QByteArray b;
    // All 128 entries, item 0 included, each written as one byte, so 253 becomes a single byte.
    for (int v : items)
        b.append(static_cast<char>(v));
    return b;
}

QByteArray TestProfile::bonusBytes() const
{
    QByteArray b;
    // std::map visits categories in ascending order, giving category id, length, then values.
    for (const auto& [c, values] : bonus) {
        // Only category 8 carries text, and only when a domain is set. The length byte counts
        // values plus text bytes: {0, 80} with "Type_DNS_Entry" gives 2 + 14 = 16.
        const QByteArray text = c == 8 && domain ? domain->toLatin1() : QByteArray();
        b.append(static_cast<char>(c));
        b.append(static_cast<char>(values.size() + static_cast<size_t>(text.size())));
        for (int v : values)
            b.append(static_cast<char>(v & 0xFF));
        b.append(text);
    }
    return b;
}

QString TestProfile::profileText() const
{
    QStringList t;
    for (int v : items)
        t << QString::number(v);
    return t.join(QLatin1Char(' '));
}

QString TestProfile::bonusText() const
{
    QStringList t;
    for (const auto& [c, values] : bonus) {
        const bool text = c == 8 && domain;
        // The length counts the domain's characters like the byte form. Values are written as
        // signed numbers, so -2 appears as "-2".
        t << QString::number(c) << QString::number(values.size() + (text ? static_cast<size_t>(domain->size()) : 0));
        for (int v : values)
            t << QString::number(v);
        if (text)
            t << *domain;
    }
    return t.join(QLatin1Char(' '));
}

} // namespace tavro::test
