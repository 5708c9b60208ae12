// main() of the window tests: widgets need the application object, and the
// form layer its set-up, before the first test builds a window.
#include <gtest/gtest.h>

#include <QApplication>

#include "forms/form.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    forms::InitializeToolkit();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
