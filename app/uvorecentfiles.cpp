/*
 * Keeps the recent files as a string list in QSettings: remember reads it, passes it through
 * updated and stores the result, while read only fetches it.
 */
#include "app/uvorecentfiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace UvoRecentFiles {

namespace {
const QString Key = QStringLiteral("recentFileList");
}

QStringList updated(QStringList list, const QString &path, bool add)
{
    // Removing first keeps a reopened path from appearing twice. With nine entries stored, a new
    // path makes ten and the last one drops off.
    list.removeAll(path);
    if (add && !path.isEmpty())
        list.prepend(path);
    while (list.size() > maximum)
        list.removeLast();
    return list;
}

QStringList read()
{
    QSettings settings;
    return settings.value(Key).toStringList();
}

QStringList remember(const QString &path, bool add)
{
    QSettings settings;
    const QStringList list = updated(settings.value(Key).toStringList(), path, add);
    settings.setValue(Key, list);
    return list;
}

QString actionText(int index, const QString &path)
{
    return QCoreApplication::translate("UvoMainWindow", "&%1 %2").arg(index + 1).arg(QFileInfo(path).fileName());
}

} // namespace UvoRecentFiles
