#pragma once
// Token rules the writers of the format share (used by the format's own sources only).
#include "format/Text.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace tavro::tlx::detail {

[[noreturn]] inline void fail(const QString& reason)
{
    throw EncodeError{reason};
}

// A whole decimal number made of digits only, or nothing.
inline std::optional<long long> digits(QStringView t)
{
    if (t.isEmpty() || t.size() > 12)
        return std::nullopt;
    long long v = 0;
    for (QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        v = v * 10 + (c.unicode() - '0');
    }
    return v;
}

// A number 0 to 255 as every list row writes it (Parse_Byte_Token); throws EncodeError
// otherwise.
inline quint8 byteToken(QStringView t)
{
    const auto v = Parse_Byte_Token(t, false);
    if (!v)
        fail(QStringLiteral("the value \"%1\" is not a number from 0 to 255").arg(t.toString()));
    return static_cast<quint8>(*v);
}

inline quint8 byteAt(QByteArrayView v, qsizetype i)
{
    return static_cast<quint8>(v[i]);
}

} // namespace tavro::tlx::detail
