#pragma once
// What a document must never hold: a number text that is not a number.
// Documents keep their texts as QDataStream strings (UTF-16, big-endian),
// so a "nan" or "inf" written into any text shows in the bytes; the same
// words do not occur in the texts a page writes of itself.
#include <QByteArray>
#include <QString>
#include <QStringList>

// The words of failed numbers found in the document's bytes ("nan",
// "inf", in any case), or an empty list.
inline QStringList failedNumberTexts(const QByteArray &document)
{
    QStringList found;
    for (const char *word : {"nan", "inf"}) {
        const QString w = QString::fromLatin1(word);
        for (qsizetype i = 0; i + 6 <= document.size(); i += 1) {
            bool match = true;
            for (int k = 0; k < 3 && match; ++k)
                match = document.at(i + 2 * k) == 0
                        && QChar::fromLatin1(document.at(i + 2 * k + 1)).toLower() == w.at(k);
            if (match) {
                found << w;
                break;
            }
        }
    }
    return found;
}
