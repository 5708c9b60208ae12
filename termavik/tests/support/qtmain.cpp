#include "tests/support/modal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

// The main of termavik's widget tests. The application object exists before
// the first test; like the program's, it sets the C library's locale from the
// environment. Settings go to a private test location, never to the user's
// own. A message box that no test answers would hold its modal loop for ever:
// it is closed as a failure once it has stood unanswered for a whole period
// (expected boxes are answered at the first poll of their loop; a box that
// just came up when the period ends is not yet overdue).
namespace {
// A wait for a modal window that outlives its test would act on the next
// test's window: it ends with its test, and a required one that never saw
// its window fails the run.
class ModalWaitsEndWithTheirTest : public ::testing::EmptyTestEventListener {
  public:
    void OnTestEnd(const ::testing::TestInfo& test) override {
        if (const int waits = AbandonModalWaits()) {
            std::fprintf(stderr, "%s.%s: %d expected modal window(s) never appeared\n",
                         test.test_suite_name(), test.name(), waits);
            failed = true;
        }
    }
    bool failed = false;
};
}  // namespace

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    QTimer watchdog;
    QPointer<QMessageBox> seen;
    QObject::connect(&watchdog, &QTimer::timeout, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box == seen) {
            ADD_FAILURE() << "unanswered message box: " << box->text().toStdString();
            box->reject();
            box = nullptr;
        }
        seen = box;
    });
    watchdog.start(2000);
    auto* waits = new ModalWaitsEndWithTheirTest;
    ::testing::UnitTest::GetInstance()->listeners().Append(waits);
    const int status = RUN_ALL_TESTS();
    return status != 0 || waits->failed ? 1 : 0;
}
