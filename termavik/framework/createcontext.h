#pragma once

#include <functional>

class CDocument;
class CView;

// Stands for the run-time class of a view: makes one, owned by its frame.
using ViewFactory = std::function<CView*()>;

// What a frame needs to build its view: the document the view shows and how
// to make it.
struct CCreateContext {
    CDocument* m_pCurrentDoc = nullptr;
    ViewFactory m_newView;
};
