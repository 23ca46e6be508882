#include "foundation/folders.h"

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

QString folderFromEnvironment(const char *first, const char *second, const QString &fallback)
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QString folder = env.value(QString::fromLatin1(first));
    if (folder.isEmpty())
        folder = env.value(QString::fromLatin1(second));
    if (folder.isEmpty())
        folder = fallback;
    // Paths written the Windows way still name the same folder here.
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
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
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    const QUrl url = QUrl::fromLocalFile(folder);
    if (folderOpener())
        folderOpener()(url);
    else
        QDesktopServices::openUrl(url);
}

UvoFolderOpener setFolderOpener(UvoFolderOpener opener)
{
    UvoFolderOpener previous = std::move(folderOpener());
    folderOpener() = std::move(opener);
    return previous;
}
