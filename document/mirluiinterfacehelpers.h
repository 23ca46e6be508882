#pragma once
// Small helpers the controller's source files share: recording undo steps,
// telling whether an edit changed its object, and reading the window.
#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

#include <initializer_list>

class UvoAnnotation;
class UvoGraphWidget;
class UvoUndoRec;
class UvoUndoStack;

namespace MirlUi {

// Adds the records to the stack as one group. A record the stack does not
// take (no stack, or an undo or redo under way) is deleted.
void recordStep(UvoUndoStack *stack, std::initializer_list<UvoUndoRec *> records);

// The bytes write(QDataStream &) puts into a document stream.
template <typename Write>
QByteArray streamedBytes(Write write)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_4_8);
    write(s);
    return bytes;
}

// The document record of a value: two values with equal bytes show the
// same thing, so an edit that leaves them equal changed nothing.
template <typename T>
QByteArray recordBytes(const T &value)
{
    return streamedBytes([&value](QDataStream &s) { s << value; });
}
QByteArray annotationBytes(const UvoAnnotation &annotation);

// The visible window of the page as its plane options hold it (texts read
// strictly, so an unreadable one reads as the failed-step value).
struct Window
{
    double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0;
};
Window readWindow(const UvoGraphWidget *page);

} // namespace MirlUi
