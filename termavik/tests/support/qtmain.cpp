#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

// The main of termavik's widget tests. The application object exists before
// the first test; like the program's, it sets the C library's locale from the
// environment. Settings go to a private test location, never to the user's
// own. A message box that no test answers would hold its modal loop for ever:
// it is closed as a failure once it has stood unanswered for a whole period
// (expected boxes are answered at the first poll of their loop; a box that
// just came up when the period ends is not yet overdue).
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
    return RUN_ALL_TESTS();
}
