#pragma once
// The pictures of the icon index, drawn when first asked for: a channel badge for every
// icon 0 to 212 (a colour for its kind of content and a short mark of its own) and the
// heading picture.
#include <QPixmap>
#include <QSize>
#include <QString>

namespace tavro {

inline constexpr int kIconPictures = 214; // the heading picture and icons 0..212

// The size pictures have in the icon index's tree.
QSize Icon_Picture_Size();
// The mark on the badge of icon `number` (0..212); every icon has its own.
QString Icon_Mark(int number);
// Picture `index` of the picture list: 1 is the heading picture ("Menu"), n + 2 icon n.
// Any other index gives a blank (fully transparent) picture of the same size, which keeps
// the texts of icons without a picture in line with the others.
QPixmap Icon_Picture(int index);

} // namespace tavro
