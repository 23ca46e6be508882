#pragma once
// Files of the office and embedding links in the temp folder. They are
// written whole (saveWholeFile) and never through a symbolic link: a link
// planted at one of the fixed names makes the write fail instead of
// redirecting it.
#include <QString>

#include <functional>

class QIODevice;

namespace UvoLinks {

inline constexpr const char documentExtension[] = "uvog";
inline constexpr const char statusFileName[] = "uvogolestatus.txt";
inline constexpr const char extractStartName[] = "uvogExtract.ini";
inline constexpr const char extractEndName[] = "uvogExtractFinished.ini";
inline constexpr const char templateName[] = "UvoGraph.dotm";

// The temp folder (ending in "/") followed by the name.
QString tempFile(const QString &name);
// Writes the file whole or not at all; false when the path is a symbolic
// link, the writer fails or the file cannot be written whole, with the
// reason in error when given.
bool writeTempFolderFile(const QString &path, const std::function<bool(QIODevice *)> &write,
                         QString *error = nullptr);
// The related document of an office document: the path itself when its
// suffix is the document extension, else the path with ".uvog" added.
QString relatedDocument(const QString &officeDocument);
// Word's start-up folder: the setting "wordStartupFolder", else the
// user's folder followed by "AppData/Roaming/Microsoft/Word/Startup/".
QString wordStartupFolder();

// How long the Word conversion waits for the extraction's end file after
// the script has ended, in milliseconds.
inline int extractionWaitMs = 60000;

} // namespace UvoLinks
