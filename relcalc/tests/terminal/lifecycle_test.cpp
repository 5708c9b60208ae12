// The terminal's hand-over in this process, on a pseudo-terminal: what the
// program changed about its signals while it held the terminal is undone
// when it gives the terminal back.
#include "terminal/lifecycle.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <unistd.h>

#include <string>

namespace relcalc {
namespace {

extern "C" void TheCallersHandler(int) {}

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGWINCH, SIGCONT, SIGTSTP};

class Handover : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(::openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0);
        struct sigaction mine {};
        mine.sa_handler = TheCallersHandler;
        for (std::size_t i = 0; i < std::size(kSignals); ++i)
            ::sigaction(kSignals[i], &mine, &original_[i]);
        ::sigprocmask(SIG_SETMASK, nullptr, &originalMask_);
    }
    void TearDown() override {
        for (std::size_t i = 0; i < std::size(kSignals); ++i)
            ::sigaction(kSignals[i], &original_[i], nullptr);
        ::sigprocmask(SIG_SETMASK, &originalMask_, nullptr);
        ::close(master_);
        ::close(slave_);
    }

    static void (*HandlerOf(int signo))(int) {
        struct sigaction now {};
        ::sigaction(signo, nullptr, &now);
        return now.sa_handler;
    }

    int master_ = -1;
    int slave_ = -1;
    struct sigaction original_[std::size(kSignals)] = {};
    sigset_t originalMask_{};
};

TEST_F(Handover, PutsBackTheDispositionsAndTheMaskFoundWhenTheTerminalWasTaken) {
    std::string reason;
    ASSERT_TRUE(lifecycle::TakeTerminal(slave_, slave_, reason)) << reason;
    for (const int signo : kSignals)
        EXPECT_NE(HandlerOf(signo), &TheCallersHandler) << sigabbrev_np(signo);
    sigset_t held;
    ::sigprocmask(SIG_SETMASK, nullptr, &held);
    EXPECT_TRUE(sigismember(&held, SIGWINCH));

    lifecycle::RestoreTerminal();
    for (const int signo : kSignals)
        EXPECT_EQ(HandlerOf(signo), &TheCallersHandler) << sigabbrev_np(signo);
    sigset_t after;
    ::sigprocmask(SIG_SETMASK, nullptr, &after);
    for (const int signo : {SIGWINCH, SIGCONT, SIGINT, SIGTERM})
        EXPECT_EQ(sigismember(&after, signo), sigismember(&originalMask_, signo))
            << sigabbrev_np(signo);
}

// The terminal's output does not block while it is held, so that a terminal
// that stops reading cannot hold a write (and the program's end) for good;
// it is given back with the flags it had.
TEST_F(Handover, TheOutputDoesNotBlockWhileHeldAndGetsItsFlagsBack) {
    const int found = ::fcntl(slave_, F_GETFL);
    ASSERT_EQ(found & O_NONBLOCK, 0);
    std::string reason;
    ASSERT_TRUE(lifecycle::TakeTerminal(slave_, slave_, reason)) << reason;
    EXPECT_NE(::fcntl(slave_, F_GETFL) & O_NONBLOCK, 0);
    lifecycle::RestoreTerminal();
    EXPECT_EQ(::fcntl(slave_, F_GETFL), found);
}

}  // namespace
}  // namespace relcalc
