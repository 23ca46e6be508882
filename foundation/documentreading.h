#pragma once
// The reading of one document, as the records read see it: what they pass
// over.
//
// A record of a version this program does not read is skipped, or its
// object keeps its defaults; each such record is noted with its kind and
// the page it belongs to, so that the user can be told what was not read.
#include <QList>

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

private:
    friend void noteUnreadRecord(UvoRecordKind kind);
    friend class UvoUnreadAs;

    UvoDocumentReading *m_outer = nullptr;
    QList<UvoUnreadPart> m_parts;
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
