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
// - the new contents go to a temporary file beside the target, which takes
//   the old file's owner, group and mode and replaces it only once complete;
// - where that cannot be done (a folder the user may not write, an owner the
//   user cannot give, a file with several hard links) the file is written in
//   place.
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

    QByteArray target_;
    QByteArray temp_;  // empty while writing in place
    bool exists_ = false;
    struct stat old_ {};
    int fd_ = -1;
    QFile file_;
    QString error_;
};
