// What Qt says while its platform starts is held back only until it has
// started: a program that opens its window loses none of Qt's messages, in
// their order and with their categories. (The failed start is checked on the
// programs themselves, in commandline_test.cpp.)

#include <QGuiApplication>
#include <QLoggingCategory>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "suite/qt_display.h"

namespace {

Q_LOGGING_CATEGORY(kTestCategory, "suite.test")

std::vector<std::string> seen;

void Remember(QtMsgType, const QMessageLogContext& context, const QString& text) {
    seen.push_back(std::string(context.category ? context.category : "-") + ": " +
                   text.toStdString());
}

TEST(ReportPlatformFailure, ShowsQtsMessagesOnceThePlatformHasStarted) {
    qInstallMessageHandler(Remember);
    char name[] = "suite_qt_display_test";
    char* argv[] = {name, nullptr};
    int argc = 1;
    suite::ReportPlatformFailure(suite::ProgramUsage{"test", ""}, argc, argv);
    qCWarning(kTestCategory, "first");
    qCWarning(kTestCategory, "second");
    EXPECT_TRUE(seen.empty());
    {
        QGuiApplication application(argc, argv);
        ASSERT_GE(seen.size(), 2u);
        EXPECT_EQ(seen[0], "suite.test: first");
        EXPECT_EQ(seen[1], "suite.test: second");
        const std::size_t before = seen.size();
        qCWarning(kTestCategory, "third");
        ASSERT_EQ(seen.size(), before + 1);
        EXPECT_EQ(seen.back(), "suite.test: third");
    }
    qInstallMessageHandler(nullptr);
}

}  // namespace
