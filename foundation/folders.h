#pragma once
#include <QString>

#include <functional>

class QUrl;

// Folder for temporary files: TMPDIR, else TEMP, else the system's
// temporary folder; '/' separators and exactly one trailing '/'.
QString tempDirectory();
// The user's folder: USERPROFILE, else HOME, else the system's home
// folder; '/' separators and exactly one trailing '/'.
QString homeDirectory();

// Shows a file (its folder) or a folder in the desktop's file manager.
// The folder is handed to the opener, by default QDesktopServices::openUrl;
// no program is taken from the environment.
void showInExplorer(const QString &path);

// Replaces the opener that showInExplorer hands the folder to (tests record
// the calls instead of opening anything). An empty function restores the
// desktop's opener. Returns the previous opener (empty for the default).
using UvoFolderOpener = std::function<void(const QUrl &folder)>;
UvoFolderOpener setFolderOpener(UvoFolderOpener opener);
