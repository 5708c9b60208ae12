#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

#include <sys/stat.h>

// File names as the system holds them: bytes, mostly but not always UTF-8.
// A byte that is no part of valid UTF-8 is kept in the text as the lone
// surrogate U+DC00 + byte, which shows as a replacement character and turns
// back into the same byte, so that a file named in any encoding can still be
// opened and saved under its own name. Valid UTF-8 reads as it always does.
QString FileNameFromNative(const QByteArray& native);
QByteArray NativeFileName(const QString& name);
// A file name as the user reads it: each byte that is no part of valid UTF-8
// shows as U+FFFD, the replacement character (the window system would show a
// lone surrogate as "?" or not at all).
QString DisplayFileName(const QString& name);

// Opens a document's file for reading without ever waiting: a FIFO or a
// device would block or answer with data that is no document, so anything
// but a regular file is refused. Null on failure, with `reason` set to a
// sentence for the user.
std::unique_ptr<QFile> OpenDocumentForReading(const QString& path, QString& reason);

// Writes a document's file so that nothing but the file's contents change:
// - a target that exists and is not a regular file (folder, FIFO, device) is
//   refused, and so is a file whose permission bits forbid writing it (as
//   root too, whom the system would let write a file that no one may write);
// - a symbolic link is followed and stays a link;
// - the new contents go to a temporary file beside the target, under a short
//   name that fits wherever the target's own name fits; it takes the old
//   file's owner, group and mode and replaces it only once complete, and
//   never replaces anything but a regular file, not even one put in the
//   target's place while the file was being written;
// - where that cannot be done (a folder the user may not write, an owner the
//   user cannot give, a file with several hard links) the file is written in
//   place; never on a full file system, where the old contents would be lost.
// Nothing is touched before Open succeeds; an uncommitted temporary file is
// removed.
class DocumentFileWriter {
  public:
    explicit DocumentFileWriter(const QString& path);
    ~DocumentFileWriter();
    DocumentFileWriter(const DocumentFileWriter&) = delete;
    DocumentFileWriter& operator=(const DocumentFileWriter&) = delete;

    bool Open();
    QIODevice* Device() { return &file_; }
    // Completes the file; false when any write failed.
    bool Commit();
    const QString& ErrorString() const { return error_; }

  private:
    bool Fail(const QString& reason);
    bool FailErrno();
    bool OpenTemporary();
    bool OpenInPlace();
    bool CopyTemporaryInPlace();
    // Puts the temporary file in the target's place; false with error_ set
    // when something else took that place, false with errno set when the
    // folder refuses the rename.
    bool ReplaceTarget();
    bool ExchangeWithTarget();

    QByteArray target_;  // the path written, links resolved
    QByteArray leaf_;    // its last component, inside dir_
    QByteArray temp_;    // the temporary file's name inside dir_; empty while writing in place
    int dir_ = -1;       // the target's folder
    bool exists_ = false;
    struct stat old_ {};
    int fd_ = -1;
    QFile file_;
    QString error_;
};
