#include "shell/FileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavro {

namespace {

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString cannotWrite(const QString& fileName, const QString& why)
{
    return QStringLiteral("The file %1 cannot be written: %2.").arg(native(fileName), why);
}

// Why a write failed, in a user's words: a full disk says so.
QString writeError(const QFileDevice& f, const QString& folder, qsizetype needed)
{
    const QString said = f.errorString();
    const bool full = said == qt_error_string(ENOSPC) || said == qt_error_string(EDQUOT) ||
                      QStorageInfo(folder).bytesAvailable() < needed;
    if (full)
        return QStringLiteral("the disk is full (%1)").arg(said);
    return said;
}

// Writes every byte. A disk that fills up part-way gives a short write without an error;
// only the next write says why.
bool writeAll(QFileDevice& f, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 n = f.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return f.flush();
}

// The same, then on the disk: in-place writes have no rename to wait for.
bool writeAllSynced(QFile& f, const QByteArray& bytes)
{
    return writeAll(f, bytes) && ::fsync(f.handle()) == 0;
}

// A folder's entries (a new name, a rename) on the disk.
void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The record beside a kept copy: the file it belongs to, and the size of the content that
// file was to receive.
const QString kRecordSuffix = QStringLiteral(".record");

QString recordPath(const QString& folder, int n)
{
    return QStringLiteral("%1/kept-%2%3").arg(folder).arg(n).arg(kRecordSuffix);
}

QString partPath(const QString& folder, int n)
{
    return QStringLiteral("%1/kept-%2.part").arg(folder).arg(n);
}

QString copyPath(const QString& folder, int n, const QString& target)
{
    return QStringLiteral("%1/kept-%2-%3").arg(folder).arg(n).arg(QFileInfo(target).fileName());
}

// A copy of `old` (the content of `target`, about to be rewritten with `newSize` bytes) kept
// in `folder` under a name of its own, on the disk before this returns. Returns the copy's
// path, or sets `why`.
QString keepCopy(const QByteArray& old, const QString& target, qint64 newSize, const QString& folder, QString& why)
{
    if (folder.isEmpty()) {
        why = QStringLiteral("there is no folder to keep it in");
        return {};
    }
    if (!QFileInfo(folder).isDir() && (!QDir().mkpath(QFileInfo(folder).absolutePath()) ||
                                       !QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))) {
        why = QStringLiteral("the folder %1 cannot be made").arg(native(folder));
        return {};
    }
    // The copy is written under a name of its own, made here and never a link, and takes its
    // final name only once it is complete, after the record that says what it belongs to.
    int n = 1;
    int fd = -1;
    for (; n < 10000; ++n) {
        if (QFileInfo::exists(recordPath(folder, n)))
            continue;
        fd = ::open(QFile::encodeName(partPath(folder, n)).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    0600);
        if (fd >= 0 || errno != EEXIST)
            break;
    }
    QFile part;
    if (fd < 0 || !part.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        why = qt_error_string(errno);
        return {};
    }
    const QString partName = partPath(folder, n);
    if (!writeAllSynced(part, old)) {
        why = writeError(part, folder, old.size());
        part.close();
        QFile::remove(partName);
        return {};
    }
    part.close();

    QSaveFile record(recordPath(folder, n));
    const QByteArray text = QFileInfo(target).absoluteFilePath().toUtf8() + '\n' + QByteArray::number(newSize) + '\n';
    if (!record.open(QIODevice::WriteOnly) || !writeAll(record, text) || !record.commit()) {
        why = writeError(record, folder, text.size());
        QFile::remove(partName);
        return {};
    }
    const QString copy = copyPath(folder, n, target);
    if (::rename(QFile::encodeName(partName).constData(), QFile::encodeName(copy).constData()) != 0) {
        why = qt_error_string(errno);
        QFile::remove(recordPath(folder, n));
        QFile::remove(partName);
        return {};
    }
    syncFolder(folder);
    return copy;
}

// The two files hold the same bytes.
bool sameContent(const QString& a, const QString& b)
{
    QFile fa(a);
    QFile fb(b);
    if (fa.size() != fb.size() || !fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    while (!fa.atEnd()) {
        if (fa.read(1 << 16) != fb.read(1 << 16))
            return false;
    }
    return true;
}

// Removes a kept copy and then its record.
void dropCopy(const QString& copy)
{
    const QFileInfo info(copy);
    const QString name = info.fileName(); // kept-N-NAME
    const qsizetype dash = name.indexOf(QLatin1Char('-'), 5);
    QFile::remove(copy);
    if (dash > 5)
        QFile::remove(info.absolutePath() + QLatin1Char('/') + name.left(dash) + kRecordSuffix);
}

// A file whose folder is read-only (a shared folder) cannot be replaced through a temporary
// file beside it, but it can still be rewritten. The old content is first kept in a named
// copy in the kept folder, which goes once the new content is on the disk; when the write
// fails the old content is put back, or the copy stays and the message names it. A run killed
// during the write leaves the copy, which the next start or save offers back.
QString writeInPlace(const QByteArray& bytes, const QString& fileName, const QString& folder, const QString& keptFolder)
{
    const QString viaTemporary = QStringLiteral("its folder is read-only, so it was written in place, and ");
    QFile target(fileName);
    if (!target.open(QIODevice::ReadOnly))
        return cannotWrite(fileName, viaTemporary + QStringLiteral("it cannot be read first (%1)").arg(target.errorString()));
    const QByteArray old = target.readAll();
    target.close();

    QString whyNoCopy;
    const QString copy = keepCopy(old, fileName, bytes.size(), keptFolder, whyNoCopy);
    if (copy.isEmpty())
        return cannotWrite(fileName, viaTemporary + QStringLiteral("no copy of the old file could be kept first (%1)").arg(whyNoCopy));
    if (target.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) && writeAllSynced(target, bytes)) {
        dropCopy(copy);
        return {};
    }
    const QString why = writeError(target, folder, bytes.size());
    target.close();
    if (target.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) && writeAllSynced(target, old)) {
        dropCopy(copy);
        return cannotWrite(fileName, viaTemporary + QStringLiteral("that failed (%1); the old file was put back").arg(why));
    }
    return cannotWrite(fileName,
                       viaTemporary + QStringLiteral("that failed (%1); the old file is kept in %2").arg(why, native(copy)));
}

} // namespace

QString Write_Whole_File(const QByteArray& bytes, const QString& fileName, const QString& keptFolder)
{
    // Only a regular file is replaced: a device, a pipe or a folder (also behind a link) stays.
    const QFileInfo existing(fileName);
    if (existing.exists() && existing.isDir())
        return cannotWrite(fileName, QStringLiteral("it is a folder"));
    if (existing.exists() && !existing.isFile())
        return cannotWrite(fileName, QStringLiteral("it is not a regular file (it is a device, a pipe or a socket)"));
    const QString folder = existing.absolutePath();
    if (!QFileInfo(folder).isDir())
        return cannotWrite(fileName, QStringLiteral("the folder %1 does not exist").arg(native(folder)));

    // The user chose to replace the file, also when it is read-only; the new file keeps the
    // old one's permissions, read-only mark included.
    const QFileDevice::Permissions permissions = existing.permissions();
    const bool madeWritable = existing.isFile() && !existing.isWritable() &&
                              QFile::setPermissions(fileName, permissions | QFileDevice::WriteOwner);
    const auto done = [&](QString error) {
        if (madeWritable)
            QFile::setPermissions(fileName, permissions);
        return error;
    };

    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly)) {
        if (existing.isFile() && !QFileInfo(folder).isWritable() && QFileInfo(fileName).isWritable())
            return done(writeInPlace(bytes, fileName, folder, keptFolder));
        return done(cannotWrite(fileName, f.errorString()));
    }
    if (!writeAll(f, bytes)) {
        const QString why = writeError(f, folder, bytes.size());
        f.cancelWriting();
        return done(cannotWrite(fileName, why));
    }
    if (!f.commit())
        return done(cannotWrite(fileName, writeError(f, folder, bytes.size())));
    return done({});
}

QString Kept_Folder(const AppPaths& paths)
{
    return paths.appDir + QStringLiteral("/Kept");
}

QString Read_Regular_File(const QString& path, qint64 maxBytes, QByteArray& bytes)
{
    bytes.clear();
    // Opened without waiting (a pipe with no writer would block the open) and checked on the
    // open file, so that what is read is what was checked.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return qt_error_string(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return S_ISDIR(st.st_mode) ? QStringLiteral("it is a folder")
                                   : QStringLiteral("it is not a regular file (it is a device, a pipe or a socket)");
    }
    const QString tooLarge = QStringLiteral("it is larger than %1 bytes").arg(maxBytes);
    if (st.st_size > maxBytes) {
        ::close(fd);
        return tooLarge;
    }
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return f.errorString();
    }
    // A file that grows while it is read is still read only up to the limit.
    bytes = f.read(maxBytes + 1);
    if (f.error() != QFileDevice::NoError) {
        bytes.clear();
        return f.errorString();
    }
    if (bytes.size() > maxBytes) {
        bytes.clear();
        return tooLarge;
    }
    return {};
}

std::vector<KeptCopy> Cut_Short_Saves(const QString& keptFolder)
{
    std::vector<KeptCopy> out;
    const QDir dir(keptFolder);
    if (keptFolder.isEmpty() || !dir.exists())
        return out;
    for (const QString& name : dir.entryList({QStringLiteral("kept-*") + kRecordSuffix}, QDir::Files, QDir::Name)) {
        const QString record = dir.filePath(name);
        const QString stem = name.left(name.size() - kRecordSuffix.size()); // kept-N
        const QStringList copies = dir.entryList({stem + QStringLiteral("-*")}, QDir::Files);
        QFile r(record);
        QList<QByteArray> lines;
        if (r.open(QIODevice::ReadOnly) && r.size() < 65536)
            lines = r.readAll().split('\n');
        r.close();
        if (copies.size() != 1 || lines.size() < 2) {
            // The save stopped before its copy was complete: the file was not touched yet.
            if (copies.isEmpty())
                QFile::remove(record);
            continue;
        }
        KeptCopy k;
        k.copy = dir.filePath(copies.front());
        k.target = QString::fromUtf8(lines[0]);
        k.copySize = QFileInfo(k.copy).size();
        const QFileInfo target(k.target);
        k.targetSize = target.isFile() ? target.size() : -1;
        bool numeric = false;
        const qint64 newSize = lines[1].toLongLong(&numeric);
        if (k.targetSize < 0 || (numeric && k.targetSize >= k.copySize && k.targetSize >= newSize) ||
            sameContent(k.copy, k.target)) {
            // The new content was written whole (the run stopped before the copy went), the
            // file was not touched yet, or it is gone.
            dropCopy(k.copy);
            continue;
        }
        out.push_back(k);
    }
    return out;
}

QString Put_Back_Kept_Copy(const KeptCopy& kept)
{
    QFile copy(kept.copy);
    if (!copy.open(QIODevice::ReadOnly))
        return QStringLiteral("The kept copy %1 cannot be read: %2.").arg(native(kept.copy), copy.errorString());
    const QByteArray old = copy.readAll();
    copy.close();
    QFile target(kept.target);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) || !writeAllSynced(target, old))
        return cannotWrite(kept.target, target.errorString());
    target.close();
    dropCopy(kept.copy);
    return {};
}

void Offer_Kept_Copies(Session& s)
{
    for (const KeptCopy& k : Cut_Short_Saves(Kept_Folder(s.paths))) {
        const Answer a = s.ui->message(
            QStringLiteral("The file %1 was cut short while it was being saved: it holds %2 bytes.\n\nA copy of what it held "
                           "before, %3 bytes, was kept in %4.\n\nPut that copy back?")
                .arg(native(k.target))
                .arg(k.targetSize)
                .arg(k.copySize)
                .arg(native(k.copy)),
            QStringLiteral("Interrupted Save"), Buttons::YesNo, Icon::Warning);
        if (a != Answer::Yes)
            continue;
        if (const QString why = Put_Back_Kept_Copy(k); !why.isEmpty())
            s.ui->message(QStringLiteral("%1\n\nThe copy stays in %2.").arg(why, native(k.copy)), QStringLiteral("Interrupted Save"),
                          Buttons::Ok, Icon::Warning);
    }
}

} // namespace tavro
