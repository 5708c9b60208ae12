#pragma once

#include "framework/createcontext.h"
#include "rules/resourcetable.h"

#include <QString>

#include <functional>
#include <memory>

class CDocument;
class CFrameWnd;

// Factories standing for the run-time classes a template creates on demand
// (the view's is in createcontext.h: the frame makes the view).
using DocumentFactory = std::function<std::unique_ptr<CDocument>()>;
using FrameFactory = std::function<std::unique_ptr<CFrameWnd>()>;

template <class T>
DocumentFactory DocumentClass() {
    return [] { return std::make_unique<T>(); };
}
template <class T>
FrameFactory FrameClass() {
    return [] { return std::make_unique<T>(); };
}
template <class T>
ViewFactory ViewClass() {
    return [] { return new T(); };
}

// The single-document template: one document, one frame and one view for the
// whole run. The first New or Open creates them; later ones reuse them. It
// alone knows the three classes it joins: the frame builds its view from the
// create context, and the document tells whoever shows it of a new title.
class CSingleDocTemplate {
  public:
    CSingleDocTemplate(int resourceId, DocumentFactory doc, FrameFactory frame, ViewFactory view);
    ~CSingleDocTemplate();

    // An empty `path` makes a new document. Returns null on failure (after a
    // message); a failed Open of an existing document leaves it as it was.
    CDocument* OpenDocumentFile(const QString& path, bool makeVisible = true);

    QString GetDocString(DocString field) const;
    CFrameWnd* Frame() const { return m_frame.get(); }
    QString UntitledName() const;

  private:
    bool CreateFrame();

    int m_nIDResource;
    DocumentFactory m_newDocument;
    FrameFactory m_newFrame;
    ViewFactory m_newView;
    std::unique_ptr<CDocument> m_doc;
    std::unique_ptr<CFrameWnd> m_frame;
};
