#pragma once
// A function in a document's stream. Not part of sampling or drawing.

class QDataStream;
class UvoFunction5;

// A document stores a function as nothing but its options record
// ("UvoOptionFunction3"); the graph page recompiles it from its text after
// loading.
QDataStream &operator<<(QDataStream &s, const UvoFunction5 &function);
QDataStream &operator>>(QDataStream &s, UvoFunction5 &function);

// A function's options in the older raw layout (UvoOptionFunction4::readLegacyRaw).
void readFunctionLegacyRaw(QDataStream &s, UvoFunction5 &function);

// A function stored in the oldest layout, the raw record "UvoFunctionData3"
// (version 3 and later): its text, its options and its derivative flags.
void readFunctionData3(QDataStream &s, UvoFunction5 &function);
