#pragma once
// The program's icon, the television of dist/tavro.svg with "TLX" on its screen, drawn at run
// time in the sizes a task bar, a title bar and a dock ask for (no SVG reader is needed).
#include <QIcon>

namespace tavro {

QIcon Application_Icon();

} // namespace tavro
