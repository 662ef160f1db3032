/*
 * Draws the icon index's pictures on demand at a fixed 40 by 20 size: a rounded badge for each
 * icon 0 to 212, filled with the colour pair lookOf picks for its range of numbers and lettered
 * with that icon's entry in kMarks, and a folder picture for headings. Icon_Picture maps a
 * picture-list index onto these, index 1 being the heading, index n + 2 icon n and any other index
 * a transparent blank. Each picture is drawn on a canvas scaled by the screen's device pixel
 * ratio.
 */
#include "channelmap/ui/IconPictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace tavro {

namespace {

// One mark per icon, in icon order; each names its content in at most four characters.
const std::array<const char*, 213> kMarks = {
    "NEWS", "LNWS", "WNWS", "BIZ",  "FIN",  "STK",  "PUB",  "GOV",  "PLTC", "NRAD", // 0
    "WX",   "RDR",  "MAR",  "TRAF", "SPT",  "SPTN", "SPTX", "COLL", "GOLF", "TEN",  // 10
    "SOC",  "BASE", "BSKT", "FTBL", "HOCK", "BOX",  "WRST", "MOTR", "HRSE", "XTRM", // 20
    "OUTD", "FISH", "HUNT", "SKI",  "SURF", "MOV",  "CLMV", "FMMV", "ACTN", "CMMV", // 30
    "DRMV", "INDI", "FRGN", "PREV", "KIDS", "TOON", "PRE",  "TEEN", "FAM",  "MUS",  // 40
    "MVID", "CTRY", "JAZZ", "CLAS", "ROCK", "POP",  "HIP",  "LATN", "GOSP", "OLD",  // 50
    "EASY", "COM",  "DRA",  "DOC",  "HIST", "SCI",  "NAT",  "ANML", "SPCE", "TRVL", // 60
    "FOOD", "COOK", "HOME", "DIY",  "REAL", "SHOP", "FSHN", "LIFE", "HLTH", "FIT",  // 70
    "YOGA", "MED",  "REL",  "FAI",  "EDU",  "LRN",  "LACC", "CMTY", "ARTS", "THTR", // 80
    "CRFT", "AUTO", "TECH", "GAME", "ANIM", "GSHW", "RLTY", "TALK", "CRIM", "MYST", // 90
    "WEST", "SCFI", "HORR", "ROM",  "SOAP", "CLTV", "RTRO", "ESP",  "FRA",  "DEU",  // 100
    "ITA",  "POR",  "JPN",  "CHN",  "KOR",  "ARA",  "HIN",  "RUS",  "VIE",  "TGL",  // 110
    "POL",  "GRE",  "INTL", "INFO", "WELC", "ROOM", "SPA",  "DINE", "CONC", "EVNT", // 120
    "CSNO", "RSRT", "POOL", "BCH",  "AIR",  "CITY", "ATTR", "PTED", "HOSP", "RLX",  // 130
    "CHPL", "BABY", "CAFE", "PPV",  "VOD",  "ALRT", "LOBY", "CONF", "BCTR", "MSG",  // 140
    "CHKO", "WED",  "PETS", "PRNT", "SENR", "MIL",  "KARA", "FIRE", "AQUA", "VIEW", // 150
    "AMB",  "HOLI", "KMUS", "BOOK", "TRAD", "SRAD", "PRAD", "CROK", "DNCE", "BLUE", // 160
    "REGG", "FOLK", "OPRA", "BWAY", "CRKT", "RUGB", "CYCL", "SAIL", "WNTR", "WATR", // 170
    "PKR",  "BILL", "BOWL", "MART", "PRM1", "PRM2", "PRM3", "PRM4", "PRM5", "PRM6", // 180
    "CH2",  "CH4",  "CH5",  "CH7",  "CH9",  "CH11", "CH13", "SHP2", "MUS2", "KID2", // 190
    "MOV2", "SPT2", "NWS2", "ESP2", "WX2",  "SPT3", "PRM7", "PRM8", "CH3",  "CH6",  // 200
    "CH8",  "CH10", "CH12",                                                         // 210
};

// A badge's background colour and text colour, as ARGB values.
struct Look {
    QRgb fill;
    QRgb text;
};

// The colour of an icon's kind of content.
Look lookOf(int n)
{
    const Look news{0xFF1F3A93, 0xFFFFFFFF}, weather{0xFF00838F, 0xFFFFFFFF}, traffic{0xFFE67E22, 0xFF1A1A1A},
        sports{0xFF2E7D32, 0xFFFFFFFF}, movies{0xFF8E1B1B, 0xFFFFE082}, kids{0xFFF57C00, 0xFFFFFFFF},
        music{0xFF6A1B9A, 0xFFFFFFFF}, shows{0xFFAD1457, 0xFFFFFFFF}, factual{0xFF00695C, 0xFFFFFFFF},
        living{0xFF6D4C41, 0xFFFFFFFF}, learning{0xFF3949AB, 0xFFFFFFFF}, language{0xFF455A64, 0xFFFFFFFF},
        hotel{0xFFB8860B, 0xFF1A1A1A}, care{0xFF0288D1, 0xFFFFFFFF}, service{0xFF37474F, 0xFFFFEB3B},
        alert{0xFFC62828, 0xFFFFFFFF}, premium{0xFF212121, 0xFFFFC107}, local{0xFF78909C, 0xFF10202A};
    // The ranges are tested in ascending order, so each test needs only its upper end: 13 is
    // traffic because 10..12 returned above, and 143, 144 and 146..150 are service while 145 is
    // alert.
    if (n <= 9)
        return news;
    if (n <= 12)
        return weather;
    if (n == 13)
        return traffic;
    if (n <= 34)
        return sports;
    if (n <= 43)
        return movies;
    if (n <= 48)
        return kids;
    if (n <= 60)
        return music;
    if (n <= 62)
        return shows;
    if (n <= 68)
        return factual;
    if (n <= 83)
        return living;
    if (n <= 90)
        return learning;
    if (n <= 106)
        return shows;
    if (n <= 122)
        return language;
    if (n <= 136)
        return hotel;
    if (n <= 142)
        return care;
    if (n == 145)
        return alert;
    if (n <= 150)
        return service;
    if (n <= 159)
        return living;
    if (n <= 173)
        return music;
    if (n <= 183)
        return sports;
    // Icons 184..189, 206 and 207 are premium; 190..196 and 208 upward are local.
    if (n <= 189 || n == 206 || n == 207)
        return premium;
    if (n <= 196 || n >= 208)
        return local;
    // 197..205: second channels of a kind
    const int base[] = {75, 49, 44, 35, 14, 0, 107, 10, 14};
    // Each of 197..205 borrows the look of the icon at base[n - 197]: 197 takes icon 75's, which
    // falls in 69..83, living.
    return lookOf(base[n - 197]);
}

QPixmap canvas(QSize size)
{
    const qreal dpr = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // The pixmap holds size times ratio device pixels but paints in logical units, so 40 by 20 at
    // ratio 2 is 80 by 40 pixels, sharp on dense screens; without an application object the ratio
    // is 1.
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    // Transparent, so the corners outside a badge's rounded rectangle show the tree's background.
    pm.fill(Qt::transparent);
    return pm;
}

QPixmap badge(int n)
{
    const QSize size = Icon_Picture_Size();
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Look look = lookOf(n);
    // Inset one pixel on each side so the one-pixel outline drawn on the path is not clipped: 40
    // by 20 gives a 38 by 18 rectangle.
    const QRectF r = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1);
    QPainterPath path;
    path.addRoundedRect(r, 4, 4);
    p.fillPath(path, QColor::fromRgb(look.fill));
    p.setPen(QPen(QColor::fromRgb(look.fill).darker(150), 1));
    p.drawPath(path);

    // The mark, as large as fits.
    const QString mark = Icon_Mark(n);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(13);
    // Shrinks one pixel at a time from 13 until the mark fits 4 pixels inside the rectangle, 34 of
    // 38, stopping at 7 whatever the width.
    while (f.pixelSize() > 7 && QFontMetricsF(f).horizontalAdvance(mark) > r.width() - 4)
        f.setPixelSize(f.pixelSize() - 1);
    p.setFont(f);
    p.setPen(QColor::fromRgb(look.text));
    p.drawText(r, Qt::AlignCenter, mark);
    return pm;
}

QPixmap heading()
{
    const QSize size = Icon_Picture_Size();
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A card-index tab: a folder with ruled lines, centred in the badge's place.
    const qreal h = size.height() - 2.0;
    const qreal w = h * 1.3;
    const QPointF o((size.width() - w) / 2.0, 1.0);
    QPainterPath folder;
    folder.moveTo(o + QPointF(0, 3));
    folder.lineTo(o + QPointF(w * 0.4, 3));
    folder.lineTo(o + QPointF(w * 0.48, 0));
    folder.lineTo(o + QPointF(w, 0));
    folder.lineTo(o + QPointF(w, h));
    folder.lineTo(o + QPointF(0, h));
    folder.closeSubpath();
    p.fillPath(folder, QColor(0xE0, 0xB8, 0x5C));
    p.setPen(QPen(QColor(0x8D, 0x6E, 0x2C), 1));
    p.drawPath(folder);
    p.setPen(QPen(QColor(0x8D, 0x6E, 0x2C), 1.2));
    // Three lines split the body below the 3-pixel tab into four equal bands: with h 18 they lie
    // at y 7.75, 11.5 and 15.25.
    for (int i = 1; i <= 3; ++i) {
        const qreal y = o.y() + 3 + (h - 3) * i / 4.0;
        p.drawLine(QPointF(o.x() + 3, y), QPointF(o.x() + w - 3, y));
    }
    return pm;
}

} // namespace

QSize Icon_Picture_Size()
{
    return {40, 20};
}

QString Icon_Mark(int number)
{
    // Negative numbers and those from 213 upward give an empty mark.
    if (number < 0 || number >= static_cast<int>(kMarks.size()))
        return {};
    return QString::fromLatin1(kMarks[static_cast<size_t>(number)]);
}

QPixmap Icon_Picture(int index)
{
    if (index == 1)
        return heading();
    // Index 2 to kIconPictures is icon index - 2, so 214 is icon 212, the last badge.
    if (index >= 2 && index <= kIconPictures)
        return badge(index - 2);
    return canvas(Icon_Picture_Size());
}

} // namespace tavro
