/*
 * Makes text printable: control characters other than newline, carriage return and tab become
 * escapes, so U+0007 becomes \x07.
 */
#include "shell/Prompter.h"

namespace tavro {

QString Shown_Text(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\r') && c != QLatin1Char('\t'))
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

} // namespace tavro
