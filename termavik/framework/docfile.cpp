#include "framework/docfile.h"

#include <QFileInfo>

#include <suite/printable.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

bool IsEscape(const QString& name, qsizetype i) {
    const char16_t c = name[i].unicode();
    return c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF &&
           !(i > 0 && QChar::isHighSurrogate(name[i - 1].unicode()));
}

QString ErrnoText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString KindText(const struct stat& st) {
    return S_ISDIR(st.st_mode) ? QStringLiteral("It is a folder.")
                               : QStringLiteral("It is not a plain file.");
}

// Opens a regular file in `dir` without waiting on whatever may have taken
// its place since it was looked at, and checks again on the open descriptor.
int OpenRegular(int dir, const QByteArray& name, int access, int& error) {
    const int fd = ::openat(dir, name.constData(), access | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = 0;
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

int OpenRegular(const QByteArray& path, int access, int& error) {
    return OpenRegular(AT_FDCWD, path, access, error);
}

// The folder part of a path and its last component.
std::pair<QByteArray, QByteArray> SplitPath(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return {QByteArray("."), path};
    return {slash == 0 ? QByteArray("/") : path.left(slash), path.mid(slash + 1)};
}

// A temporary name that fits in any folder that holds the target: short,
// hidden, and unlikely to be taken.
QByteArray TemporaryName() {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, sizeof kLetters - 2);
    QByteArray name(".tmp-");
    for (int k = 0; k < 6; ++k)
        name += kLetters[pick(random)];
    return name;
}

// A rename flag the file system does not know: the rename is then done the
// plain way, with a last look at the target beside it.
bool Unsupported(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

// Follows symbolic links to the name that is really written, so that a link
// stays a link. A dangling link leads to the file it names.
QByteArray ResolveLinks(QByteArray path) {
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        QByteArray target(st.st_size > 0 ? st.st_size + 1 : 4096, '\0');
        const ssize_t n = ::readlink(path.constData(), target.data(), target.size());
        if (n <= 0 || n >= target.size()) break;
        target.truncate(n);
        if (!target.startsWith('/')) {
            const qsizetype slash = path.lastIndexOf('/');
            target.prepend(slash < 0 ? QByteArray() : path.left(slash + 1));
        }
        path = target;
    }
    return path;
}

// The permission bits decide, for root as well: the system lets root write a
// file that no one may write, an editor's user expects a refusal.
bool MayWrite(int dir, const QByteArray& name, const struct stat& st) {
    if (::faccessat(dir, name.constData(), W_OK, AT_EACCESS) != 0) return false;
    return ::geteuid() != 0 || (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

}  // namespace

QString FileNameFromNative(const QByteArray& native) {
    if (native.isValidUtf8()) return QString::fromUtf8(native);
    const auto* p = reinterpret_cast<const unsigned char*>(native.constData());
    QString name;
    for (qsizetype i = 0; i < native.size();) {
        const auto length = static_cast<qsizetype>(suite::Utf8SequenceLength(
            std::string_view(native.constData() + i, static_cast<std::size_t>(native.size() - i))));
        if (length == 0) {
            name.append(QChar(static_cast<char16_t>(kEscapeBase + p[i])));
            ++i;
        } else {
            name.append(QString::fromUtf8(native.constData() + i, length));
            i += length;
        }
    }
    return name;
}

QByteArray NativeFileName(const QString& name) {
    QByteArray native;
    qsizetype run = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!IsEscape(name, i)) continue;
        native += name.mid(run, i - run).toUtf8();
        native += static_cast<char>(name[i].unicode() - kEscapeBase);
        run = i + 1;
    }
    native += name.mid(run).toUtf8();
    return native;
}

QString DisplayFileName(const QString& name) {
    QString shown = name;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (IsEscape(shown, i)) shown[i] = QChar::ReplacementCharacter;
    }
    return shown;
}

std::unique_ptr<QFile> OpenDocumentForReading(const QString& path, QString& reason) {
    const QByteArray native = NativeFileName(path);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0) {
        reason = ErrnoText(errno);
        return nullptr;
    }
    if (!S_ISREG(st.st_mode)) {
        reason = KindText(st);
        return nullptr;
    }
    int error = 0;
    const int fd = OpenRegular(native, O_RDONLY, error);
    if (fd < 0) {
        reason = error ? ErrnoText(error) : QStringLiteral("It is not a plain file.");
        return nullptr;
    }
    auto file = std::make_unique<QFile>();
    file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    return file;
}

DocumentFileWriter::DocumentFileWriter(const QString& path)
    : target_(ResolveLinks(NativeFileName(path))) {}

DocumentFileWriter::~DocumentFileWriter() {
    file_.close();
    if (fd_ >= 0) ::close(fd_);
    if (!temp_.isEmpty()) ::unlinkat(dir_, temp_.constData(), 0);
    if (dir_ >= 0) ::close(dir_);
}

bool DocumentFileWriter::Fail(const QString& reason) {
    error_ = reason;
    return false;
}

bool DocumentFileWriter::FailErrno() {
    return Fail(ErrnoText(errno));
}

// Everything happens inside the target's folder, by names relative to it, so
// that a path as long as the system allows still takes its temporary file.
bool DocumentFileWriter::Open() {
    auto [folder, leaf] = SplitPath(target_);
    leaf_ = leaf;
    dir_ = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dir_ < 0) return FailErrno();
    if (::fstatat(dir_, leaf_.constData(), &old_, 0) == 0) {
        exists_ = true;
        if (!S_ISREG(old_.st_mode)) return Fail(KindText(old_));
        if (!MayWrite(dir_, leaf_, old_))
            return Fail(QStringLiteral("Its permissions do not allow writing it."));
    } else if (errno != ENOENT) {
        return FailErrno();
    }
    // A file with other names would lose them to a replacement.
    const bool opened = (exists_ && old_.st_nlink > 1) ? OpenInPlace() : OpenTemporary();
    if (!opened) return false;
    file_.open(fd_, QIODevice::WriteOnly, QFileDevice::DontCloseHandle);
    return true;
}

bool DocumentFileWriter::OpenTemporary() {
    QByteArray name;
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        name = TemporaryName();
        fd_ = ::openat(dir_, name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) {
        // In place only where the folder refuses new names; on a full file
        // system the old contents would be gone before the new ones fit.
        const bool full = errno == ENOSPC || errno == EDQUOT;
        return exists_ && !full ? OpenInPlace() : FailErrno();
    }
    temp_ = name;
    if (!exists_) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd_, 0666 & ~mask);
        return true;
    }
    // The replacement takes the old file's owner and mode; where the user
    // cannot give it that owner, the old file is written in place instead.
    if (::fchown(fd_, old_.st_uid, old_.st_gid) != 0 || ::fchmod(fd_, old_.st_mode & 07777) != 0) {
        ::close(fd_);
        fd_ = -1;
        ::unlinkat(dir_, temp_.constData(), 0);
        temp_.clear();
        return OpenInPlace();
    }
    return true;
}

bool DocumentFileWriter::OpenInPlace() {
    int error = 0;
    fd_ = OpenRegular(dir_, leaf_, O_WRONLY, error);
    if (fd_ < 0) return Fail(error ? ErrnoText(error) : QStringLiteral("It is not a plain file."));
    if (::ftruncate(fd_, 0) != 0) return FailErrno();
    return true;
}

// Where the temporary file cannot take the old one's place (a folder that
// refuses the rename), its contents are written into the old file.
bool DocumentFileWriter::CopyTemporaryInPlace() {
    const int from = fd_;
    fd_ = -1;
    if (!OpenInPlace()) {
        ::close(from);
        return false;
    }
    char buf[65536];
    off_t offset = 0;
    for (;;) {
        const ssize_t n = ::pread(from, buf, sizeof buf, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(fd_, buf + done, n - done);
            if (w < 0 && errno == EINTR) continue;
            if (w < 0) {
                ::close(from);
                return FailErrno();
            }
            done += w;
        }
        offset += n;
    }
    ::close(from);
    return true;
}

// The name was free when the file was opened: it is taken only if it still
// is. If something took it meanwhile, that is looked at first.
bool DocumentFileWriter::ReplaceTarget() {
    if (exists_) return ExchangeWithTarget();
    if (::renameat2(dir_, temp_.constData(), dir_, leaf_.constData(), RENAME_NOREPLACE) == 0) {
        temp_.clear();
        return true;
    }
    if (errno != EEXIST && !Unsupported(errno)) return false;
    return ExchangeWithTarget();
}

// The two names swap their files in one step; what then stands under the
// temporary name is what stood at the target. Anything but a regular file
// goes straight back, so that a FIFO, a device, a link or a folder put there
// while the file was written is never replaced.
bool DocumentFileWriter::ExchangeWithTarget() {
    struct stat st {};
    if (::renameat2(dir_, temp_.constData(), dir_, leaf_.constData(), RENAME_EXCHANGE) == 0) {
        if (::fstatat(dir_, temp_.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            !S_ISREG(st.st_mode)) {
            ::renameat2(dir_, temp_.constData(), dir_, leaf_.constData(), RENAME_EXCHANGE);
            return Fail(KindText(st));
        }
        ::unlinkat(dir_, temp_.constData(), 0);
        temp_.clear();
        return true;
    }
    if (errno == ENOENT) {
        // The target went away meanwhile: the name is free again.
        if (::renameat2(dir_, temp_.constData(), dir_, leaf_.constData(), RENAME_NOREPLACE) != 0)
            return errno == EEXIST ? Fail(QStringLiteral("It was replaced while it was written."))
                                   : false;
        temp_.clear();
        return true;
    }
    if (!Unsupported(errno)) return false;
    // A file system without the swap: one last look, then the plain rename.
    if (::fstatat(dir_, leaf_.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode))
        return Fail(KindText(st));
    if (::renameat(dir_, temp_.constData(), dir_, leaf_.constData()) != 0) return false;
    temp_.clear();
    return true;
}

bool DocumentFileWriter::Commit() {
    if (!file_.flush() || file_.error() != QFileDevice::NoError) return Fail(file_.errorString());
    file_.close();
    if (::fsync(fd_) != 0 && errno != EINVAL) return FailErrno();
    if (!temp_.isEmpty() && !ReplaceTarget()) {
        if (!error_.isEmpty()) return false;
        if (!exists_ || !CopyTemporaryInPlace()) return error_.isEmpty() ? FailErrno() : false;
    }
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) return FailErrno();
    return true;
}
