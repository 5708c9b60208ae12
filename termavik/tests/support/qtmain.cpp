#include "tests/support/modal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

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

// The main of termavik's widget tests. The application object exists before
// the first test; like the program's, it sets the C library's locale from the
// environment. Settings (the program's and those Qt's own dialogs keep) go to
// a folder of this process alone, removed at its end: never to the user's
// own, and never shared with the other cases, which run side by side, each
// in a process of its own. A message box that no test answers would hold its
// modal loop for ever: it is closed as a failure once it has stood unanswered
// for a whole period (expected boxes are answered at the first poll of their
// loop; a box that just came up when the period ends is not yet overdue).
int main(int argc, char** argv) {
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        qputenv(variable, QFile::encodeName(home.filePath(QString::fromLatin1(variable))));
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
