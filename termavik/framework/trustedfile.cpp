#include "framework/trustedfile.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

QString Shown(const QByteArray& path) {
    return QFile::decodeName(path);
}

QString SystemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

bool TrustedOwner(uid_t uid, uid_t programOwner) {
    return uid == 0 || uid == programOwner;
}

QString Foreign(const QString& what, uid_t uid) {
    return QStringLiteral("%1 belongs to user %2, neither root nor the program's owner")
        .arg(what)
        .arg(uid);
}

// The folder above `path`: "/" above "/x".
QByteArray Parent(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

// Why `folder` (which the system resolves, links and all) could be changed
// by others; nothing when it cannot.
std::optional<QString> FolderRefusal(const QByteArray& folder, uid_t programOwner) {
    struct stat st {};
    const QString what = QStringLiteral("the folder %1").arg(Shown(folder));
    if (::stat(folder.constData(), &st) != 0)
        return what + QStringLiteral(": ") + SystemError(errno);
    if (!S_ISDIR(st.st_mode)) return what + QStringLiteral(" is not a folder");
    if (!TrustedOwner(st.st_uid, programOwner)) return Foreign(what, st.st_uid);
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) && !(st.st_mode & S_ISVTX))
        return what + QStringLiteral(" may be written by its group or by other users");
    return std::nullopt;
}

// The same for every folder above `path`, up to the root.
std::optional<QString> FoldersRefusal(QByteArray path, uid_t programOwner) {
    do {
        path = Parent(path);
        if (std::optional<QString> refusal = FolderRefusal(path, programOwner)) return refusal;
    } while (path != "/");
    return std::nullopt;
}

std::optional<QString> FileRefusal(const QByteArray& file, uid_t programOwner) {
    struct stat st {};
    if (::lstat(file.constData(), &st) != 0) return SystemError(errno);
    if (!S_ISREG(st.st_mode)) return QStringLiteral("it is not a regular file");
    if (!TrustedOwner(st.st_uid, programOwner)) return Foreign(QStringLiteral("it"), st.st_uid);
    if (st.st_mode & (S_IWGRP | S_IWOTH))
        return QStringLiteral("it may be written by its group or by other users");
    return std::nullopt;
}

}  // namespace

FileCheck CheckModuleFile(const QString& path, uid_t programOwner) {
    FileCheck check;
    const QByteArray given =
        QFile::encodeName(QDir::cleanPath(QDir::current().absoluteFilePath(path)));
    const auto refuse = [&](const QString& why) {
        check.refusal = path + QStringLiteral(": ") + why;
        return check;
    };
    // Resolving follows links without opening anything, a FIFO included.
    char* resolved = ::realpath(given.constData(), nullptr);
    if (!resolved) return refuse(SystemError(errno));
    const QByteArray file(resolved);
    std::free(resolved);
    if (std::optional<QString> why = FileRefusal(file, programOwner)) return refuse(*why);
    for (const QByteArray& way : {given, file}) {
        if (std::optional<QString> why = FoldersRefusal(way, programOwner)) return refuse(*why);
    }
    check.file = file;
    return check;
}

// The program's file by the link the system keeps to it, read rather than
// followed: an emulator such as qemu-user answers the reading with the
// emulated program, where following it would reach the emulator itself.
bool ProgramOwner(uid_t& owner) {
    char name[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", name, sizeof name - 1);
    if (length <= 0) return false;
    name[length] = '\0';
    struct stat st {};
    if (::stat(name, &st) != 0) return false;
    owner = st.st_uid;
    return true;
}
