#include "framework/document.h"

#include "framework/afx.h"
#include "framework/docfile.h"
#include "rules/commandids.h"

#include <QFile>
#include <QFileInfo>

namespace {
void ReportFileError(const QString& what, const QString& path, const QString& reason) {
    // All three strings go in through one arg call, so a file name containing "%3" is not taken
    // for a placeholder.
    AfxMessageBox(QStringLiteral("%1 \"%2\".\n%3").arg(what, DisplayFileName(path), reason),
                  QMessageBox::Warning);
}
}  // namespace

CDocument::CDocument() {
    OnCommand(ids::kFileSave, [this] { DoFileSave(); });
    OnCommand(ids::kFileSaveAs, [this] { DoSave(QString()); });
}

CDocument::~CDocument() = default;

bool CDocument::OnNewDocument() {
    m_strPathName.clear();
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnOpenDocument(const QString& path) {
    QString reason;
    const std::unique_ptr<QFile> file = OpenDocumentForReading(path, reason);
    if (!file) {
        ReportFileError(QStringLiteral("Cannot open the document"), path, reason);
        return false;
    }
    CArchive ar;
    Serialize(ar);
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnSaveDocument(const QString& path) {
    DocumentFileWriter file(path);
    if (!file.Open()) {
        ReportFileError(QStringLiteral("Cannot save the document"), path, file.ErrorString());
        return false;
    }
    CArchive ar;
    Serialize(ar);
    // The modified flag is cleared only after Commit succeeds, so a document whose save failed
    // still counts as modified.
    if (!file.Commit()) {
        ReportFileError(QStringLiteral("Cannot save the document"), path, file.ErrorString());
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

void CDocument::Serialize(CArchive&) {}

bool CDocument::DoFileSave() {
    // Without a stored path DoSave prompts, offering the title; with one it writes there directly.
    return DoSave(m_strPathName, m_strPathName.isEmpty());
}

bool CDocument::DoSave(const QString& path, bool replace) {
    QString name = path;
    if (name.isEmpty() || replace) {
        name = name.isEmpty() ? m_strTitle : name;
        if (!AfxPromptFileName(name, false)) return false;
    }
    if (!OnSaveDocument(name)) return false;
    SetPathName(name);
    return true;
}

void CDocument::SetTitle(const QString& title) {
    m_strTitle = title;
    emit titleChanged();
}

void CDocument::SetPathName(const QString& path) {
    m_strPathName = path;
    SetTitle(DisplayFileName(QFileInfo(path).fileName()));
}

bool CDocument::SaveModified() {
    if (!IsModified()) return true;
    const auto answer =
        AfxMessageBox(QStringLiteral("Save changes to %1?").arg(m_strTitle), QMessageBox::Question,
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel) return false;
    // No goes on without saving; Yes goes on only if the save works, so a cancelled file prompt or
    // a failed write also returns false.
    return answer == QMessageBox::No || DoFileSave();
}
