#pragma once
// Helpers shared by the document record tests: pages owned by the test (as
// the main window owns them), writing a collection and reading it back.
#include <QBuffer>
#include <QDataStream>

#include "document/uvographiccollection.h"
#include "document/uvographwidget.h"
#include "foundation/recordstream.h"
#include "function/uvofunction5.h"

// A collection whose pages are deleted with it.
struct OwnedCollection
{
    UvoGraphCollection collection;
    ~OwnedCollection() { qDeleteAll(collection.pages); }
    UvoGraphWidget *page(int i) const { return qobject_cast<UvoGraphWidget *>(collection.pages.value(i)); }
    UvoGraphWidget *addPage()
    {
        auto *p = collection.newDocumentPage();
        collection.addGraphic(p);
        return p;
    }
};

inline UvoFunction5 functionWithText(const QString &text, bool boundary = false)
{
    UvoFunction5 f;
    f.options.equationText = text;
    f.automaticBoundary = boundary;
    return f;
}

inline QByteArray writeCollection(const UvoGraphCollection &c)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    prepareRecordStream(out);
    out << c;
    return bytes;
}

// Reads bytes as a collection (seekable, as documents are).
inline QDataStream::Status readCollection(const QByteArray &bytes, UvoGraphCollection &c)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    prepareRecordStream(in);
    in >> c;
    return in.status();
}
