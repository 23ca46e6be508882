// The page and collection records of documents: the current tagged
// records, the two older single-page layouts and the XML read form.
#include <QDataStream>
#include <QIODevice>

#include "annotations/uvoannotationlist.h"
#include "document/uvographiccollection.h"
#include "document/uvographwidget.h"
#include "foundation/documentreading.h"
#include "foundation/programstate.h"
#include "foundation/recordstream.h"
#include "foundation/xmlbinding.h"
#include "function/functionrecord.h"
#include "function/uvoconstantset.h"
#include "overlays/uvoderivativelist.h"
#include "overlays/uvointegrallist.h"
#include "overlays/uvomarkedpoint.h"
#include "overlays/uvotableofvalueslist.h"

namespace {

const QString PageTag = QStringLiteral("UvoGraphWidget");
const QString CollectionTag = QStringLiteral("UvoGraphCollection");
constexpr qint8 PageVersion = 5;
constexpr qint8 CollectionVersion = 1;

// Smallest number of bytes one function record, one page record and one
// raw function take: a count read from a file is never believed beyond
// what the bytes left could hold.
constexpr qint64 MinFunctionBytes = 16;
constexpr qint64 MinPageBytes = 40;
constexpr qint64 MinRawFunctionBytes = 8;

qint64 bytesLeft(QDataStream &s)
{
    QIODevice *device = s.device();
    if (!device)
        return 0;
    if (device->isSequential())
        return device->bytesAvailable();
    return qMax<qint64>(0, device->size() - device->pos());
}

// True when `count` items of at least `minBytes` each can follow.
bool countFits(QDataStream &s, qint64 count, qint64 minBytes)
{
    if (count < 0 || s.status() != QDataStream::Ok)
        return false;
    return count <= bytesLeft(s) / minBytes;
}

// A function as read from a document, attached to the page.
void appendFunction(UvoGraphWidget &page, UvoFunction5 &function)
{
    function.plane = &page.plane;
    function.options.constants = page.constants;
    page.functions.append(function);
}

// After any page read: the plane follows the options, everything is due
// for recalculation.
void finishPage(UvoGraphWidget &page)
{
    page.plane.setOptions(&page.options.planeOptions);
    page.SetAllChange(true);
}

bool rewind(QDataStream &s)
{
    QIODevice *device = s.device();
    if (!device || device->isSequential() || !device->seek(0))
        return false;
    s.resetStatus();
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
// Page record

int UvoGraphWidget::storedFunctionCount() const
{
    int n = int(functions.size());
    // The boundary half-planes are the last ones; they are never saved.
    while (n > 0 && functions[n - 1].automaticBoundary)
        --n;
    return n;
}

QDataStream &operator<<(QDataStream &s, const UvoGraphWidget &page)
{
    writeRecordStart(s, PageTag, PageVersion);
    s << page.showAllDerivatives;
    const int n = page.storedFunctionCount();
    s << qint32(n);
    for (int i = 0; i < n; ++i)
        s << page.functions[i];
    s << page.options;
    s << *page.tangents << *page.integrals << *page.markedPoints << *page.tables;
    if (page.annotations)
        s << *page.annotations;
    s << page.windowGeometry << page.pageRect;
    if (page.ownsConstants && page.constants)
        page.constants->write(s);
    writeRecordEnd(s, PageTag);
    return s;
}

QDataStream &operator>>(QDataStream &s, UvoGraphWidget &page)
{
    qint8 version = 0;
    const bool tagged = readRecordStart(s, PageTag, version);
    if (!tagged && s.status() == QDataStream::Ok)
        s.setStatus(QDataStream::ReadCorruptData);  // not a page: nothing after it can be trusted
    if (tagged) {
        if (quint8(version) >= PageVersion) {
            s >> page.showAllDerivatives;
            qint32 n = 0;
            s >> n;
            page.functions.clear();
            if (!countFits(s, n, MinFunctionBytes)) {
                if (s.status() == QDataStream::Ok)
                    s.setStatus(QDataStream::ReadCorruptData);
            } else {
                for (qint32 i = 0; i < n && s.status() == QDataStream::Ok; ++i) {
                    UvoFunction5 scratch;
                    s >> scratch;
                    if (s.status() == QDataStream::Ok)
                        appendFunction(page, scratch);
                }
            }
            s >> page.options;
            s >> *page.tangents >> *page.integrals >> *page.markedPoints >> *page.tables;
            if (page.annotations)
                s >> *page.annotations;
            QRect geometry, rect;
            s >> geometry >> rect;
            if (s.status() == QDataStream::Ok) {
                page.windowGeometry = geometry;
                page.pageRect = rect;
            }
            if (page.ownsConstants && page.constants && s.status() == QDataStream::Ok) {
                page.constants->read(s);
                page.constants->readVersion4(s);
                page.constants->readVersion3(s);
            }
            readRecordTag(s);
        } else {
            // A page of a layout this program does not read: pass over it
            // so that what follows is read from the right place.
            noteUnreadRecord(UvoRecordKind::Page);
            QIODevice *device = s.device();
            const qint64 afterVersion = device ? device->pos() : -1;
            if (!skipToRecordEnd(s, PageTag) && device && afterVersion >= 0)
                device->seek(afterVersion);
        }
    }
    finishPage(page);
    return s;
}

bool UvoGraphWidget::readFuncGraph4(QDataStream &s)
{
    QString tag;
    readLegacyString(s, tag);
    qint16 version = 0;
    readRawInt16(s, version);
    if (tag != QLatin1String("UvoFuncGraph4") || version < 4 || s.status() != QDataStream::Ok)
        return false;
    readRawBool(s, showAllDerivatives);
    qint32 n = 0;
    readRawInt32(s, n);
    functions.clear();
    if (!countFits(s, n, MinRawFunctionBytes))
        return false;
    for (qint32 i = 0; i < n && s.status() == QDataStream::Ok; ++i) {
        UvoFunction5 scratch;
        readFunctionLegacyRaw(s, scratch);
        appendFunction(*this, scratch);
    }
    options.readLegacy(s);
    tangents->readLegacy(s);
    integrals->readLegacy(s);
    markedPoints->readLegacy(s);
    tables->readLegacy(s);
    QString closing;
    readLegacyString(s, closing);
    if (annotations)
        annotations->readLegacy(s);
    finishPage(*this);
    return s.status() == QDataStream::Ok;
}

bool UvoGraphWidget::readGraphData3(QDataStream &s)
{
    QString tag;
    readLegacyString(s, tag);
    qint16 version = 0;
    readRawInt16(s, version);
    if (tag != QLatin1String("UvoGraphData3") || version < 4 || s.status() != QDataStream::Ok)
        return false;
    readRawBool(s, showAllDerivatives);
    options.readGraph3(s, &annotationDefaults);
    functions.clear();
    for (int i = 0; i < 10 && s.status() == QDataStream::Ok; ++i) {
        UvoFunction5 scratch;
        readFunctionData3(s, scratch);
        // The layout always holds ten slots; unused ones have no text.
        if (!scratch.options.equationText.isEmpty())
            appendFunction(*this, scratch);
    }
    tangents->readOldest(s);
    integrals->readOldest(s);
    QString closing;
    readLegacyString(s, closing);
    if (annotations)
        annotations->readLegacyGAnnotationList(s);
    finishPage(*this);
    return s.status() == QDataStream::Ok;
}

void UvoGraphWidget::readXml(UvoXmlReader &reader)
{
    const QList<UvoXmlBinding> bindings{
        {QStringLiteral("ShowAllDeriv"), UvoXmlBinding::Bool, &showAllDerivatives}};
    for (int guard = 0; guard < 100000; ++guard) {
        if (reader.readElement(PageTag, bindings) == QLatin1String("Finished"))
            break;
    }
    finishPage(*this);
}

// ---------------------------------------------------------------------------
// Collection record

UvoGraphWidget *UvoGraphCollection::newDocumentPage() const
{
    return new UvoGraphWidget(nullptr, true, true, viewZoom, nullptr);
}

QDataStream &operator<<(QDataStream &s, const UvoGraphCollection &collection)
{
    writeRecordStart(s, CollectionTag, CollectionVersion);
    QVector<const UvoGraphWidget *> graphs;
    for (const UvoGraphicBase *page : collection.pages) {
        if (auto *graph = qobject_cast<const UvoGraphWidget *>(page))
            graphs.append(graph);
    }
    s << qint32(graphs.size());
    for (const UvoGraphWidget *graph : std::as_const(graphs))
        s << *graph;
    const UvoGraphicBase *current = collection.currentGraphic();
    s << qint32(current ? graphs.indexOf(qobject_cast<const UvoGraphWidget *>(current)) : -1);
    writeRecordEnd(s, CollectionTag);
    return s;
}

namespace {

// The collection record, or one page of an older layout; what it passes
// over is noted in `reading`, page by page.
QDataStream &readCollection(QDataStream &s, UvoGraphCollection &collection, UvoDocumentReading &reading)
{
    qint8 version = 0;
    if (readRecordStart(s, CollectionTag, version)) {
        documentFileVersion = 5;
        documentTaggedForm = true;
        if (version == 0) {
            noteUnreadRecord(UvoRecordKind::Pages);  // a layout without pages to read
            return s;
        }
        qint32 count = 0;
        s >> count;
        collection.pages.clear();
        collection.selected = -1;
        if (!countFits(s, count, MinPageBytes)) {
            if (s.status() == QDataStream::Ok)
                s.setStatus(QDataStream::ReadCorruptData);
            return s;
        }
        for (qint32 i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
            UvoGraphWidget *page = collection.newDocumentPage();
            reading.setPage(i + 1);
            s >> *page;
            if (s.status() != QDataStream::Ok) {
                delete page;  // a damaged page is not kept half read
                break;
            }
            collection.addGraphic(page);
        }
        qint32 selected = -1;
        s >> selected;
        readRecordTag(s);
        collection.selected = -1;
        // A stored index outside the pages (or a damaged stream) shows the
        // first page: a document that has pages always shows one.
        if (s.status() != QDataStream::Ok || selected < 0 || selected >= collection.pages.size())
            selected = 0;
        collection.changeSelection(collection.pages.isEmpty() ? nullptr : collection.pages[selected]);
        return s;
    }

    // No collection record: one page of an older layout, found by its tag.
    // Bytes that hold none of the layouts are not a document at all.
    const auto notADocument = [&s]() -> QDataStream & {
        if (s.status() == QDataStream::Ok)
            s.setStatus(QDataStream::ReadCorruptData);
        return s;
    };
    if (!rewind(s))
        return notADocument();
    UvoGraphWidget *page = collection.newDocumentPage();
    reading.setPage(1);
    bool read = false;
    if (seekToRecordTag(s, QStringLiteral("UvoFuncGraph4"), false)) {
        collection.pages.clear();
        collection.selected = -1;
        documentFileVersion = 4;
        documentTaggedForm = false;
        read = page->readFuncGraph4(s);
    }
    if (!read) {
        if (!rewind(s)) {
            delete page;
            return notADocument();
        }
        if (seekToRecordTag(s, QStringLiteral("UvoGraphData3"), false)) {
            documentFileVersion = 3;
            documentTaggedForm = false;
            collection.pages.clear();
            collection.selected = -1;
            read = page->readGraphData3(s);
        }
    }
    if (!read) {
        delete page;
        return notADocument();
    }
    collection.addGraphic(page);
    collection.selected = 0;
    collection.changeSelection(collection.currentGraphic());
    return s;
}

} // namespace

QDataStream &operator>>(QDataStream &s, UvoGraphCollection &collection)
{
    UvoDocumentReading reading;
    readCollection(s, collection, reading);
    collection.unreadParts = reading.unreadParts();
    return s;
}

void UvoGraphCollection::readXml(UvoXmlReader &reader)
{
    const QList<UvoXmlBinding> bindings{
        {QStringLiteral("selected"), UvoXmlBinding::Int, &xmlSelected},
        {PageTag, UvoXmlBinding::Child, nullptr}};
    for (int guard = 0; guard < 100000; ++guard) {
        const QString result = reader.readElement(CollectionTag, bindings);
        if (result == QLatin1String("Finished"))
            break;
        if (result == PageTag) {
            UvoGraphWidget *page = newDocumentPage();
            page->readXml(reader);
            addGraphic(page);
        }
    }
    // As in the binary form: an index outside the pages shows the first.
    setSelection(xmlSelected >= 0 && xmlSelected < count() ? xmlSelected : 0);
}
