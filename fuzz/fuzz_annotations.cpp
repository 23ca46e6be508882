// Arbitrary bytes to the annotation readers (current list record, raw
// lists of the older generations, the older tips) and, as text, to the
// annotation document's HTML parser with detection on; whatever is read is
// drawn. Nothing may crash, hang, allocate without bound or open a file,
// and HTML nested deep or at length is drawn within its bounds.
#include "annotations/uvoannotationlist.h"
#include "foundation/programstate.h"
#include "fuzzcommon.h"

#include <QApplication>
#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>

#include <cstddef>
#include <cstdint>

namespace {

// `depth` elements nested around a text, cycling through three tags.
QString nested(int depth, const char *const tags[3], const QString &inner)
{
    QString open, close;
    for (int i = 0; i < depth; ++i) {
        open += QStringLiteral("<%1>").arg(QLatin1String(tags[i % 3]));
        close.prepend(QStringLiteral("</%1>").arg(QLatin1String(tags[i % 3])));
    }
    return open + inner + close;
}

QString page(const QString &body)
{
    return QStringLiteral("<html><head><style type=\"text/css\">p, li { white-space: pre-wrap; }</style></head>"
                          "<body style=\" font-family:'Liberation Serif'; font-size:12pt; font-weight:400; "
                          "font-style:normal;\">")
        + body + QStringLiteral("</body></html>");
}

// With UVO_FUZZ_SEEDS set to a folder, seeds are written there first: list
// records holding rich text and HTML nested past the depth bound (mode 0),
// and annotation HTML (modes 4 and 5) nested 10000 deep, at the bound, with
// lists, links, pictures and many equations, and near the length bound.
void writeSeeds(const QString &folder)
{
    static const char *const inlineTags[3] = {"span", "b", "i"};
    static const char *const blockTags[3] = {"div", "ul", "li"};
    const QString rich = page(QStringLiteral(
        "<p align=\"center\">The vertex of <span style=\" text-decoration: underline;\">y=x^2</span> is "
        "$point</p>\n<ul><li>first &amp; <b>bold</b></li><li>a <a href=\"http://example.invalid/\">link"
        "</a><img src=\"http://example.invalid/a.png\" /><!--StartFragment--></li></ul>\n"
        "<ol><li>one<ul><li>inner</li></ul></li></ol><h2>Title</h2><pre>a\tb</pre>"
        "<table><tr><td>cell</td></tr></table>"));
    const auto html = [&](const QString &name, char mode, const QString &text) {
        QFile file(QDir(folder).filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(1, mode) + text.toUtf8());
    };
    const auto record = [&](const QString &name, const QStringList &texts) {
        UvoAnnotationList list;
        for (const QString &text : texts) {
            auto *a = new UvoAnnotation;
            a->text = text; // as an older build may have stored it
            a->addSubstitution(QStringLiteral("$point"), QStringLiteral("(1, 2)"));
            list.append(a);
        }
        QByteArray bytes(1, char(0));
        QDataStream out(&bytes, QIODevice::Append);
        out.setVersion(QDataStream::Qt_4_8);
        documentFileVersion = 5;
        out << list;
        QFile file(QDir(folder).filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    };
    record(QStringLiteral("list-rich"), {rich, page(QStringLiteral("<p>plain</p>"))});
    record(QStringLiteral("list-deep"), {page(nested(1200, blockTags, QStringLiteral("deep")))});
    html(QStringLiteral("html-rich"), 4, rich);
    html(QStringLiteral("html-deep-span-10000"), 4, page(nested(10000, inlineTags, QStringLiteral("deep"))));
    html(QStringLiteral("html-deep-lists-3000"), 5, page(nested(3000, blockTags, QStringLiteral("deep"))));
    html(QStringLiteral("html-at-depth-bound"), 5, page(nested(1098, inlineTags, QStringLiteral("kept"))));
    QString equations = QStringLiteral("<p>");
    for (int i = 0; i < 300; ++i)
        equations += QStringLiteral("<span style=\" text-decoration: underline;\">x^%1</span> and ").arg(i);
    html(QStringLiteral("html-many-equations"), 5, page(equations + QStringLiteral("</p>")));
    QString longBody;
    while (longBody.size() < 198000)
        longBody += QStringLiteral("<p><span style=\" font-weight:600;\">2x+1 = y</span> is a line</p>\n");
    html(QStringLiteral("html-near-length-bound"), 4, page(longBody));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    // Never destroyed: Qt's clean-up at exit (after the fuzzer's last
    // input, from the exit handlers) is no part of what is fuzzed.
    new QApplication(*argc, *argv);
    const QString seeds = qEnvironmentVariable("UVO_FUZZ_SEEDS");
    if (!seeds.isEmpty())
        writeSeeds(seeds);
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
