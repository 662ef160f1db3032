#pragma once
// A chassis made for counting: chassis 200 version 1 uses the Installer Menu template
// IMS_T and the bonus template Bonus_T; chassis 201 version 1 uses IMS_T4 (IMS_T with item 4
// inactive). Profiles are built from the templates' defaults and changed per case.
#include <QByteArray>
#include <QString>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace tavro::test {

// IMS_T: every item active with default 0, except item 4 = 253, item 27 = 2, item 104 = 10,
// item 119 = 253, and item 50 inactive.
// Bonus_T (all valid): category 1 (16, -2, 0, 0); 2 (1, 0, 0, 0, 0, 0, 80); 3 (0 x7, 1, 0,
// rows 10..13 inactive); 4 (0); 6 (0, 1, 0); 8 (0, 80, text); 9 inactive. No 5 or 7.
void addCountChassis(const QString& referencePath);

struct TestProfile {
    std::array<int, 128> items{};           // [0] = MenuItemZero
    std::map<int, std::vector<int>> bonus;  // category -> values from CateNum 1
    std::optional<QString> domain;          // category 8 value 3

    int& item(int n) { return items[static_cast<size_t>(n)]; }
    int& value(int category, int cateNum) { return bonus[category][static_cast<size_t>(cateNum - 1)]; }

    // The packet forms.
    QByteArray profileBytes() const;
    QByteArray bonusBytes() const;
    // The list-row forms (a negative value as "-" and its magnitude).
    QString profileText() const;
    QString bonusText() const;
};

// A profile whose every value is its chassis-200 default.
TestProfile defaultCountProfile();

} // namespace tavro::test
