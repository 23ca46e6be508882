#pragma once
// The reading of one document, as the records read see it: what they pass
// over, and the saved defaults that new pages share.
//
// A record of a version this program does not read is skipped, or its
// object keeps its defaults; each such record is noted with its kind and
// the page it belongs to, so that the user can be told what was not read.
//
// A new page builds its options from dozens of settings groups, and every
// QSettings opened looks at the settings file again. While a document is
// read, a record built from the settings is built once and copied after
// that; the next document read reads the settings afresh, so a change of
// the defaults between two loads is seen by the second.
#include <QHash>
#include <QList>
#include <QString>

#include <memory>

// The parts a user knows, named by the records that hold them.
enum class UvoRecordKind : quint8 {
    Pages,         // the collection's list of pages
    Page,          // a whole page
    GraphOptions,  // a page's options record
    Axes,          // the plane options
    Style,         // a default style of new functions, tangents, integrals, points or tables
    Function,
    Tangent,
    Integral,
    MarkedPoint,
    Table,
    Annotation,
};

struct UvoUnreadPart
{
    UvoRecordKind kind;
    int page;  // 1 for the first page; 0 outside the pages
    bool operator==(const UvoUnreadPart &other) const = default;
};

// Notes one record passed over; nothing happens when no document is being
// read (records of undo steps and copies are not a document).
void noteUnreadRecord(UvoRecordKind kind);

// One document being read, while it lives; the document reader makes one.
// An inner one stands for the outer one until it ends.
class UvoDocumentReading
{
public:
    UvoDocumentReading();
    ~UvoDocumentReading();
    UvoDocumentReading(const UvoDocumentReading &) = delete;
    UvoDocumentReading &operator=(const UvoDocumentReading &) = delete;

    // The page (from 1) that the records read from now on belong to.
    void setPage(int page) { m_page = page; }
    // What was noted, in reading order, each part once.
    const QList<UvoUnreadPart> &unreadParts() const { return m_parts; }

    // The record kept under `key` in the read going on; null when no
    // document is being read or nothing was kept yet.
    template <typename T>
    static const T *keptDefaults(const QString &key)
    {
        return static_cast<const T *>(findDefaults(key));
    }
    // Keeps the record for the rest of the read; nothing happens when no
    // document is being read. A key names the record and how it was built.
    template <typename T>
    static void keepDefaults(const QString &key, std::shared_ptr<const T> record)
    {
        storeDefaults(key, std::move(record));
    }
    // True while a document is being read.
    static bool active();
    // Gives a new record its defaults with build(record), or, while a
    // document is read and the record was built so before, the copy kept
    // then. T's assignment must copy every field that build sets.
    template <typename T, typename Build>
    static void buildDefaults(const QString &key, T &record, Build build)
    {
        if (const T *saved = keptDefaults<T>(key)) {
            record = *saved;
            return;
        }
        build(record);
        if (active())
            keepDefaults<T>(key, std::make_shared<const T>(record));
    }

private:
    friend void noteUnreadRecord(UvoRecordKind kind);
    friend class UvoUnreadAs;
    static const void *findDefaults(const QString &key);
    static void storeDefaults(const QString &key, std::shared_ptr<const void> record);

    UvoDocumentReading *m_outer = nullptr;
    QList<UvoUnreadPart> m_parts;
    QHash<QString, std::shared_ptr<const void>> m_defaults;
    int m_page = 0;
    int m_ownerDepth = 0;
    UvoRecordKind m_owner = UvoRecordKind::Page;
};

// While it lives, every record noted counts as a part of this kind: a
// function's style record that cannot be read loses the function, a marked
// point's style loses the point. An outer owner wins over an inner one.
class UvoUnreadAs
{
public:
    explicit UvoUnreadAs(UvoRecordKind owner);
    ~UvoUnreadAs();
    UvoUnreadAs(const UvoUnreadAs &) = delete;
    UvoUnreadAs &operator=(const UvoUnreadAs &) = delete;

private:
    UvoDocumentReading *m_reading;
};
