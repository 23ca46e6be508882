/*
 * Works out the temporary and home folders from environment variables, and shows a path on the
 * desktop. A path that is not a folder goes to the item shower first; if that fails, or for a
 * folder, the opener gets the folder. Both hooks are static objects shared by the whole process,
 * and while one is empty the D-Bus call or QDesktopServices takes its place.
 */
#include "foundation/folders.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QUrl>

namespace {

UvoFolderOpener &folderOpener()
{
    static UvoFolderOpener opener;
    return opener;
}

UvoItemShower &itemShower()
{
    static UvoItemShower shower;
    return shower;
}

QString folderFromEnvironment(const char *first, const char *second, const QString &fallback)
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QString folder = env.value(QString::fromLatin1(first));
    // A variable set to an empty text counts as unset.
    if (folder.isEmpty())
        folder = env.value(QString::fromLatin1(second));
    if (folder.isEmpty())
        folder = fallback;
#ifdef Q_OS_WIN
    // Windows takes either separator; the folders are written with '/'.
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
#endif
    // Elsewhere a backslash is an ordinary character of a folder's name.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    // The loop leaves a lone "/" as it is, so the root stays "/", while "/tmp//" is cut to "/tmp"
    // and becomes "/tmp/".
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace

QString tempDirectory()
{
    return folderFromEnvironment("TMPDIR", "TEMP", QDir::tempPath());
}

QString homeDirectory()
{
    return folderFromEnvironment("USERPROFILE", "HOME", QDir::homePath());
}

void showInExplorer(const QString &path)
{
    if (path.isEmpty())
        return;
    const QFileInfo info(QDir::fromNativeSeparators(path));
    // A path that does not exist is no folder either, so it is tried as an item before its parent
    // folder is opened.
    if (!info.isDir()) {
        const QUrl item = QUrl::fromLocalFile(info.absoluteFilePath());
        const bool shown = itemShower() ? itemShower()(item) : showItemWithFileManager(item);
        if (shown)
            return;
    }
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    const QUrl url = QUrl::fromLocalFile(folder);
    if (folderOpener())
        folderOpener()(url);
    else
        QDesktopServices::openUrl(url);
}

UvoFolderOpener setFolderOpener(UvoFolderOpener opener)
{
    // A moved-from std::function holds an unspecified value, so the assignment after this must
    // follow to give the hook a definite state.
    UvoFolderOpener previous = std::move(folderOpener());
    folderOpener() = std::move(opener);
    return previous;
}

UvoItemShower setItemShower(UvoItemShower shower)
{
    UvoItemShower previous = std::move(itemShower());
    itemShower() = std::move(shower);
    return previous;
}

bool showItemWithFileManager(const QUrl &item, int timeoutMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !item.isValid())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // The URIs to show and a start-up id (none).
    call << QStringList{QString::fromUtf8(item.toEncoded())} << QString();
    // Blocks the calling thread; a timeout comes back as an error message, which gives false.
    const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage;
}
