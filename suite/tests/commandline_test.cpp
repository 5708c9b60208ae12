// The command line the three programs share, run on the built programs as a
// user types it: --help (or -h) and --version answered before any terminal or
// window is set up (no display is given to them), unknown options refused
// with status 2, Qt's own options still let through to Qt, and a desktop
// program without a display saying so in one line.

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "suite/version.h"

namespace {

struct Outcome {
    int status = -1;  // exit status; -1 when killed
    std::string out;
    std::string err;
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TempDir {
  public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "suite-cli-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Runs `program` with `args`, standard input from /dev/null and no display of
// any kind in its environment but what `env` (NAME=value) sets. A program
// that went on to open a window or wait for input would be stopped after a
// bound far above any real run.
Outcome RunProgram(const std::string& program, const std::vector<std::string>& args,
                   const std::string& stdoutPath = {}, const std::vector<std::string>& env = {}) {
    TempDir dir;
    const std::filesystem::path outPath =
        stdoutPath.empty() ? dir.path() / "out" : std::filesystem::path(stdoutPath);
    const auto errPath = dir.path() / "err";
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid == 0) {
        const int in = ::open("/dev/null", O_RDONLY);
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0) ::_exit(125);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            ::unsetenv(name);
        for (const std::string& variable : env)
            ::putenv(const_cast<char*>(variable.c_str()));
        ::execv(program.c_str(), argv.data());
        ::_exit(126);
    }
    Outcome run;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    if (stdoutPath.empty()) run.out = ReadFile(outPath);
    run.err = ReadFile(errPath);
    return run;
}

// The complaint: the line just before the usage (Qt may have written its own
// lines about the environment before it).
std::string Complaint(const std::string& err) {
    const auto usage = err.find("\nUsage: ");
    if (usage == std::string::npos) return {};
    const auto start = err.rfind('\n', usage - 1);
    const auto from = start == std::string::npos ? 0 : start + 1;
    return err.substr(from, usage - from);
}

struct Program {
    const char* name;
    const char* path;
};

const Program kPrograms[] = {
    {"relcalc", RELCALC_PATH}, {"vibrosel", VIBROSEL_PATH}, {"termavik", TERMAVIK_PATH}};

class EveryProgram : public ::testing::TestWithParam<Program> {};

TEST_P(EveryProgram, AnswersHelpAndVersionWithoutADisplay) {
    const Program& p = GetParam();
    const std::string usage = std::string("Usage: ") + p.name;

    const Outcome help = RunProgram(p.path, {"--help"});
    EXPECT_EQ(help.status, 0) << help.err;
    EXPECT_EQ(help.out.rfind(usage, 0), 0u) << help.out;
    EXPECT_NE(help.out.find(std::string("man 1 ") + p.name), std::string::npos) << help.out;
    EXPECT_EQ(help.err, "");

    const Outcome version = RunProgram(p.path, {"--version"});
    EXPECT_EQ(version.status, 0) << version.err;
    EXPECT_EQ(version.out, std::string(p.name) + " " SUITE_VERSION "\n");
    EXPECT_EQ(version.err, "");

    // The first of the two is answered, wherever the other options stand.
    const Outcome first = RunProgram(p.path, {"--version", "--help"});
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.out, version.out);
}

// -h is --help, and so the same for the three programs.
TEST_P(EveryProgram, ShortHelpOptionIsTheUsage) {
    const Program& p = GetParam();
    const Outcome help = RunProgram(p.path, {"--help"});
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"-h"}, {"-h", "--version"}, {"-h", "--nosuch"}}) {
        const Outcome run = RunProgram(p.path, args);
        EXPECT_EQ(run.status, 0) << args[0] << " " << run.err;
        EXPECT_EQ(run.out, help.out);
        EXPECT_EQ(run.err, "");
    }
}

TEST_P(EveryProgram, RefusesAnUnknownOptionWithTheUsage) {
    const Program& p = GetParam();
    const Outcome help = RunProgram(p.path, {"--help"});
    for (const char* option : {"--x", "--helpme", "--version=2"}) {
        const Outcome run = RunProgram(p.path, {option, "--help"});
        EXPECT_EQ(run.status, 2) << option;
        EXPECT_EQ(run.out, "") << option;
        EXPECT_EQ(run.err,
                  std::string(p.name) + ": unrecognized option '" + option + "'\n" + help.out)
            << option;
    }
}

TEST_P(EveryProgram, ReportsAStandardOutputThatCannotTakeTheAnswer) {
    const Program& p = GetParam();
    const Outcome run = RunProgram(p.path, {"--help"}, "/dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, std::string(p.name) + ": cannot write to the standard output\n");
}

INSTANTIATE_TEST_SUITE_P(Suite, EveryProgram, ::testing::ValuesIn(kPrograms),
                         [](const auto& info) { return std::string(info.param.name); });

// Arguments the programs do not take: the complaint names the first one. For
// vibrosel the Qt options before it reached Qt (with one dash or two), which
// took them out of the command line; only then is the rest looked at.
struct Refused {
    const char* path;
    std::vector<std::string> args;
    std::string complaint;
};

TEST(ProgramArguments, RefusesWhatAProgramDoesNotTake) {
    const Refused cases[] = {
        {RELCALC_PATH, {"report.txt"}, "relcalc: unexpected argument 'report.txt'"},
        {RELCALC_PATH, {"--"}, "relcalc: unexpected argument '--'"},
        {RELCALC_PATH, {"-platform", "offscreen"}, "relcalc: unexpected argument '-platform'"},
        {VIBROSEL_PATH, {"-platform", "offscreen", "unit"}, "vibrosel: unexpected argument 'unit'"},
        {VIBROSEL_PATH,
         {"-platform", "offscreen", "-style", "Fusion", "-reverse", "-x"},
         "vibrosel: unexpected argument '-x'"},
        {VIBROSEL_PATH,
         {"--platform", "offscreen", "--style=Fusion", "--"},
         "vibrosel: unexpected argument '--'"},
        {VIBROSEL_PATH,
         {"-platform", "offscreen", "--nosuch"},
         "vibrosel: unrecognized option '--nosuch'"},
        {TERMAVIK_PATH, {"/p", "unit", "--nosuch"}, "termavik: unrecognized option '--nosuch'"},
        // Refused before Qt is started, so without a display too.
        {VIBROSEL_PATH, {"foo"}, "vibrosel: unexpected argument 'foo'"},
        // Qt's options of another platform are Qt's under every platform.
        {VIBROSEL_PATH,
         {"-platform", "offscreen", "-display", ":1", "-geometry", "10x10", "-title", "T", "unit"},
         "vibrosel: unexpected argument 'unit'"},
        {VIBROSEL_PATH,
         {"-platform", "offscreen", "-display"},
         "vibrosel: unexpected argument '-display'"},
        // What is echoed cannot drive the terminal.
        {RELCALC_PATH, {"\x1B]0;owned\x07"}, "relcalc: unexpected argument '\\x1B]0;owned\\x07'"},
        {VIBROSEL_PATH, {"a\nb\x1B[2J"}, "vibrosel: unexpected argument 'a\\nb\\x1B[2J'"},
        {TERMAVIK_PATH, {"--\x1B[31m"}, "termavik: unrecognized option '--\\x1B[31m'"},
    };
    for (const Refused& c : cases) {
        const Outcome run = RunProgram(c.path, c.args);
        EXPECT_EQ(run.status, 2) << c.complaint << "\n" << run.err;
        EXPECT_EQ(Complaint(run.err), c.complaint);
        EXPECT_EQ(run.out, "") << c.complaint;
    }
}

// A Qt option's value is the option's, even when it looks like --help; after
// a lone "--" nothing is an option of ours any more.
TEST(ProgramArguments, QtOptionValuesAndTheEndOfOptionsAreNotOurOptions) {
    const Outcome titled =
        RunProgram(VIBROSEL_PATH, {"-platform", "offscreen", "-qwindowtitle", "--help", "x"});
    EXPECT_EQ(titled.status, 2) << titled.err;
    EXPECT_EQ(Complaint(titled.err), "vibrosel: unexpected argument 'x'");

    const Outcome afterEnd = RunProgram(RELCALC_PATH, {"--", "--help"});
    EXPECT_EQ(afterEnd.status, 2);
    EXPECT_EQ(Complaint(afterEnd.err), "relcalc: unexpected argument '--'");
}

// A display number that no X server on this machine has taken: no socket,
// in the file system or the abstract namespace, and no lock file.
std::string FreeDisplay() {
    const std::string sockets = ReadFile("/proc/net/unix");
    for (int number = 5417;; ++number) {
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        if (std::filesystem::exists(socket) ||
            std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock") ||
            sockets.find("@" + socket + "\n") != std::string::npos)
            continue;
        return ":" + std::to_string(number);
    }
}

// Without a display, or with one that cannot be reached, a desktop program
// ends with one line that says so and how to get one, and status 1, instead
// of Qt's advice to reinstall it and an abort. A platform chosen by name that
// cannot start is named.
TEST(DesktopPrograms, WithoutADisplaySayWhyInOneLine) {
    const std::string free = FreeDisplay();
    const struct {
        std::vector<std::string> env, args;
        std::string reason;
    } cases[] = {
        {{}, {}, "no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset)"},
        {{}, {"-platform", "xcb"}, "no display to open the window on"},
        {{"DISPLAY=" + free}, {}, "cannot connect to the display DISPLAY='" + free + "'"},
        {{"DISPLAY=no display\x1B[2J"},
         {},
         "cannot connect to the display DISPLAY='no display\\x1B[2J'"},
        {{"WAYLAND_DISPLAY=suite-no-such-wayland", "DISPLAY=" + free},
         {},
         "cannot connect to the display WAYLAND_DISPLAY='suite-no-such-wayland' or DISPLAY='" +
             free + "'"},
        {{"QT_QPA_PLATFORM=nosuchplatform"},
         {},
         "cannot start Qt's platform 'nosuchplatform' (chosen by -platform or QT_QPA_PLATFORM)"},
    };
    for (const Program& p : {kPrograms[1], kPrograms[2]}) {
        for (const auto& c : cases) {
            const Outcome run = RunProgram(p.path, c.args, {}, c.env);
            const std::string head = std::string(p.name) + ": " + c.reason;
            EXPECT_EQ(run.status, 1) << p.name << " " << c.reason << "\n" << run.err;
            EXPECT_EQ(run.err.rfind(head, 0), 0u) << run.err;
            EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
            if (c.reason.find("platform") == std::string::npos) {
                EXPECT_NE(run.err.find("; --help works without a display\n"), std::string::npos)
                    << run.err;
            }
            EXPECT_EQ(run.out, "");
        }
    }
    // A document named on the command line changes nothing of it.
    const Outcome named = RunProgram(TERMAVIK_PATH, {"unit.tmv"});
    EXPECT_EQ(named.status, 1);
    EXPECT_EQ(named.err.rfind("termavik: no display to open the window on", 0), 0u) << named.err;
}

}  // namespace
