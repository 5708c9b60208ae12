#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>
#include <string>
#include <vector>

// Creates or replaces the file at `path` with `content` and this mode.
void WriteFile(const QString& path, const QByteArray& content = {}, mode_t mode = 0644);
// The whole content of a file; "<unreadable>" when it cannot be read.
QByteArray ReadFile(const QString& path);

// What pdftotext makes of a PDF file with these options; empty when it
// cannot be run.
QString PdfText(const QString& pdf, const QStringList& options);
// A field of a PDF file's document information ("Title", "Creator"), as
// pdfinfo shows it; empty when it cannot be read.
QString PdfInfo(const QString& pdf, const QString& field);
// The lines of a PDF file's text in their layout, trimmed, blank lines left out.
QStringList PdfLines(const QString& pdf);

// Lines as Qt strings, as the view's description and the PDF text hold them.
QStringList QtLines(const std::vector<std::string>& lines);
