#pragma once
// Every file the program writes whole (exports, the card PDF, prints sent to a file, the
// password file) is written here: the new bytes go beside the target and replace it only when
// every one of them reached the disk. Otherwise the earlier file stays byte for byte as it was
// and the caller tells the user.
//
// Qt alone does not guarantee this: its file engine answers a write that stops part-way (a full
// disk, a quota, a file-size limit) with the count written and no error, and QSaveFile::commit()
// renames the new file into place even when the flush of its last buffered bytes failed.
#include <QByteArray>
#include <QString>
#include <functional>

class QFileDevice;
class QIODevice;

namespace WholeFile {

// Writes the new file's bytes to `out`; returns false when it could not make them. A write to
// `out` that takes fewer bytes than it was given fails the whole file, whatever the filler
// returns afterwards.
using Fill = std::function<bool(QIODevice &out)>;

// Runs on the complete new file just before it replaces the old one (to give it the old one's
// owner, for example). An exception it throws leaves the old file and goes on to the caller.
using Finish = std::function<void(QFileDevice &newFile)>;

// True when the whole new file is in place at `path`; false when nothing changed there.
bool write(const QString &path, const Fill &fill, const Finish &finish = {});
bool write(const QString &path, const QByteArray &bytes, const Finish &finish = {});

}  // namespace WholeFile
