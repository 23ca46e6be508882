#include "app/wholefile.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace {

// QFileDevice passes a write that the disk cut short on as a success of
// fewer bytes, which most writers (QTextStream, image writers) never look
// at. Here the rest is tried again at once: it then either goes through or
// fails with the disk's reason, and the failure stays on the file.
class WholeSaveFile : public QSaveFile
{
public:
    using QSaveFile::QSaveFile;

protected:
    qint64 writeData(const char *data, qint64 len) override
    {
        qint64 done = 0;
        while (done < len) {
            const qint64 n = QSaveFile::writeData(data + done, len - done);
            if (n <= 0)
                return -1;
            done += n;
        }
        return done;
    }
};

} // namespace

bool saveWholeFile(const QString &path, const std::function<bool(QIODevice *)> &write, QString *error)
{
    WholeSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // commit() closes the file without looking at whether its last buffered
    // bytes could be written: they are flushed and checked here first.
    if (write(&file) && file.error() == QFileDevice::NoError && file.flush()) {
        if (file.commit())
            return true;
        if (error)
            *error = file.errorString();
        return false;
    }
    if (file.error() != QFileDevice::NoError) {
        // A buffer the disk took only in part gives no reason ("Unknown
        // error"); trying the rest once more gets the disk's own.
        file.flush();
        if (error)
            *error = file.errorString();
    } else if (error && error->isEmpty()) {
        *error = QCoreApplication::translate("UvoMainWindow", "the file could not be written");
    }
    file.cancelWriting();
    return false;
}
