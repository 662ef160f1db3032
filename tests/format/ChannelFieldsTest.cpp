// The text encodings of a channel row's fields: label, attributes and restricted zones.
#include "format/ChannelFields.h"

#include <gtest/gtest.h>

using namespace tavro;

namespace {

QString nuls(int n)
{
    // Returns n NUL characters, the padding a stored label carries.
    return QString(n, QChar(0));
}

} // namespace

TEST(Encodings, LabelIsTrimmedAndNulPaddedTo17)
{
    struct Case {
        QString typed;
        QString stored;
        QString shown;
    };
    // A stored label is always 17 characters: "News" gets 13 NULs and "Télé Ñ" gets 11. Longer
    // text is cut to 17, and the shown form drops the NULs.
    const Case cases[] = {
        {"News", "News" + nuls(13), "News"},
        {"  Sky Sports  ", "Sky Sports" + nuls(7), "Sky Sports"},
        {"", nuls(17), ""},
        {"ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOPQ"},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOPQ"},
        {QString::fromUtf8("T\u00e9l\u00e9 \u00d1"), QString::fromUtf8("T\u00e9l\u00e9 \u00d1") + nuls(11),
         QString::fromUtf8("T\u00e9l\u00e9 \u00d1")},
        // Only blanks are trimmed: a no-break space is a character the TV shows.
        {QString::fromUtf8(" \u00a0Pool\u00a0 "), QString::fromUtf8("\u00a0Pool\u00a0") + nuls(11),
         QString::fromUtf8("\u00a0Pool\u00a0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(Encode_Label(c.typed), c.stored);
        EXPECT_EQ(Display_Text(c.stored), c.shown);
    }
}

TEST(Encodings, LabelCharactersAreThePrintableIso8859_1Set)
{
    // The allowed set is space to '~' and U+00A0 to U+00FF. C0 controls, DEL, the C1 control
    // U+0085 and anything above U+00FF are refused.
    for (char16_t c : {u' ', u'A', u'~', u'\u00A0', u'\u00E9', u'\u00FF'})
        EXPECT_TRUE(Label_Char_Allowed(QChar(c))) << int(c);
    for (char16_t c : {u'\0', u'\t', u'\u007F', u'\u0085', u'\u0100', u'\u20AC', u'\u4E2D'})
        EXPECT_FALSE(Label_Char_Allowed(QChar(c))) << int(c);
    EXPECT_TRUE(Label_Text_Allowed(QString::fromUtf8("Caf\u00e9 \u00bd")));
    EXPECT_FALSE(Label_Text_Allowed(QString::fromUtf8("5 \u20ac")));
    // A label read from a file keeps the characters it already holds while it is edited.
    const QString stored = QString::fromUtf8("Rock\u0092n");
    EXPECT_TRUE(Label_Text_Allowed(stored + "Roll", stored));
    EXPECT_FALSE(Label_Text_Allowed(stored + QString::fromUtf8("\u20ac"), stored));
}

TEST(Encodings, AttributesInTheirFixedOrderAndOnlyExactValuesDecode)
{
    // Letters are encoded always in the order E, O, B, and the eight combinations cover every
    // case.
    const std::pair<Attributes, const char*> all[] = {
        {{false, false, false}, ""}, {{true, false, false}, "E"}, {{false, true, false}, "O"},
        {{false, false, true}, "B"}, {{true, true, false}, "EO"}, {{true, false, true}, "EB"},
        {{false, true, true}, "OB"}, {{true, true, true}, "EOB"},
    };
    for (const auto& [a, text] : all) {
        EXPECT_EQ(Encode_Attrib(a), QString::fromLatin1(text));
        EXPECT_EQ(Decode_Attrib(QString::fromLatin1(text)), a) << text;
    }
    // Reordered, lowercase, extended or padded text decodes to all attributes off instead of a
    // partial match.
    for (const char* odd : {"BE", "OE", "eo", "EOBX", " E"})
        EXPECT_EQ(Decode_Attrib(QString::fromLatin1(odd)), Attributes{}) << odd;
}

TEST(Encodings, ZoneRestrictionsText)
{
    auto zones = [](std::initializer_list<int> on) {
        Zones z{};
        // Zone numbers are 1-based, so zone n sets index n-1.
        for (int n : on)
            z[static_cast<size_t>(n - 1)] = true;
        return z;
    };
    // Each of eight positions holds its zone number or "_", separated by spaces. No zones gives an
    // empty string, not eight underscores.
    const std::pair<Zones, const char*> cases[] = {
        {zones({}), ""},
        {zones({2, 5}), "_ 2 _ _ 5 _ _ _"},
        {zones({8}), "_ _ _ _ _ _ _ 8"},
        {zones({1, 8}), "1 _ _ _ _ _ _ 8"},
        {zones({1, 2, 3, 4, 5, 6, 7, 8}), "1 2 3 4 5 6 7 8"},
    };
    for (const auto& [z, text] : cases) {
        EXPECT_EQ(Encode_Zones(z), QString::fromLatin1(text));
        EXPECT_EQ(Decode_Zones(QString::fromLatin1(text)), z) << text;
    }
    // Eight characters plus seven separating spaces make 15.
    EXPECT_EQ(Encode_Zones(zones({2, 5})).size(), 15);
    // Readers take every token whose value is 1..8, wherever it stands.
    EXPECT_EQ(Decode_Zones("3 9 0 x  7"), zones({3, 7}));
}

