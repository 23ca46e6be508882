#pragma once
// The list of recently used documents kept in the settings under
// "recentFileList": most recent first, at most nine entries.
#include <QStringList>

namespace UvoRecentFiles {

constexpr int maximum = 9;

// The list with every entry equal to path removed and, when add is set and
// the path is not empty, the path put first; cut to nine entries.
QStringList updated(QStringList list, const QString &path, bool add);
// Reads the list from the settings, updates it as above and writes it back.
QStringList remember(const QString &path, bool add);
QStringList read();
// "&1 name" for entry 0 and so on.
QString actionText(int index, const QString &path);

} // namespace UvoRecentFiles
