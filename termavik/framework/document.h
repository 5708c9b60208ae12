#pragma once

#include "framework/cmdtarget.h"

#include <QDataStream>
#include <QString>

#include <vector>

class CView;
class CSingleDocTemplate;

// The stream a document's serialisation writes to or reads from.
class CArchive {
  public:
    enum Mode { store, load };
    CArchive(QIODevice* device, Mode mode) : m_stream(device), m_mode(mode) {}
    bool IsStoring() const { return m_mode == store; }
    QDataStream& Stream() { return m_stream; }

  private:
    QDataStream m_stream;
    Mode m_mode;
};

// A document: its title and file name, its views, and the serialisation hook
// that Save and Open go through. Save and Save As are handled here.
class CDocument : public CCmdTarget {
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
    const QString& GetPathName() const { return m_strPathName; }
    void SetPathName(const QString& path);
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }
    // Asks whether to save a modified document; false when the user cancels.
    virtual bool SaveModified();

    void AddView(CView* view);
    void RemoveView(CView* view);
    const std::vector<CView*>& Views() const { return m_views; }

    CSingleDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    void SetDocTemplate(CSingleDocTemplate* t) { m_pDocTemplate = t; }

  private:
    QString m_strTitle;
    QString m_strPathName;
    bool m_bModified = false;
    std::vector<CView*> m_views;
    CSingleDocTemplate* m_pDocTemplate = nullptr;
};
