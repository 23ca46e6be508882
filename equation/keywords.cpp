/*
 * Keeps the keyword lists of the equation syntax in tables and finds or replaces their keys in
 * text. loadKeywordTables fills the engine's tables from the options, and each table must be
 * sorted after its last list is added, because lookups return the first key that fits and rely on
 * longer keys standing first. matchLength and match test only the start of the text they are
 * given, while replaceAll rewrites a whole text. The tables are kept between calls until the
 * options that fill them change or a reload is requested.
 */
#include "equation/uvoekeywords.h"

#include <QStringList>
#include <utility>

#include "equation/options/uvoeoptions.h"
#include "equation/uvoeengine.h"
#include "equation/uvoetoken.h"

namespace {

// A replacement text longer than this is not grown further by replaceAll, so
// that chains of self-containing replacements cannot exhaust memory.
constexpr int MaxReplacedLength = 1 << 20;

bool digitsOnly(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// A value made only of digits is a character code: "177" gives U+00B1, the plus-minus sign. Codes
// outside 1 to 65499, and numbers too large to read, stay as plain text.
QString convertValue(const QString &value)
{
    if (!digitsOnly(value))
        return value;
    bool ok = false;
    const qlonglong n = value.toLongLong(&ok);
    if (!ok || n < 1 || n > 65499)
        return value;
    return QString(QChar(char16_t(n)));
}

} // namespace

int UvoEKeywordTable::addEntry(const QString &key, const QString &value, int kind)
{
    const int slot = m_count;
    m_entries[slot].key = key;
    m_entries[slot].value = value;
    m_entries[slot].kind = kind;
    ++m_count;
    // The count stops at Capacity - 1, which keeps the next slot index inside the array.
    if (m_count >= Capacity)
        m_count = Capacity - 1;
    return slot;
}

int UvoEKeywordTable::setList(const QString &list, int kind, bool pairs, QChar separator)
{
    m_count = 0;
    return addList(list, kind, pairs, separator);
}

int UvoEKeywordTable::addList(const QString &list, int kind, bool pairs, QChar separator)
{
    // Splitting an empty list still yields one empty item, so a table can hold an empty key; the
    // lookups skip those, as every text starts with an empty string. In a pair list a last key
    // without a value is dropped.
    const QStringList items = list.split(separator);
    int last = m_count - 1;
    if (!pairs) {
        for (const QString &item : items)
            last = addEntry(item, QString(), kind);
        return last;
    }
    for (int k = 0; k + 1 < items.size(); k += 2)
        last = addEntry(items.at(k), convertValue(items.at(k + 1)), kind);
    return last;
}

// Orders the keys from long to short, so "sinh" is tried before "sin". Among equal lengths the
// entry added later comes first and therefore wins for a duplicate key. Sorting a second time
// would reverse that order.
void UvoEKeywordTable::sort()
{
    for (int i = 1; i < m_count; ++i)
        for (int j = 0; j < i; ++j)
            if (m_entries[i].key.size() >= m_entries[j].key.size())
                std::swap(m_entries[i], m_entries[j]);
}

int UvoEKeywordTable::matchLength(QStringView text) const
{
    for (int i = 0; i < m_count; ++i) {
        // The result is the index of the key's last character, so 0 is a match of one character
        // and -1 means none.
        const QString &key = m_entries[i].key;
        if (!key.isEmpty() && text.startsWith(key))
            return int(key.size()) - 1;
    }
    return -1;
}

bool UvoEKeywordTable::match(UvoEKeywordEntry &entry, QString &text) const
{
    for (int i = 0; i < m_count; ++i) {
        const QString &key = m_entries[i].key;
        if (!key.isEmpty() && text.startsWith(key)) {
            entry = m_entries[i];
            // On a match the text is cut down to the key itself; without one it stays as it was
            // and the entry is reset.
            text.truncate(key.size());
            return true;
        }
    }
    entry = UvoEKeywordEntry();
    return false;
}

void UvoEKeywordTable::replaceAll(QString &text) const
{
    for (int i = 0; i < m_count; ++i) {
        const UvoEKeywordEntry &e = m_entries[i];
        // The size is checked before each entry, so one replacement may pass the limit, and the
        // entries after it are then skipped.
        if (e.key.isEmpty() || text.size() > MaxReplacedLength)
            continue;
        QString value = e.value;
        // A key without a value is kept but split up: U+07AC goes before each character, so "ab"
        // no longer matches a later key "ab".
        if (value.isEmpty()) {
            value.reserve(e.key.size() * 2);
            for (QChar c : e.key) {
                value.append(QChar(0x07AC));
                value.append(c);
            }
        }
        text.replace(e.key, value);
    }
}

void UvoEKeywordTable::clear()
{
    for (UvoEKeywordEntry &e : m_entries)
        e = UvoEKeywordEntry();
    m_count = 0;
}

void UvoEEngine::loadKeywordTables(const UvoEOptions &o)
{
    // Tables filled from other options than these would give a stale parse,
    // so they are refilled whenever what fills them changed.
    if (tablesLoaded && !o.reloadKeywordTables && m_tableOptions.sameParseAs(o))
        return;
    tablesLoaded = true;
    m_tableOptions = o;
    const QChar comma(QLatin1Char(','));
    const bool plain = o.minimalParse;
    if (!plain) {
        macroTable.setList(o.MacroList, TK_RAW, true, QLatin1Char('%'));
        macroTable.sort();
        shorthandTable.setList(o.powerList, TK_RAW, true, comma);
        shorthandTable.sort();
        arrowTable.setList(QStringLiteral("-->"), TK_ARROWRIGHT, false, comma);
        arrowTable.addList(QStringLiteral("<--"), TK_ARROWLEFT, false, comma);
        arrowTable.addList(QStringLiteral("<->"), TK_ARROWBOTH, false, comma);
        arrowTable.sort();
        // setList empties the table, so it has to come before the addList calls.
        keywordTable.setList(o.relationList, TK_RELATION, true, comma);
        keywordTable.addList(o.symbolList, TK_SYMBOL, true, comma);
        keywordTable.addList(o.numberSetList, TK_NUMBERSET, true, comma);
        keywordTable.addList(o.scriptLetterList, TK_SCRIPTSYMBOL, true, comma);
        keywordTable.addList(o.degreeList, TK_LOGIC, true, comma);
        keywordTable.addList(o.logicKeywords(), TK_LOGIC, true, comma);
        wholeWordTable.setList(o.circledDigitList, TK_CIRCLED, true, comma);
        wholeWordTable.addList(o.checkMarkList, TK_CHECK, true, comma);
    } else {
        // A plain parse recognises the Greek list only.
        macroTable.clear();
        shorthandTable.clear();
        arrowTable.clear();
        // The Greek list is appended below, so the old entries must go first.
        keywordTable.clear();
        wholeWordTable.clear();
    }
    keywordTable.addList(o.greekList, TK_GREEK, true, comma);
    if (!plain) {
        keywordTable.addList(o.UnitsList, TK_UNIT, false, comma);
        keywordTable.addList(o.functionList, TK_FUNCTION, false, comma);
        keywordTable.addList(o.inverseFunctionList, TK_INVFUNCTION, false, comma);
        keywordTable.addList(QStringLiteral("sqrt,sr"), TK_SQRT, false, comma);
        keywordTable.addList(QStringLiteral("root"), TK_ROOT, false, comma);
        if (o.arcKeyword)
            keywordTable.addList(QStringLiteral("arc"), TK_ARC, false, comma);
        if (o.divKeyword)
            keywordTable.addList(QStringLiteral("div"), TK_LONGDIV, false, comma);
        keywordTable.addList(o.bigOperatorList, TK_BIGOP, false, comma);
        keywordTable.addList(o.modifierList, TK_MODIFIER, false, comma);
        if (o.plusMinusShorthand)
            keywordTable.addList(QStringLiteral("+-,177"), TK_RAW, true, comma);
        keywordTable.addList(QStringLiteral("|[,[|"), TK_OPEN, false, comma);
        keywordTable.addList(QStringLiteral("]|,|]"), TK_CLOSE, false, comma);
        keywordTable.addList(QStringLiteral("!!"), TK_HARDSPACE, false, comma);
        keywordTable.addList(QStringLiteral(" :, :"), TK_SPACEDCOLON, true, comma);
    }
    keywordTable.sort();
    wholeWordTable.sort();
}
