#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

// Widget tests need the application object before the first test; it also
// sets the C library's locale from the environment, as the program does.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("test"));
    ::testing::InitGoogleTest(&argc, argv);
    // A message box that no test answers would hold its modal loop for ever:
    // close it as a failure. Expected boxes are answered at once.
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
