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

// Shows a file or a folder in the desktop's file manager. A file is shown
// selected in its folder through the item shower (by default the
// freedesktop file manager's ShowItems call on the session bus); when no
// file manager answers, and for a folder, the folder is handed to the
// opener, by default QDesktopServices::openUrl. No program is taken from
// the environment.
void showInExplorer(const QString &path);

// Replaces the opener that showInExplorer hands the folder to (tests record
// the calls instead of opening anything). An empty function restores the
// desktop's opener. Returns the previous opener (empty for the default).
using UvoFolderOpener = std::function<void(const QUrl &folder)>;
UvoFolderOpener setFolderOpener(UvoFolderOpener opener);

// Replaces what shows a file selected in its folder: it gets the file's URL
// and answers whether a file manager took it (tests record the calls). An
// empty function restores the desktop's file manager call. Returns the
// previous shower (empty for the default).
using UvoItemShower = std::function<bool(const QUrl &item)>;
UvoItemShower setItemShower(UvoItemShower shower);

// The desktop's file manager call: org.freedesktop.FileManager1 ShowItems
// with the item on the session bus, waiting at most timeoutMs for the
// answer. False without a session bus, without a file manager that answers,
// or on an error reply.
bool showItemWithFileManager(const QUrl &item, int timeoutMs = 3000);
