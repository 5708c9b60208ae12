#include "framework/doctemplate.h"

#include "framework/afx.h"
#include "framework/document.h"
#include "framework/frame.h"

CSingleDocTemplate::CSingleDocTemplate(int resourceId, DocumentFactory doc, FrameFactory frame,
                                       ViewFactory view)
    : m_nIDResource(resourceId),
      m_newDocument(std::move(doc)),
      m_newFrame(std::move(frame)),
      m_newView(std::move(view)) {}

// The frame goes first: its view refers to the document.
CSingleDocTemplate::~CSingleDocTemplate() {
    m_frame.reset();
    m_doc.reset();
}

QString CSingleDocTemplate::GetDocString(DocString field) const {
    return AfxDocString(m_nIDResource, field);
}

QString CSingleDocTemplate::UntitledName() const {
    const QString name = GetDocString(DocString::docName);
    return name.isEmpty() ? QStringLiteral("Untitled") : name;
}

bool CSingleDocTemplate::CreateFrame() {
    m_frame = m_newFrame();
    CCreateContext context{m_doc.get(), m_newView};
    if (!m_frame->LoadFrame(m_nIDResource, context)) {
        m_frame.reset();
        return false;
    }
    // A main window that is already set keeps that role.
    if (!AfxGetMainWnd()) AfxSetMainWnd(m_frame.get());
    return true;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const QString& path, bool makeVisible) {
    const bool created = !m_doc;
    if (created) {
        m_doc = m_newDocument();
        if (!CreateFrame()) {
            m_doc.reset();
            AfxMessageBox(QStringLiteral("Failed to create an empty document."),
                          QMessageBox::Critical);
            return nullptr;
        }
    } else if (!m_doc->SaveModified()) {
        return nullptr;
    }

    // Undoes only what this call created: a failed first open drops the frame before the document,
    // while a failed later one keeps both.
    const auto fail = [&]() -> CDocument* {
        if (created) {
            if (AfxGetMainWnd() == m_frame.get()) AfxSetMainWnd(nullptr);
            m_frame.reset();
            m_doc.reset();
        }
        return nullptr;
    };

    if (path.isEmpty()) {
        m_doc->SetTitle(UntitledName());
        if (!m_doc->OnNewDocument()) return fail();
        // OnNewDocument is virtual, so a title set by an override is replaced here.
        m_doc->SetTitle(UntitledName());
    } else {
        if (!m_doc->OnOpenDocument(path)) return fail();
        // Follows the successful open, so a failed one keeps the old path and title.
        m_doc->SetPathName(path);
    }
    m_frame->InitialUpdateFrame(m_doc.get(), makeVisible);
    return m_doc.get();
}
