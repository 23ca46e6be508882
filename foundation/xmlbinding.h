#pragma once
#include <QList>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

class QIODevice;

// One field of a record in its XML form: the child element's name, how its
// content is stored, and the variable that receives it.
struct UvoXmlBinding
{
    enum Type {
        Skip = 1,     // the element is skipped
        Child = 2,    // a child record: readElement returns its name
        String = 3,   // QString
        Char = 4,     // qint8
        Short = 5,    // qint16
        UChar = 6,    // quint8
        Int = 7,      // int
        Bool = 8,     // bool: true when the text is not empty
    };

    UvoXmlBinding(const QString &elementName, int valueType, void *variable)
        : name(elementName), type(valueType), target(variable)
    {
    }

    QString name;
    int type = Skip;
    void *target = nullptr;
    int reserved1 = 0;
    int reserved2 = 0;
};

class UvoXmlWriter : public QXmlStreamWriter
{
public:
    explicit UvoXmlWriter(QIODevice *device) : QXmlStreamWriter(device) {}
    // One element holding the text.
    void writeElement(const QString &name, const QString &text) { writeTextElement(name, text); }
};

// Reads records field by field. A record reader calls readElement with its
// own element name and bindings until it returns "Finished": an empty
// result means a field was read, any other text names a child record that
// the caller reads next with the child's bindings.
//
// Numbers are read with textToNumber (so "pi" or "3/4" are accepted) and
// truncated toward zero to the target's width. A text that does not read
// as a number leaves the target unchanged.
class UvoXmlReader : public QXmlStreamReader
{
public:
    explicit UvoXmlReader(QIODevice *device) : QXmlStreamReader(device) {}

    QString readElement(const QString &recordName, const QList<UvoXmlBinding> &bindings);
    // Reads the current element into the binding's target; false for a
    // child record, true otherwise.
    bool readBound(const UvoXmlBinding &binding);

    void readString(QString *target);
    void readInt(int *target);
    void readChar(qint8 *target);
    void readShort(qint16 *target);
    void readUChar(quint8 *target);
    void readBool(bool *target);

private:
    // The text of the current element, up to its first end element.
    QString readValueText();
    // The text as a whole number truncated toward zero; false when the text
    // is not a number or the number is out of the 64-bit range.
    bool readWhole(qint64 *value);
};
