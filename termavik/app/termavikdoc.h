#pragma once

#include "framework/document.h"

// The document holds no data: Save writes an empty file, Open reads nothing.
class CTermavikDoc : public CDocument {
  public:
    bool OnNewDocument() override;
    void Serialize(CArchive& ar) override;
};
