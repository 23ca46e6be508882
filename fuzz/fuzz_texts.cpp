// Arbitrary texts through the foundation's readers of typed and stored
// texts: number and value texts, exact forms, tagged texts and XML records.
// The first eight bytes are also read as a double for the number writers.
#include "foundation/exactform.h"
#include "foundation/numbertext.h"
#include "foundation/taggedtext.h"
#include "foundation/valuetext.h"
#include "foundation/xmlbinding.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// Reads records the way a document reader does: fields until "Finished",
// child records named by the result read with their own bindings.
void readXml(const QByteArray &bytes)
{
    QByteArray copy(bytes);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    UvoXmlReader reader(&buffer);
    QString text;
    int whole = 0;
    qint8 small = 0;
    qint16 middle = 0;
    quint8 byte = 0;
    bool flag = false;
    const QList<UvoXmlBinding> bindings{
        {QStringLiteral("Text"), UvoXmlBinding::String, &text},
        {QStringLiteral("Int"), UvoXmlBinding::Int, &whole},
        {QStringLiteral("Char"), UvoXmlBinding::Char, &small},
        {QStringLiteral("Short"), UvoXmlBinding::Short, &middle},
        {QStringLiteral("UChar"), UvoXmlBinding::UChar, &byte},
        {QStringLiteral("Bool"), UvoXmlBinding::Bool, &flag},
        {QStringLiteral("Skip"), UvoXmlBinding::Skip, nullptr},
        {QStringLiteral("Child"), UvoXmlBinding::Child, nullptr},
    };
    // Every call reads at least one token, so the input bounds the loop;
    // the count is a second guard against a reader that stops moving.
    for (int i = 0; i < 100000; ++i) {
        const QString result = reader.readElement(QStringLiteral("Record"), bindings);
        if (result == QLatin1String("Finished"))
            break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4096)
        return 0;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                                     qsizetype(size));
    const QString text = QString::fromUtf8(bytes);

    textToNumber(text, true);
    textToNumber(text, false);
    valueTextToDouble(text);
    if (classifyValueText(text) == 2) {
        UvoExactValue exact;
        if (exact.parse(text)) {
            exact.reduce();
            exact.toText();
        }
    }
    UvoValueText value(text);
    value.toDouble();
    value.displayText();
    value.add(text);
    value.multiply(-3);

    QString tagged = text;
    taggedValue(tagged, QStringLiteral("x"));
    recordTag(tagged);
    setTaggedValue(tagged, QStringLiteral("x"), QStringLiteral("1"));
    setRecordTag(tagged, QStringLiteral("Point"));

    if (size >= 9) {
        double x = 0.0;
        std::memcpy(&x, data, sizeof x);
        const int decimals = int(data[8] % 20) - 2;
        formatNumber(x, decimals);
        exactValueText(x, decimals, true);
        exactValueText(x, decimals, false);
        angleText(x, data[8] % 3, decimals);
        int numerator = 0, denominator = 0;
        findSimpleFraction(x, 1e-9, &numerator, &denominator);
        roundToInt(x);
        roundTo(x, decimals);
    }

    readXml(bytes);
    return 0;
}
