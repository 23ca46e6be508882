#pragma once
// Files written whole or not at all: every file the program writes goes
// through one QSaveFile path that replaces the old file only when each
// byte of the new one reached the disk.
#include <QString>

#include <functional>

class QIODevice;

// Writes the file at path through write, which fills the device and returns
// whether it succeeded. The old file stays byte for byte unless every write
// and the final flush succeeded. On failure error receives the reason: the
// device's own (as "No space left on device") when the device failed, else
// what the writer left in it, else a general one.
bool saveWholeFile(const QString &path, const std::function<bool(QIODevice *)> &write, QString *error);
