#pragma once
// Decimal places of the point-of-interest labels, one field per group of
// kinds; part of each graph's options.
#include <QString>

class QDataStream;

class UvoOptionPOI
{
public:
    
    // 8, 6, 4, 4, 4, 6, 4, 3, 3, 4, 4, 4 in field order.
    void setDefaults();
    // The twelve keys of the group, each limited to 0..10 (a missing key
    // keeps the default).
    void readSettings(const QString &group);
    void writeSettings(const QString &group) const;
    // Raw layouts of documents of file versions 4 and 3; true when the
    // closing tag matched.
    bool readLegacy(QDataStream &s);
    bool readOldest(QDataStream &s);
    // Limits every field to 0..10 (documents may hold anything).
    void keepInBounds();

    bool operator==(const UvoOptionPOI &other) const = default;

    // Field order is the order of every settings pass and record.
    int DPyInt = 8;
    int DPxInt = 6;
    int DPHInflect = 4;
    int DPLocalMax = 4;
    int DPLocalMin = 4;
    int DPInterSect = 6;
    int DPVInflect = 4;
    int DPPInflect = 3;
    int DPPolarTurn = 3;
    int DPPointDiscont = 4;
    int DPHAsym = 4;
    int DPVAsym = 4;

    static constexpr int fieldCount = 12;
    // The settings key of field i (0..11).
    static QString key(int i);
    int &field(int i);
    int field(int i) const;
};

// Record "UvoOptionPOI" version 2: the twelve fields as qint32.
QDataStream &operator<<(QDataStream &s, const UvoOptionPOI &o);
// Version 2 and later (read as version 2); another tag, an older version or
// a stream that runs short leaves the record as it was. Values are limited
// to 0..10.
QDataStream &operator>>(QDataStream &s, UvoOptionPOI &o);
