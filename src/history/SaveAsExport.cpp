/*
 * Saves a history item as a file. A plan pairs a suggested file name with a payload, and
 * writePayload then writes text or image bytes atomically or copies a file, link or folder tree. A
 * copy over an existing item is first built beside it under a temporary name and then moved into
 * place, so a failed copy leaves the old item alone. Syncs to disk happen at once, or are left to
 * a shared batch when the caller passes one and nothing is being replaced.
 */
#include "history/SaveAsExport.h"

#include "clipboard/BulkActions.h"
#include "clipboard/EntryTexts.h"
#include "clipboard/FilePathBytes.h"
#include "platform/AtomicFile.h"
#include "platform/SyncBatch.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QUuid>

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tovanel::SaveAsExport {

namespace {

QString trimmedText(const QString& text)
{
    return text.trimmed();
}

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

bool lstatPath(const QByteArray& path, struct stat& info)
{
    return ::lstat(path.constData(), &info) == 0;
}

// write may take fewer bytes than asked: if 60 of 100 go through, the loop carries on with the
// remaining 40. A signal that interrupts it is not an error.
bool writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

bool copyRegularFile(const QByteArray& from, const QByteArray& to, mode_t mode, bool& created, SyncTo sync)
{
    // O_NOFOLLOW makes the open fail if the source has turned into a link since it was examined.
    const int in = ::open(from.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (in < 0)
        return false;
    // O_EXCL: never replace, or write through, anything that appeared at the destination meanwhile.
    const int out = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode & 07777);
    if (out < 0) {
        ::close(in);
        return false;
    }
    // Set as soon as the file exists, so that after a later failure the caller knows a partial
    // file has to be removed.
    created = true;
    bool ok = true;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        if (got == 0)
            break;
        if (!writeAll(out, buffer, static_cast<size_t>(got))) {
            ok = false;
            break;
        }
    }
    ::close(in);
    // The descriptor now belongs to the batch and must not be closed here.
    if (ok && sync.batch) {
        // The batch syncs and closes it with the others.
        sync.batch->addFile(out, sync.tag);
        return true;
    }
    // The calls stand before "&& ok" so that both run even after a failed copy; otherwise the
    // descriptor would leak. Their own failures count too, as a delayed write error may show only
    // here.
    ok = ::fsync(out) == 0 && ok;
    ok = ::close(out) == 0 && ok;
    return ok;
}

// Copies one entry (file, link or folder tree) to a path where nothing is. Links are copied as links, never followed;
// other kinds of entries (sockets, devices, pipes) are refused. `created` tells whether the copy made anything at
// `to`, so that a failure removes only its own work.
bool copyEntry(const QByteArray& from, const QByteArray& to, bool& created, SyncTo sync)
{
    struct stat info { };
    if (!lstatPath(from, info))
        return false;
    if (S_ISLNK(info.st_mode)) {
        // readlink neither ends the text with a zero nor reports that it cut it short. For a size
        // of 10 the buffer holds 11 bytes: a length of 10 is complete, while 11 fills the buffer
        // and is refused as possibly cut. Some file systems report size 0 for links, hence the
        // 256.
        QByteArray target(static_cast<qsizetype>(info.st_size > 0 ? info.st_size : 256) + 1, '\0');
        const ssize_t length = ::readlink(from.constData(), target.data(), static_cast<size_t>(target.size()));
        if (length < 0 || length >= target.size())
            return false;
        target.truncate(length);
        created = ::symlink(target.constData(), to.constData()) == 0;
        return created;
    }
    if (S_ISREG(info.st_mode))
        return copyRegularFile(from, to, info.st_mode, created, sync);
    if (!S_ISDIR(info.st_mode))
        return false;

    // Private to the owner while it is being filled. mkdir fails if anything is already there, so
    // two folders are never merged.
    if (::mkdir(to.constData(), S_IRWXU) != 0)
        return false;
    created = true;
    DIR* folder = ::opendir(from.constData());
    if (!folder)
        return false;
    bool ok = true;
    while (ok) {
        // readdir returns null both at the end and on an error; only errno, cleared beforehand,
        // tells them apart.
        errno = 0;
        const dirent* entry = ::readdir(folder);
        if (!entry) {
            ok = errno == 0;
            break;
        }
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        // The inner flag is not passed on: the caller cleans up from the top folder, which takes
        // everything below with it.
        bool inner = false;
        ok = copyEntry(from + '/' + name, to + '/' + name, inner, sync);
    }
    ::closedir(folder);
    if (sync.batch)
        sync.batch->addFolder(to);
    // The folder's own mode last, so a read-only folder can still be filled.
    return ok && ::chmod(to.constData(), info.st_mode & 07777) == 0;
}

// Removes an entry with all it holds; links are unlinked, not followed, and a path that is already
// gone counts as success. A folder first gets full owner rights, because a read-only one could not
// be emptied.
bool removeEntry(const QByteArray& path)
{
    struct stat info { };
    if (!lstatPath(path, info))
        return errno == ENOENT;
    if (!S_ISDIR(info.st_mode))
        return ::unlink(path.constData()) == 0;
    ::chmod(path.constData(), S_IRWXU);
    DIR* folder = ::opendir(path.constData());
    if (!folder)
        return false;
    bool ok = true;
    while (const dirent* entry = ::readdir(folder)) {
        const QByteArray name(entry->d_name);
        // The removal stands first so that one failure does not keep the remaining entries from
        // being tried.
        if (name != "." && name != "..")
            ok = removeEntry(path + '/' + name) && ok;
    }
    ::closedir(folder);
    return ::rmdir(path.constData()) == 0 && ok;
}

QByteArray realPathOf(const QByteArray& path)
{
    // With a null buffer realpath allocates the result, which must be freed. It fails for a path
    // that does not exist, and the empty array stands for that.
    char* resolved = ::realpath(path.constData(), nullptr);
    if (!resolved)
        return {};
    QByteArray real(resolved);
    ::free(resolved);
    return real;
}

// Whether `inner` is `outer` or lies inside it, both resolved to their real paths.
bool isSameOrInside(const QByteArray& inner, const QByteArray& outer)
{
    const QByteArray realOuter = realPathOf(outer);
    const QByteArray realInner = realPathOf(inner);
    if (realOuter.isEmpty() || realInner.isEmpty())
        return false;
    // The added slash keeps /a/bc from counting as inside /a/b.
    return realInner == realOuter || realInner.startsWith(realOuter + '/');
}

// The folder a path's entry lies in; a bare name lies in the working folder.
QByteArray parentOf(const QByteArray& path)
{
    const QByteArray folder = FilePathBytes::folder(path);
    return folder.isEmpty() ? QByteArray(".") : folder;
}

// Swaps two existing entries in one atomic step, so neither name is ever without an item. Returns
// 0 on success.
int exchangePaths(const QByteArray& a, const QByteArray& b)
{
    return static_cast<int>(::syscall(
        SYS_renameat2, AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), static_cast<unsigned>(RENAME_EXCHANGE)));
}

mode_t processUmask()
{
    // umask(2) can only be read by setting it, which would race other threads; the kernel shows it here.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                // The value is octal: 0022 is read as 18, which is the mask 022.
                const uint value = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return static_cast<mode_t>(value & 0777);
            }
        }
    }
    // The common default, used when the kernel's line cannot be read.
    return 022;
}

QFileDevice::Permissions permissionsOf(mode_t mode)
{
    QFileDevice::Permissions permissions;
    const std::pair<mode_t, QFileDevice::Permission> bits[]
        = {{S_IRUSR, QFileDevice::ReadOwner}, {S_IWUSR, QFileDevice::WriteOwner}, {S_IXUSR, QFileDevice::ExeOwner},
            {S_IRGRP, QFileDevice::ReadGroup}, {S_IWGRP, QFileDevice::WriteGroup}, {S_IXGRP, QFileDevice::ExeGroup},
            {S_IROTH, QFileDevice::ReadOther}, {S_IWOTH, QFileDevice::WriteOther}, {S_IXOTH, QFileDevice::ExeOther}};
    for (const auto& [bit, permission] : bits) {
        if (mode & bit)
            permissions |= permission;
    }
    return permissions;
}

bool writeBytes(const QByteArray& bytes, const QByteArray& destination, SyncTo sync)
{
    struct stat info { };
    // stat follows links, so a link to a regular file counts as replacing that file.
    const bool replacing = ::stat(destination.constData(), &info) == 0 && S_ISREG(info.st_mode);
    // A replaced file passes on its own permissions. A new one gets what the umask leaves: 0666
    // with mask 022 gives 0644.
    const mode_t mode = replacing ? (info.st_mode & 0777) : (0666 & ~processUmask());
    // A new file's syncs can wait for the batch; one that replaces a file is synced before it does.
    const bool batched = sync.batch && !replacing;
    if (!writeFileAtomically(QFile::decodeName(destination), bytes, permissionsOf(mode),
            batched ? AtomicWriteSync::Skip : AtomicWriteSync::ToDisk)
             .ok)
        return false;
    if (batched) {
        // Opened again just to give the batch a descriptor to sync; the folder is added as well,
        // since the new name is stored there.
        sync.batch->addFile(::open(destination.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC), sync.tag);
        sync.batch->addFolder(parentOf(destination));
    }
    return true;
}

} // namespace

// Makes an app name usable inside a file name: "Foo/Bar.app" becomes "Foo-Bar". The second trim
// matters for names like "Notes .app", where dropping the suffix leaves a space at the end.
QString fileNameBase(const std::optional<QString>& sourceApp)
{
    QString name = trimmedText(sourceApp.value_or(QString()));
    if (name.toLower().endsWith(QLatin1String(".app")))
        name.chop(4);
    name.replace(QLatin1Char(':'), QLatin1Char('-'));
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name = trimmedText(name);
    return name.isEmpty() ? QStringLiteral("Tovanel") : name;
}

QString datedFileName(const ClipboardEntry& item, const QString& extension)
{
    const std::optional<QString> app = item.sourceApp ? std::optional<QString>(*item.sourceApp) : std::nullopt;
    const QDateTime local = item.copiedAt.toDateTime().toLocalTime();
    // The C locale keeps digits and layout the same in every language. The quotes around "at"
    // matter, because a bare "a" would be read as the AM/PM marker.
    return fileNameBase(app) + QLatin1Char(' ')
        + QLocale::c().toString(local, QStringLiteral("yyyy-MM-dd 'at' HH.mm.ss")) + QLatin1Char('.') + extension;
}

QString lastPathComponent(const QString& path)
{
    if (path.isEmpty())
        return {};
    qsizetype end = path.size();
    // Stops at one character so that "/" survives: "/a/b/" gives "b", "///" gives "/".
    while (end > 1 && path.at(end - 1) == QLatin1Char('/'))
        --end;
    const QString trimmed = path.left(end);
    if (trimmed == QLatin1String("/"))
        return trimmed;
    return trimmed.mid(trimmed.lastIndexOf(QLatin1Char('/')) + 1);
}

// Decides name and payload without reading any blob or file, so a plan can still fail when it is
// written. An image without a blob falls back to its recognized text, and without that there is
// nothing to save.
std::optional<Plan> plan(const ClipboardEntry& item)
{
    switch (item.kind) {
    case ClipboardContentType::Text:
    case ClipboardContentType::Link:
    case ClipboardContentType::Code:
    case ClipboardContentType::Color:
        return Plan {datedFileName(item, QStringLiteral("txt")), Payload::text(EntryTexts::plainTextForPaste(item))};
    case ClipboardContentType::Image:
        if (item.blobFilename) {
            // The stored format is the label the row shows ("PNG"); file names take it in lower case.
            const QString format = item.imageFormat ? item.imageFormat->toLower() : QString();
            return Plan {datedFileName(item, format.isEmpty() ? QStringLiteral("png") : format),
                Payload::imageBlob(*item.blobFilename)};
        }
        if (item.ocrText && !trimmedText(*item.ocrText).isEmpty())
            return Plan {datedFileName(item, QStringLiteral("txt")), Payload::text(*item.ocrText)};
        return std::nullopt;
    case ClipboardContentType::File:
        return Plan {lastPathComponent(item.text), Payload::copyFile(item.text)};
    }
    return std::nullopt;
}

Plan filePlan(const QByteArray& path)
{
    // The name is escaped to fit a QString, while the payload keeps the raw path bytes, so a name
    // that is not UTF-8 can still be opened.
    return Plan {FilePathBytes::escaped(FilePathBytes::fileName(path)), Payload::copyLocalFile(path)};
}

// A slash would lead into another folder, and a zero character would cut the path short in the
// system calls.
bool isSafeFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(u'\0'));
}

// Lists the folder's names in lower case, the form folderNames takes. A folder that cannot be
// opened gives the same empty set as an empty one.
QSet<QString> takenNames(const QString& folder)
{
    QSet<QString> taken;
    DIR* listing = ::opendir(encoded(folder).constData());
    if (!listing)
        return taken;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        // Every byte kept: a name that is not UTF-8 clashes with itself only.
        if (name != "." && name != "..")
            taken.insert(FilePathBytes::escaped(name).toLower());
    }
    ::closedir(listing);
    return taken;
}

QList<std::optional<QString>> folderNames(const QStringList& suggested, const QSet<QString>& takenLowercased)
{
    QStringList safe;
    for (const QString& name : suggested) {
        if (isSafeFileName(name))
            safe.append(name);
    }
    // Only acceptable names are made unique, so the counter below moves on just for those. For
    // "a.txt", "..", "a.txt" the first and third places take the two unique names and the second
    // stays empty, which keeps the result in step with the input.
    const QStringList unique = uniqueShareFileNames(safe, takenLowercased);
    QList<std::optional<QString>> names;
    qsizetype next = 0;
    for (const QString& name : suggested)
        names.append(isSafeFileName(name) ? std::optional<QString>(unique.at(next++)) : std::nullopt);
    return names;
}

bool copyFileReplacing(const QString& source, const QString& destination)
{
    return copyFileReplacing(encoded(source), encoded(destination));
}

bool copyFileReplacing(const QByteArray& from, const QByteArray& to, SyncTo sync)
{
    struct stat sourceInfo { };
    if (from.isEmpty() || to.isEmpty() || !lstatPath(from, sourceInfo))
        return false;
    const QByteArray parent = parentOf(to);
    // Copying a folder into itself would keep finding its own copy and never end.
    if (S_ISDIR(sourceInfo.st_mode) && isSameOrInside(parent, from))
        return false;

    struct stat destinationInfo { };
    if (!lstatPath(to, destinationInfo)) {
        // Only ENOENT proves that the place is free; after any other error something may be there.
        if (errno != ENOENT)
            return false;
        bool created = false;
        if (copyEntry(from, to, created, sync)) {
            if (sync.batch)
                sync.batch->addFolder(parent);
            return true;
        }
        // Only what this copy made is removed, never an item another writer put there meanwhile.
        if (created)
            removeEntry(to);
        return false;
    }
    // Replacing the source with itself, or an item that contains it, would destroy what is being
    // copied. Real paths are compared, so a link leading to the source is caught as well.
    if (isSameOrInside(from, to) || isSameOrInside(to, from))
        return false;

    // Lies in the destination's folder because rename works only within one file system; the
    // random part keeps parallel saves apart.
    const QByteArray temporary
        = parent + "/.tovanel-saveas-" + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toLatin1();
    // What replaces an item is on the disk before it does: the copy is synced as it is made.
    bool created = false;
    if (!copyEntry(from, temporary, created, {})) {
        removeEntry(temporary);
        return false;
    }
    if (sync.batch)
        sync.batch->addFolder(parent);
    const bool folders = S_ISDIR(sourceInfo.st_mode) || S_ISDIR(destinationInfo.st_mode);
    if (!folders) {
        // rename replaces the old item in one step, so others see either the old or the new one.
        if (::rename(temporary.constData(), to.constData()) == 0)
            return true;
        removeEntry(temporary);
        return false;
    }
    // rename(2) cannot put a folder over a file or a non-empty folder: swap the two, then drop the old item.
    if (exchangePaths(temporary, to) != 0) {
        removeEntry(temporary);
        return false;
    }
    // After the swap the temporary name holds the old item. The new one is already in place, so a
    // failed removal does not change the result.
    removeEntry(temporary);
    return true;
}

bool writePayload(const Payload& payload, const QString& destination, const BlobReader& readBlob)
{
    return writePayload(payload, encoded(destination), readBlob);
}

bool writePayload(const Payload& payload, const QByteArray& destination, const BlobReader& readBlob, SyncTo sync)
{
    switch (payload.kind) {
    case Payload::Kind::Text:
        return writeBytes(payload.value.toUtf8(), destination, sync);
    case Payload::Kind::ImageBlob: {
        // Without a reader or without the blob nothing is written, and an existing destination
        // stays as it is.
        const std::optional<QByteArray> bytes = readBlob ? readBlob(payload.value) : std::nullopt;
        return bytes && writeBytes(*bytes, destination, sync);
    }
    case Payload::Kind::CopyFile:
        // The raw path wins when there is one, because encoding text again cannot restore bytes
        // that were not valid text.
        return copyFileReplacing(
            payload.localPath.isEmpty() ? encoded(payload.value) : payload.localPath, destination, sync);
    }
    return false;
}

} // namespace tovanel::SaveAsExport
