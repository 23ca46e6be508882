// How a document stores and reads a function: its options record alone.
// Not part of sampling or drawing.
#include "function/functionrecord.h"

#include "foundation/documentreading.h"
#include "foundation/recordstream.h"
#include "function/uvofunction5.h"

#include <QDataStream>

QDataStream &operator<<(QDataStream &s, const UvoFunction5 &function)
{
    return s << function.options;
}

QDataStream &operator>>(QDataStream &s, UvoFunction5 &function)
{
    // The style record is the whole function: one that cannot be read
    // loses the function.
    const UvoUnreadAs owner(UvoRecordKind::Function);
    return s >> function.options;
}

void readFunctionLegacyRaw(QDataStream &s, UvoFunction5 &function)
{
    function.options.readLegacyRaw(s);
}

void readFunctionData3(QDataStream &s, UvoFunction5 &function)
{
    QString text;
    readLegacyString(s, text);
    if (text != QLatin1String("UvoFunctionData3"))
        return;
    qint16 version = 0;
    readRawInt16(s, version);
    if (version < 3) {
        noteUnreadRecord(UvoRecordKind::Function);
        return;
    }
    UvoOptionFunction4 &o = function.options;
    readLegacyString(s, o.equationText);
    readLegacyString(s, text); // not used
    o.readLegacyV3(s);
    readRawBool(s, o.showFirstDerivative);
    readRawBool(s, o.showSecondDerivative);
    bool unusedFlag = false;
    qint32 unusedNumber = 0;
    readRawBool(s, unusedFlag);
    readRawInt32(s, unusedNumber);
    readRawBool(s, unusedFlag);
    readLegacyString(s, text); // the closing tag
}
