#pragma once
// The annotations of one graph page, in drawing order (the last is drawn
// on top and found first), with the annotations that deletion removed kept
// for undo. Owns both; hit tests, drags, selects, deletes with undo records
// and reads and writes the list record of the page.
#include <QVector>

#include "annotations/uvoannotation.h"
#include "document/base/uvoobjectvector.h"
#include "document/base/uvopointerposition.h"

class QDataStream;
class QPainter;
class QRect;
class UvoUndoStack;

class UvoAnnotationList : public UvoObjectVector<UvoAnnotation>
{
public:
    UvoAnnotationList();
    ~UvoAnnotationList() override;

    // Shows the anchor mark of an anchored annotation, attaches it and
    // appends it; returns its index.
    int append(UvoAnnotation *annotation) override;
    // Takes every selected annotation out (into removed), one undo record
    // each into the open group of undo; true when something was deleted.
    bool deleteSelected(UvoUndoStack *undo);
    // Deep copies of other's live and removed annotations replace this
    // list's (the annotations it held stay owned until it is destroyed).
    void copyFrom(const UvoAnnotationList &other);
    // The topmost annotation under the page position, -1 when none.
    int hitTest(const UvoPointerPosition &position);
    void draw(QPainter *painter, double zoom);
    // Drags the annotation by current - pressed (page positions).
    void moveAnnotation(int index, const UvoPointerPosition &pressed,
                        const UvoPointerPosition &current, double zoom);
    void setSelected(int index, bool on);
    void deselectAll();
    void selectAll();
    // Annotations whose box lies inside rect become selected, the others not.
    void selectInRect(const QRect &rect);
    // Runs the properties dialog on a copy of the annotation at index: OK
    // puts the copy in its place; when "Set As Default" was pressed (OK or
    // not) defaults takes the copy's options. True when accepted; an index
    // outside the list does nothing and gives false.
    bool edit(int index, UvoOptionsAnnotation *defaults);

    // The raw lists of older documents; true when the closing tag matched.
    bool readLegacy(QDataStream &stream);
    bool readLegacyGAnnotationList(QDataStream &stream);

    // Empties the live annotations, keeping them owned until the list is
    // destroyed (undo records may still name them).
    void retireItems();

    static constexpr int RecordVersion = 2;

private:
    QVector<UvoAnnotation *> m_retired;
};

// The record "UvoAnnotationList" version 2 (live annotations only).
QDataStream &operator<<(QDataStream &stream, const UvoAnnotationList &list);
// A wrong tag or a version below 2 leaves the list as it was; reading
// stops at the first annotation that no reader accepts.
QDataStream &operator>>(QDataStream &stream, UvoAnnotationList &list);
