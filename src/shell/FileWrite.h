#pragma once
// Writing and reading the files a user names (TLX files, channel-map CSV files, PDF files):
// one writer that checks the target and replaces it only by complete content, one reader of
// regular files with a size limit, and the copies of old content kept by an in-place save.
#include "shell/Session.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace tavro {

// Writes `bytes` to `fileName` in one piece through QSaveFile, replacing an existing file only
// when the new one is complete. Returns why it failed ("The file X cannot be written: ..."),
// or an empty text. Only a regular file is replaced (after following links): a device, a pipe
// or a folder is refused and left as it is. A replaced read-only file stays read-only. Where
// the folder is read-only but the file can be written, the file is written in place: the old
// content is first kept in a named copy in `keptFolder` (made for its owner alone when
// missing), which survives a crash and goes only once the new content is on the disk. A disk
// that fills up says so.
QString Write_Whole_File(const QByteArray& bytes, const QString& fileName, const QString& keptFolder);

// The folder where an in-place save keeps the old content: "Kept" in the folder a run writes in.
QString Kept_Folder(const AppPaths& paths);

// Reads a whole regular file of at most `maxBytes` into `bytes`. Returns why it cannot
// ("it is not a regular file ...", "it is larger than ..."), or an empty text. A pipe or a
// device is never opened, so nothing waits for a writer or reads without end.
QString Read_Regular_File(const QString& path, qint64 maxBytes, QByteArray& bytes);

// The copy an in-place save kept of a file whose new content was cut short (the program was
// killed or the machine stopped during the write): the file is now shorter than the copy or
// than the content it was to receive.
struct KeptCopy {
    QString copy;       // the kept old content
    QString target;     // the file it was kept for
    qint64 copySize = 0;
    qint64 targetSize = 0; // -1 when the file is missing
};

// The kept copies of `keptFolder` that are to be offered back. Copies whose save completed
// after all, whose record is incomplete, or whose file is no longer there, are removed.
std::vector<KeptCopy> Cut_Short_Saves(const QString& keptFolder);

// Writes the kept copy back over its file (in place) and removes the copy once that is on the
// disk. Returns why it failed, or an empty text.
QString Put_Back_Kept_Copy(const KeptCopy& kept);

// Asks, for each cut-short save of the run's kept folder, whether the kept copy is to be put
// back (Yes/No); No leaves the copy where it is, to be offered again at the next start.
void Offer_Kept_Copies(Session& s);

} // namespace tavro
