// Arbitrary bytes to the annotation readers (current list record, raw
// lists of the older generations, the older tips) and, as text, to the
// annotation document's HTML parser with detection on; whatever is read is
// drawn. Nothing may crash, hang, allocate without bound or open a file.
#include "annotations/uvoannotationlist.h"
#include "foundation/programstate.h"

#include <QApplication>
#include <QByteArray>
#include <QDataStream>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 200000)
        return 0;
    const int mode = data[0] % 6;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    QImage image(300, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    UvoAnnotationList list;
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_4_8);
    switch (mode) {
    case 0:
        documentFileVersion = 5;
        in >> list;
        break;
    case 1:
        documentFileVersion = 4;
        list.readLegacy(in);
        break;
    case 2:
        documentFileVersion = 3;
        list.readLegacyGAnnotationList(in);
        break;
    case 3: {
        documentFileVersion = 3;
        auto *a = new UvoAnnotation;
        a->readFromTipInfo(in);
        list.append(a);
        break;
    }
    default: {
        auto *a = new UvoAnnotation;
        a->text = QString::fromUtf8(bytes);
        a->equationMode = mode == 4 ? UvoEquationAutomatic : UvoEquationText;
        a->addSubstitution(QStringLiteral("$point"), QStringLiteral("(1, <2>)"));
        list.append(a);
        break;
    }
    }
    list.draw(&painter, 1.0);
    return 0;
}
