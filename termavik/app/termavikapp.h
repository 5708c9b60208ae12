#pragma once

#include "framework/application.h"

// The application: its start-up step builds the one document, frame and view.
class CTermavikApp : public CWinApp {
  public:
    CTermavikApp();
    bool InitInstance() override;

  private:
    void OnAppAbout();
};
