#pragma once

#include "framework/cmdtarget.h"

#include <QObject>
#include <QString>

// What a document's serialisation is handed on Save and Open. The hook is
// what counts: Save creates the file around it and Open reads nothing unless
// it does. The one document class there is stores and loads nothing, so the
// archive offers nothing to read or write with.
class CArchive {};

// A document: its title and file name, and the serialisation hook that Save
// and Open go through. Save and Save As are handled here. It knows nothing of
// the windows that show it: they follow titleChanged.
class CDocument : public QObject, public CCmdTarget {
    Q_OBJECT
  public:
    CDocument();
    ~CDocument() override;

    virtual bool OnNewDocument();
    // Reads `path` through Serialize. A file that cannot be opened is reported
    // and leaves the document as it was.
    virtual bool OnOpenDocument(const QString& path);
    // Writes `path` through Serialize; the old file is replaced only once the
    // new one is complete.
    virtual bool OnSaveDocument(const QString& path);
    virtual void Serialize(CArchive& ar);

    // Save As when `path` is empty or `replace` is set; returns false when the
    // user cancelled or the file could not be written.
    bool DoSave(const QString& path, bool replace = true);
    bool DoFileSave();

    const QString& GetTitle() const { return m_strTitle; }
    void SetTitle(const QString& title);
    void SetPathName(const QString& path);
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }
    // Asks whether to save a modified document; false when the user cancels.
    virtual bool SaveModified();

  signals:
    // The title changed: the frames showing the document put it in theirs.
    void titleChanged();

  private:
    QString m_strTitle;
    QString m_strPathName;
    bool m_bModified = false;
};
