/*
 * Writes and reads files for the tests and turns PDF files into comparable text by running
 * pdftotext and pdfinfo. PdfLines builds on PdfText. A failed read or a tool that cannot start
 * comes back as a value, while a failed open or write is reported to GoogleTest.
 */
#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

void WriteFile(const QString& path, const QByteArray& content, mode_t mode) {
    const QByteArray native = QFile::encodeName(path);
    // open applies its mode only to a new file, and through the umask, so the fchmod below sets
    // the exact mode in both cases.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // A failed ASSERT_GE returns from this function alone, which must therefore stay void; the
    // caller carries on.
    ASSERT_GE(fd, 0) << path.toStdString();
    EXPECT_EQ(::write(fd, content.constData(), content.size()), content.size());
    ::fchmod(fd, mode);
    ::close(fd);
}

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

QString PdfText(const QString& pdf, const QStringList& options) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), options + QStringList{pdf, QStringLiteral("-")});
    // However long a busy machine takes: the test's own time limit is the bound.
    if (!p.waitForFinished(-1)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString PdfInfo(const QString& pdf, const QString& field) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!p.waitForFinished(-1)) return {};
    // The colon keeps "Page" from matching "Pages:" or "Page size:"; a line "Title:   Report"
    // yields "Report".
    const QString prefix = field + u':';
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) {
        if (line.startsWith(prefix)) return line.mid(prefix.size()).trimmed();
    }
    return {};
}

QStringList PdfLines(const QString& pdf) {
    QStringList lines;
    for (const QString& line : PdfText(pdf, {QStringLiteral("-layout")}).split(u'\n')) {
        if (!line.trimmed().isEmpty()) lines.append(line.trimmed());
    }
    return lines;
}

QStringList QtLines(const std::vector<std::string>& lines) {
    QStringList out;
    for (const std::string& line : lines)
        out.append(QString::fromStdString(line));
    return out;
}
