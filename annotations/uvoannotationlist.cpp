/*
 * Keeps a page's annotations in lists that own them: deletion, replacement and loading move
 * pointers between lists instead of freeing the objects, so undo records can still refer to them.
 * Deleted annotations go to the removed list with their old index, while those displaced by a copy
 * or a load are parked in m_retired until the destructor. Loading checks the record's header and
 * count before it displaces anything, for the stream operator and for the two raw formats that
 * share readRawList(). Editing works on a copy and writes it back only on acceptance.
 */
#include "annotations/uvoannotationlist.h"

#include "annotations/annotationrecords.h"
#include "document/base/optionrecordhelpers.h"
#include "annotations/uvoannotation3properties.h"
#include "document/base/uvoundorecords.h"
#include "document/base/uvoundostack.h"
#include "foundation/documentreading.h"
#include "foundation/recordstream.h"

#include <QDataStream>
#include <QRect>

namespace {
const QString Tag = QStringLiteral("UvoAnnotationList");
using AnnotationDelete = UvoUndoDelete<UvoAnnotation, UvoAnnotationList>;
} // namespace

UvoAnnotationList::UvoAnnotationList() = default;

// Retired annotations are no longer in items or removed, so they need a delete of their own here.
UvoAnnotationList::~UvoAnnotationList()
{
    deleteAll();
    qDeleteAll(m_retired);
}

void UvoAnnotationList::retireItems()
{
    m_retired += items;
    items.clear();
}

int UvoAnnotationList::append(UvoAnnotation *annotation)
{
    // The mark depends on the attached state the annotation arrives with, so it must be worked out
    // before setAttached(true) overwrites that state.
    annotation->showAnchorMark = annotation->hasAnchorObject && annotation->attached;
    annotation->setAttached(true);
    return UvoObjectVector<UvoAnnotation>::append(annotation);
}

bool UvoAnnotationList::deleteSelected(UvoUndoStack *undo)
{
    bool deleted = false;
    int i = 0;
    while (i < items.size()) {
        UvoAnnotation *annotation = items.at(i);
        if (!annotation->selected) {
            ++i;
            continue;
        }
        // The record is made while the annotation still has its place in the list, so this must
        // stay ahead of takeOutAt().
        if (undo && undo->recording)
            undo->add(new AnnotationDelete(this, annotation));
        // The index does not advance here, because the next annotation slides into the freed
        // place. With A, B, C and the last two selected, B goes at index 1, then C at index 1
        // again.
        takeOutAt(i);
        deleted = true;
    }
    return deleted;
}

void UvoAnnotationList::copyFrom(const UvoAnnotationList &other)
{
    // Copying a list onto itself would first retire its own items and then find nothing left to
    // copy.
    if (&other == this)
        return;
    retireItems();
    m_retired += removed;
    removed.clear();
    removedIndex.clear();
    for (const UvoAnnotation *a : other.items)
        items.append(new UvoAnnotation(*a));
    for (const UvoAnnotation *a : other.removed) {
        auto *copy = new UvoAnnotation(*a);
        removed.append(copy);
        // The index table is keyed by pointer, so each entry is entered again under the new copy.
        // An annotation without an entry in other gets none here either.
        if (other.removedIndex.contains(const_cast<UvoAnnotation *>(a)))
            removedIndex.insert(copy, other.removedIndex.value(const_cast<UvoAnnotation *>(a)));
    }
}

int UvoAnnotationList::hitTest(const UvoPointerPosition &position)
{
    for (int i = int(items.size()) - 1; i >= 0; --i) {
        if (items.at(i)->hitTest(position.pagePos.x(), position.pagePos.y()))
            return i;
    }
    return -1;
}

void UvoAnnotationList::draw(QPainter *painter, double zoom)
{
    for (UvoAnnotation *annotation : std::as_const(items))
        annotation->draw(painter, zoom);
}

void UvoAnnotationList::moveAnnotation(int index, const UvoPointerPosition &pressed,
                                       const UvoPointerPosition &current, double)
{
    if (index < 0 || index >= items.size())
        return;
    items.at(index)->moveBy(UvoPoint(double(current.pagePos.x() - pressed.pagePos.x()),
                                     double(current.pagePos.y() - pressed.pagePos.y())));
}

// The -1 that hitTest() returns for a miss can be passed in and changes nothing.
void UvoAnnotationList::setSelected(int index, bool on)
{
    if (index >= 0 && index < items.size())
        items.at(index)->selected = on;
}

void UvoAnnotationList::deselectAll()
{
    for (UvoAnnotation *annotation : std::as_const(items))
        annotation->selected = false;
}

void UvoAnnotationList::selectAll()
{
    // A live label hidden while its point is not shown is not on the page
    // for the teacher to see: Select All, and so Delete after it, leave it.
    for (UvoAnnotation *annotation : std::as_const(items))
        annotation->selected = !annotation->hidden;
}

void UvoAnnotationList::selectInRect(const QRect &rect)
{
    for (UvoAnnotation *annotation : std::as_const(items))
        annotation->selectIfInside(rect);
}

// ---------------------------------------------------------------- records

QDataStream &operator<<(QDataStream &s, const UvoAnnotationList &list)
{
    writeRecordStart(s, Tag, qint8(UvoAnnotationList::RecordVersion));
    s << qint32(list.items.size());
    for (const UvoAnnotation *annotation : list.items)
        annotation->write(s);
    writeRecordEnd(s, Tag);
    return s;
}

QDataStream &operator>>(QDataStream &s, UvoAnnotationList &list)
{
    const UvoUnreadAs owner(UvoRecordKind::Annotation);
    qint8 version = 0;
    if (!readRecordStart(s, Tag, version))
        return s;
    if (version < 2) {
        noteUnreadRecord(UvoRecordKind::Annotation);
        return s;
    }
    qint32 count = 0;
    s >> count;
    // The smallest annotation record is far longer than 16 bytes.
    if (!countFits(s, count, 16))
        return s;
    // Only now are the old annotations displaced, so a rejected header, version or count leaves
    // the list as it was.
    list.retireItems();
    for (qint32 i = 0; i < count; ++i) {
        auto *annotation = new UvoAnnotation;
        // The readers are tried in this order, and the first to accept the data ends the search.
        if (annotation->read(s) || annotation->readLegacy(s) || annotation->readFromTipInfo(s)) {
            list.items.append(annotation);
        } else {
            // Annotations read before the failure stay in the list: if the third of five fails,
            // two remain.
            delete annotation;
            return s;
        }
    }
    readRecordTag(s);
    return s;
}

namespace {

// The caller supplies the tag and the function that reads one annotation; the framing is common to
// both raw formats. A false result after the count check can still leave a partly filled list,
// with the former items in retired.
template <typename Reader>
bool readRawList(QDataStream &s, UvoAnnotationList &list, const QString &tag,
                 QVector<UvoAnnotation *> &retired, Reader read)
{
    qint16 version = 0;
    if (!readLegacyRecordStart(s, tag, version))
        return false;
    qint32 count = 0;
    readRawInt32(s, count);
    if (!countFits(s, count, 16))
        return false;
    retired += list.items;
    list.items.clear();
    for (qint32 i = 0; i < count; ++i) {
        auto *annotation = new UvoAnnotation;
        if (!read(annotation)) {
            delete annotation;
            return false;
        }
        list.items.append(annotation);
    }
    return readLegacyRecordEnd(s, tag);
}

} // namespace

bool UvoAnnotationList::readLegacy(QDataStream &s)
{
    return readRawList(s, *this, Tag, m_retired,
                       [&s](UvoAnnotation *a) { return a->readLegacy(s); });
}

bool UvoAnnotationList::readLegacyGAnnotationList(QDataStream &s)
{
    return readRawList(s, *this, QStringLiteral("UvoGAnnotationList"), m_retired,
                       [&s](UvoAnnotation *a) { return a->readFromGAnnotation(s); });
}

bool UvoAnnotationList::edit(int index, UvoOptionsAnnotation *defaults)
{
    if (index < 0 || index >= items.size() || !items.at(index))
        return false;
    UvoAnnotation copy(*items.at(index));
    UvoAnnotation3Properties dialog(&copy, nullptr);
    dialog.loadDefaultFont(QStringLiteral("Default Annotation Font"));
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Assigning into the existing object keeps its address, so pointers held elsewhere, such as in
    // undo records, still refer to the edited annotation.
    if (accepted)
        *items[index] = copy;
    if (dialog.defaultsSaved && defaults)
        *defaults = copy.options;
    return accepted;
}
