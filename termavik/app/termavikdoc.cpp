#include "app/termavikdoc.h"

bool CTermavikDoc::OnNewDocument() {
    return CDocument::OnNewDocument();
}

// The figures live in the view's dialog and are entered once per run: a file
// carries none of them. Save therefore writes zero bytes and Open reads none.
void CTermavikDoc::Serialize(CArchive&) {}
