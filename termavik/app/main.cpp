#include "app/termavikapp.h"

// The one application object.
CTermavikApp theApp;

int main(int argc, char** argv) {
    return theApp.Run(argc, argv);
}
