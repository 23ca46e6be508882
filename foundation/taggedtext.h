#pragma once
#include <QString>

// Small records held as one text of "key:value" items separated by ';'.
// The item with the key "*PST*" names the kind of record the text holds.

// The value of the key (case-sensitive); empty when the key is absent or
// its item has no ':'.
QString taggedValue(const QString &text, const QString &key);
// Sets the value of the key's first item, or appends "key:value". Empty
// items of the text are dropped.
void setTaggedValue(QString &text, const QString &key, const QString &value);
// setTaggedValue with formatNumber(value).
void setTaggedNumber(QString &text, const QString &key, double value);
// The value of "*PST*".
QString recordTag(const QString &text);
void setRecordTag(QString &text, const QString &kind);
