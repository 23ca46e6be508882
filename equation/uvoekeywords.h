#pragma once
// Keyword tables of the equation engine: longest-prefix lookup of keys such
// as "sin", "pi" or "xx", each with the token kind to create and, for some,
// a replacement value.
#include <QString>
#include <QStringView>

struct UvoEKeywordEntry
{
    QString key;    // what the user types
    QString value;  // when not empty: shown in place of the key
    int kind = 0;   // token kind
};

class UvoEKeywordTable
{
public:
    static constexpr int Capacity = 200;

    // Empties the table, then addList().
    int setList(const QString &list, int kind, bool pairs, QChar separator);
    // Adds the items of a separated list (alternating key and value with
    // pairs; a value of digits only that reads as 1..65499 becomes that one
    // character). At most Capacity - 1 entries are ever in use: later ones
    // are written into the last slot, which no lookup reads. Returns the
    // index of the last entry written.
    int addList(const QString &list, int kind, bool pairs, QChar separator);
    // Longest key first; among keys of one length the one added later first.
    void sort();
    // Index of the last character of the first key (in table order) that is
    // a non-empty prefix of text; -1 when none is.
    int matchLength(QStringView text) const;
    // The same search; on a match copies the entry and cuts text down to the
    // key. Without a match gives an empty entry and leaves text alone.
    bool match(UvoEKeywordEntry &entry, QString &text) const;
    // Replaces every occurrence of every key by its value, or by the key with
    // U+07AC before each of its characters when it has none.
    void replaceAll(QString &text) const;
    void clear();

    int count() const { return m_count; }
    int capacity() const { return Capacity; }
    const UvoEKeywordEntry &entry(int i) const { return m_entries[i < 0 || i >= Capacity ? 0 : i]; }

private:
    int addEntry(const QString &key, const QString &value, int kind);

    UvoEKeywordEntry m_entries[Capacity];
    int m_count = 0;
};
