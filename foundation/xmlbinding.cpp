/*
 * Reads the fields of an XML record into variables that the caller lists as bindings. Each
 * readElement call deals with at most one field: it finds the binding by element name, and
 * readBound picks the reader for its type. An empty result means the field was read or skipped and
 * the caller can go on, an element name hands that child to the caller, and "Finished" ends the
 * record.
 */
#include "foundation/xmlbinding.h"

#include "foundation/numbertext.h"
#include "foundation/undefinedvalues.h"

#include <cmath>

QString UvoXmlReader::readValueText()
{
    QString text;
    bool previousWasText = false;
    while (!atEnd()) {
        const TokenType t = readNext();
        if (t == Characters) {
            // Adjacent text pieces (entities, CDATA) belong together.
            if (previousWasText)
                text += this->text();
            else
                text = this->text().toString();
            previousWasText = true;
            continue;
        }
        previousWasText = false;
        // Stops on the end tag without passing it; readElement's last readNext does that.
        if (t == EndElement)
            break;
    }
    return text;
}

bool UvoXmlReader::readWhole(qint64 *value)
{
    const double v = textToNumber(readValueText(), true);
    // The bound lies just below 2^63 (about 9.223e18), so the cast to qint64 cannot overflow.
    // Fractions drop toward zero: -2.9 gives -2.
    if (v == UvoFailedStep || !std::isfinite(v) || std::fabs(v) >= 9.2e18)
        return false;
    *value = qint64(std::trunc(v));
    return true;
}

void UvoXmlReader::readString(QString *target)
{
    const QString text = readValueText();
    if (target)
        *target = text;
}

void UvoXmlReader::readInt(int *target)
{
    qint64 v = 0;
    // Reading comes before the null test, so the element is consumed even without a target. A
    // failed read leaves the target's old value.
    if (readWhole(&v) && target)
        *target = int(v);
}

void UvoXmlReader::readChar(qint8 *target)
{
    qint64 v = 0;
    if (readWhole(&v) && target)
        *target = qint8(v);
}

void UvoXmlReader::readShort(qint16 *target)
{
    qint64 v = 0;
    if (readWhole(&v) && target)
        *target = qint16(v);
}

void UvoXmlReader::readUChar(quint8 *target)
{
    qint64 v = 0;
    if (readWhole(&v) && target)
        *target = quint8(v);
}

void UvoXmlReader::readBool(bool *target)
{
    const QString text = readValueText();
    // Any text at all counts as true; an empty element stores false.
    if (target)
        *target = !text.isEmpty();
}

bool UvoXmlReader::readBound(const UvoXmlBinding &binding)
{
    switch (binding.type) {
    case UvoXmlBinding::Child:
        // Nothing is consumed here: the reader stays on the child's start tag for readElement to
        // report.
        return false;
    case UvoXmlBinding::String: readString(static_cast<QString *>(binding.target)); break;
    case UvoXmlBinding::Char: readChar(static_cast<qint8 *>(binding.target)); break;
    case UvoXmlBinding::Short: readShort(static_cast<qint16 *>(binding.target)); break;
    case UvoXmlBinding::UChar: readUChar(static_cast<quint8 *>(binding.target)); break;
    case UvoXmlBinding::Int: readInt(static_cast<int *>(binding.target)); break;
    case UvoXmlBinding::Bool: readBool(static_cast<bool *>(binding.target)); break;
    default: skipCurrentElement(); break;
    }
    return true;
}

QString UvoXmlReader::readElement(const QString &recordName,
                                  const QList<UvoXmlBinding> &bindings)
{
    const QString finished = QStringLiteral("Finished");
    // Also true after a parse error, so a caller looping until "Finished" stops on broken input.
    if (atEnd())
        return finished;
    QString result;
    for (;;) {
        const TokenType t = tokenType();
        if (t == StartElement && name() == recordName) {
            (void)textToNumber(attributes().value(QLatin1String("version")).toString(), true);
        } else if (t == StartElement) {
            const QString element = name().toString();
            const UvoXmlBinding *found = nullptr;
            for (const UvoXmlBinding &b : bindings) {
                if (b.name == element) {
                    found = &b;
                    break;
                }
            }
            if (!found)
                skipCurrentElement();
            else if (!readBound(*found))
                result = element;
            break;
        } else if (t == EndElement) {
            result = finished;
            break;
        }
        readNext();
        if (atEnd())
            return finished;
    }
    // Steps past the end tag of a handled field or of the record, or past a reported child's start
    // tag, so the next call begins inside that child.
    readNext();
    return result;
}
