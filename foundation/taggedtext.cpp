/*
 * Looks up and replaces values in a text of "key:value" items by splitting it at the separators
 * and joining it again. Nothing is escaped, so keys and values must contain neither ';' nor ':'.
 */
#include "foundation/taggedtext.h"

#include "foundation/numbertext.h"

#include <QStringList>

namespace {
const QString kKindKey = QStringLiteral("*PST*");
}

QString taggedValue(const QString &text, const QString &key)
{
    const QStringList items = text.split(QLatin1Char(';'));
    for (const QString &item : items) {
        const QStringList parts = item.split(QLatin1Char(':'));
        // The first item with the key decides, even if it has no value. Only the second part is
        // returned: "k:1:2" gives "1".
        if (parts.first() == key)
            return parts.size() > 1 ? parts.at(1) : QString();
    }
    return QString();
}

void setTaggedValue(QString &text, const QString &key, const QString &value)
{
    QStringList items = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    bool found = false;
    for (QString &item : items) {
        QStringList parts = item.split(QLatin1Char(':'));
        if (parts.first() != key)
            continue;
        // Further parts survive: setting 9 in "k:1:2" gives "k:9:2".
        if (parts.size() > 1)
            parts[1] = value;
        else
            parts.append(value);
        item = parts.join(QLatin1Char(':'));
        found = true;
        break;
    }
    if (!found)
        items.append(key + QLatin1Char(':') + value);
    // An empty text becomes just "key:value", without a leading separator.
    text = items.join(QLatin1Char(';'));
}

void setTaggedNumber(QString &text, const QString &key, double value)
{
    setTaggedValue(text, key, formatNumber(value, 6));
}

QString recordTag(const QString &text)
{
    if (text.isEmpty())
        return QString();
    return taggedValue(text, kKindKey);
}

void setRecordTag(QString &text, const QString &kind)
{
    setTaggedValue(text, kKindKey, kind);
}
