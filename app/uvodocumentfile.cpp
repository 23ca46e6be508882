/*
 * Writes and reads the document header in two forms, a binary stream and XML, and runs a caller's
 * writer inside a whole-file save. Both readers gather the stored values in locals, pass the
 * connection byte through the same range check and fill the caller's header only at the end, so a
 * refused read leaves it as it was. The binary fields carry no names or lengths of their own, so
 * writer and reader must keep the same order and widths.
 */
#include "app/uvodocumentfile.h"

#include "app/wholefile.h"
#include "foundation/xmlbinding.h"

#include <QDataStream>

quint8 knownConnection(quint8 stored)
{
    // Relies on UvoConnectLatex being the highest connection: 9 stays 9, while 10 or 255 becomes
    // 0.
    return stored <= UvoConnectLatex ? stored : quint8(UvoConnectNone);
}

void writeDocumentHeader(QDataStream &s, const UvoDocumentHeader &header)
{
    s << UvoDocumentHeader::productCode << UvoDocumentHeader::major << UvoDocumentHeader::minor
      << UvoDocumentHeader::build << qint8(header.connectedProduct) << header.associatedFile;
}

UvoHeaderRead readDocumentHeader(QDataStream &s, UvoDocumentHeader &header)
{
    qint32 code = 0;
    s >> code;
    if (s.status() != QDataStream::Ok)
        return UvoHeaderRead::Broken;
    // The four bytes of the code are already consumed here, so a caller that goes on with an older
    // file must first return to byte 0.
    if (code != UvoDocumentHeader::productCode)
        return UvoHeaderRead::NoHeader;
    quint8 major = 0;
    s >> major;
    if (s.status() != QDataStream::Ok)
        return UvoHeaderRead::Broken;
    // Compared unsigned, so a stored byte of 255 counts as too new and not as -1. Lower majors
    // pass.
    if (major > quint8(UvoDocumentHeader::major))
        return UvoHeaderRead::TooNew;
    qint8 minor = 0, build = 0;
    quint8 connection = 0;
    QString file;
    s >> minor >> build >> connection >> file;
    if (s.status() != QDataStream::Ok)
        return UvoHeaderRead::Broken;
    header.connectedProduct = knownConnection(connection);
    header.associatedFile = file;
    return UvoHeaderRead::Current;
}

bool saveDataFile(const QString &path, const std::function<bool(QDataStream &)> &write, QString *error)
{
    return saveWholeFile(path,
                         [&write, error](QIODevice *device) {
                             QDataStream s(device);
                             // Set before the writer runs, because the stream version decides how
                             // Qt types are encoded.
                             s.setVersion(QDataStream::Qt_4_8);
                             if (write(s) && s.status() == QDataStream::Ok)
                                 return true;
                             if (error)
                                 *error = QStringLiteral("The document could not be written");
                             return false;
                         },
                         error);
}

bool writeDocumentHeaderXml(QIODevice *device, const UvoDocumentHeader &header)
{
    UvoXmlWriter w(device);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("UvoGraph"));
    w.writeAttribute(QStringLiteral("productcode"), QString::number(UvoDocumentHeader::productCode));
    w.writeStartElement(QStringLiteral("Version"));
    w.writeElement(QStringLiteral("major"), QString::number(UvoDocumentHeader::major));
    w.writeElement(QStringLiteral("minor"), QString::number(UvoDocumentHeader::minor));
    w.writeElement(QStringLiteral("build"), QString::number(UvoDocumentHeader::build));
    w.writeEndElement();
    w.writeElement(QStringLiteral("connectedProduct"), QString::number(header.connectedProduct));
    w.writeElement(QStringLiteral("associatedFile"), header.associatedFile);
    w.writeEndElement();
    w.writeEndDocument();
    return !w.hasError();
}

bool readDocumentHeaderXml(QIODevice *device, UvoDocumentHeader &header,
                           const std::function<void(UvoXmlReader &)> &readCollection)
{
    UvoXmlReader r(device);
    if (!r.readNextStartElement() || r.name() != QLatin1String("UvoGraph"))
        return false;
    // Start from the caller's values, so an element missing from the file leaves its field
    // unchanged.
    quint8 connection = header.connectedProduct;
    QString file = header.associatedFile;
    const QList<UvoXmlBinding> bindings = {
        UvoXmlBinding(QStringLiteral("Version"), UvoXmlBinding::Skip, nullptr),
        UvoXmlBinding(QStringLiteral("connectedProduct"), UvoXmlBinding::UChar, &connection),
        UvoXmlBinding(QStringLiteral("associatedFile"), UvoXmlBinding::String, &file),
        UvoXmlBinding(QStringLiteral("UvoGraphCollection"), UvoXmlBinding::Child, nullptr),
    };
    for (int guard = 0; guard < 100000; ++guard) {
        const QString result = r.readElement(QStringLiteral("UvoGraph"), bindings);
        if (result == QLatin1String("Finished"))
            break;
        if (result == QLatin1String("UvoGraphCollection")) {
            if (readCollection) {
                readCollection(r);
            } else {
                // With no collection reader the element is still read to its end, so the outer
                // loop goes on within the root.
                while (!r.hasError() && r.readElement(result, {}) != QLatin1String("Finished")) {
                }
            }
        }
        if (r.hasError())
            break;
    }
    // A file cut off early still yields the values read before the cut; other errors return false,
    // though collections already handed over stay with the caller.
    if (r.hasError() && r.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        return false;
    header.connectedProduct = knownConnection(connection);
    header.associatedFile = file;
    return true;
}
