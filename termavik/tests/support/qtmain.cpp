#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>

// The main of termavik's widget tests. The application object exists before
// the first test; like the program's, it sets the C library's locale from the
// environment. Settings go to a private test location, never to the user's
// own. A message box that no test answers would hold its modal loop for ever:
// it is closed as a failure (expected boxes are answered at once).
int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "unanswered message box: " << box->text().toStdString();
            box->reject();
        }
    });
    watchdog.start(2000);
    return RUN_ALL_TESTS();
}
