#pragma once
#include "function/uvoexec.h"

#include <QStringList>

// An instruction array in the short notation of the tests: a number
// instruction as [value], any other instruction as its opcode, separated by
// commas ("[2],[3],16").
inline QString execNotation(const UvoExecArray &code)
{
    QStringList parts;
    for (const UvoExec &e : code) {
        if (e.opcode == UvoOp::Number)
            parts << QStringLiteral("[%1]").arg(e.value, 0, 'g', 17);
        else
            parts << QString::number(e.opcode);
    }
    return parts.join(QLatin1Char(','));
}

// The array written in that notation.
inline UvoExecArray execFromNotation(const QString &text)
{
    UvoExecArray code;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (part.startsWith(QLatin1Char('[')))
            code.append(UvoOp::Number, part.mid(1, part.size() - 2).toDouble());
        else
            code.append(part.toInt());
    }
    return code;
}
