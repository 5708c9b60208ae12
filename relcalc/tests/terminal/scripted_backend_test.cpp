// Scripted input: standard input that is not a terminal, here a pipe.
#include "terminal/scripted_backend.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "core/cp866.h"
#include "screen/console.h"

namespace relcalc {
namespace {

class Scripted : public ::testing::Test {
  protected:
    // Returns a console reading `input` as its standard input.
    Console& Feed(const std::string& input) {
        int fds[2];
        EXPECT_EQ(::pipe(fds), 0);
        EXPECT_EQ(::write(fds[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
        ::close(fds[1]);
        readFd_ = fds[0];
        backend_.emplace(readFd_);
        console_.emplace(*backend_);
        return *console_;
    }
    ~Scripted() override {
        if (readFd_ >= 0) ::close(readFd_);
    }

  private:
    int readFd_ = -1;
    std::optional<ScriptedBackend> backend_;
    std::optional<Console> console_;
};

TEST_F(Scripted, OneLinePerLineReadWithCrLfOrLf) {
    Console& console = Feed("12 0.5\r\n8\n");
    EXPECT_EQ(console.ReadInteger(), 12);
    EXPECT_EQ(console.ReadReal(), 0.5);
    EXPECT_EQ(console.ReadInteger(), 8);
    console.SkipLine();
    EXPECT_THROW(console.ReadInteger(), InputEnded);
}

TEST_F(Scripted, KeyPressTakesTheFirstCharacterOfTheNextWholeLine) {
    Console& console = Feed("12 5\nyes please\n\nN\n");
    EXPECT_EQ(console.ReadInteger(), 12);
    EXPECT_EQ(console.ReadKeyPress(), 'y');
    EXPECT_EQ(console.ReadInteger(), 5);  // the rest of the first line stayed in the buffer
    EXPECT_EQ(console.ReadKeyPress(), keys::kEnter);
    EXPECT_EQ(console.ReadKeyPress(), 'N');
    EXPECT_THROW(console.ReadKeyPress(), InputEnded);
}

TEST_F(Scripted, Utf8LinesAreConvertedAndOtherLinesTakenAsCp866) {
    const std::string cp866 = Utf8ToCp866("Петров");
    Console& console = Feed("Иванов И.И.\n" + cp866 + "\nД\n");
    EXPECT_EQ(console.ReadText(80), Utf8ToCp866("Иванов И.И."));
    console.SkipLine();
    EXPECT_EQ(console.ReadText(80), cp866);
    EXPECT_EQ(console.ReadKeyPress(), static_cast<std::uint8_t>(Utf8ToCp866("Д")[0]));
}

TEST_F(Scripted, TheLastLineNeedsNoLineEnd) {
    Console& console = Feed("1\n2");
    EXPECT_EQ(console.ReadInteger(), 1);
    EXPECT_EQ(console.ReadInteger(), 2);
    EXPECT_THROW(console.ReadInteger(), InputEnded);
    EXPECT_THROW(console.SkipLine(), InputEnded);  // and again: the end stays the end
}

// Nobody sees the screen in scripted mode: neither the answers nor the
// dialogue's own writes change the model.
TEST_F(Scripted, NothingIsDrawnIntoTheModel) {
    Console& console = Feed("first\x01 line\n");
    const Screen blank;
    console.MoveTo(26, 3);
    console.Write("question");
    EXPECT_EQ(console.ReadText(80), "first line");
    console.WriteLine("after");
    console.ClearScreen();
    EXPECT_FALSE(console.Drawn());
    EXPECT_EQ(console.screen(), blank);
}

TEST_F(Scripted, EmptyInputEndsAtTheFirstRead) {
    Console& console = Feed("");
    EXPECT_THROW(console.ReadText(14), InputEnded);
}

// Of a line far longer than any answer uses, the start is kept and the rest
// skipped; a UTF-8 character cut at the end of the kept part does not turn
// the line into CP866.
TEST_F(Scripted, AVeryLongLineKeepsItsStartAndTheNextLineFollows) {
    std::string cyrillic;
    for (int i = 0; i < 400; ++i)
        cyrillic += "Ж";
    // The fixture writes into a pipe at once: the whole input stays below its 64 KiB.
    Console& console = Feed(std::string(60000, '7') + " 5\n" + "a" + cyrillic + "\n12\n");
    EXPECT_EQ(console.ReadText(126), std::string(126, '7'));
    console.SkipLine();
    const std::string zhe = Utf8ToCp866("Ж");
    std::string expected = "a";
    for (int i = 0; i < 125; ++i)
        expected += zhe;
    EXPECT_EQ(console.ReadText(126), expected);
    EXPECT_EQ(console.ReadInteger(), 12);
}

}  // namespace
}  // namespace relcalc
