#pragma once

#include <QString>

#include <functional>
#include <memory>

class CDocument;
class CFrameWnd;
class CView;

// Factories standing for the run-time classes a template creates on demand.
using DocumentFactory = std::function<std::unique_ptr<CDocument>()>;
using FrameFactory = std::function<std::unique_ptr<CFrameWnd>()>;
using ViewFactory = std::function<CView*()>;  // the view is owned by its frame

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

// What a frame needs to build its view.
struct CCreateContext {
    CDocument* m_pCurrentDoc = nullptr;
    ViewFactory m_newView;
};

// The single-document template: one document, one frame and one view for the
// whole run. The first New or Open creates them; later ones reuse them.
class CSingleDocTemplate {
  public:
    // Fields of the document string, in order.
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName
    };

    CSingleDocTemplate(int resourceId, DocumentFactory doc, FrameFactory frame, ViewFactory view);
    ~CSingleDocTemplate();

    // An empty `path` makes a new document. Returns null on failure (after a
    // message); a failed Open of an existing document leaves it as it was.
    CDocument* OpenDocumentFile(const QString& path, bool makeVisible = true);

    QString GetDocString(DocStringIndex index) const;
    CDocument* Document() const { return m_doc.get(); }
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
