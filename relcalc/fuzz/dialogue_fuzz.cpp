// A whole scripted run of relcalc in this process, its answers taken from
// the fuzz input: the dialogue, the computation and the report, in Russian
// or (inputs of an odd length) in English. Files are created inside a
// temporary folder whatever name is typed, and the printer and the standard
// output are memory. Properties: the run ends with one of the program's
// defined statuses, and a run that ends with 0 has written a report of
// exactly 41 lines, each ended by CR LF, which in English is plain ASCII but
// for the user's name.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/system_targets.h"
#include "core/texts.h"
#include "dialogue/program.h"
#include "dialogue/report.h"
#include "screen/console.h"
#include "screen/session.h"
#include "screen/write_all.h"
#include "terminal/scripted_backend.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace relcalc;

// The folder that every file of the runs goes to, removed when the fuzzer
// ends.
const std::filesystem::path& Folder() {
    static const testing::TempDir folder;
    return folder.path();
}

// Where the last target opened (the report, once the help text is done)
// went: a buffer in memory or a file in the folder.
struct LastTarget {
    std::string* memory = nullptr;
    std::filesystem::path file;
};

class MemorySink : public OutputSink {
  public:
    explicit MemorySink(std::string& text) : text_(text) {}
    std::optional<RuntimeError> WriteLine(std::string_view cp866) override {
        text_.append(cp866);
        text_ += "\r\n";
        return std::nullopt;
    }
    std::optional<RuntimeError> Close() override { return std::nullopt; }

  private:
    std::string& text_;
};

// Failures are shown in the screen model, so that a run writes nothing to
// the standard error.
class QuietScriptedBackend : public ScriptedBackend {
  public:
    using ScriptedBackend::ScriptedBackend;
    bool FailuresOnScreen() const override { return true; }
};

ReportDate FixedDate() {
    return ReportDate{2001, 3, 5, 1};
}

std::string HexName(std::string_view name) {
    static const char digits[] = "0123456789abcdef";
    std::string hex = "f";
    for (const char c : name) {
        hex += digits[static_cast<unsigned char>(c) >> 4];
        hex += digits[static_cast<unsigned char>(c) & 15];
    }
    return hex;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool DefinedStatus(int status) {
    for (const int defined : {0, errors::kPathNotFound, errors::kTooManyOpenFiles,
                              errors::kAccessDenied, errors::kDiskWriteError,
                              errors::kDeviceWriteFault, kInputEndedStatus, kInterruptedStatus}) {
        if (status == defined) return true;
    }
    return false;
}

// 41 lines, each ended by CR LF, and nothing after the last; in English,
// nothing but ASCII outside line 3, which holds the name typed.
bool IsReport(const std::string& text, bool english) {
    std::size_t lines = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (english && lines != 2 && static_cast<unsigned char>(text[i]) >= 0x80) return false;
        if (text[i] != '\n') continue;
        if (i == 0 || text[i - 1] != '\r') return false;
        ++lines;
    }
    return lines == 41 && text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The answers come through a pipe, as from a script; MAX_LEN keeps them
    // within what a pipe holds.
    int fds[2];
    if (::pipe(fds) != 0) return 0;
    if (WriteAll(fds[1], std::string_view(reinterpret_cast<const char*>(data), size)) != 0)
        __builtin_trap();
    ::close(fds[1]);

    std::string printed;
    std::string standard;
    LastTarget last;
    OutputTargets targets;
    targets.named = [&](Console& console, std::string_view name, const std::string& location) {
        last = {nullptr, Folder() / HexName(name)};
        return OpenNamedOutput(console, last.file.string(), location);
    };
    targets.standard = [&](Console&, const std::string&) {
        standard.clear();
        last = {&standard, {}};
        return OpenedSink{std::make_unique<MemorySink>(standard), {}};
    };
    targets.printer = [&](Console&, const std::string&) {
        printed.clear();
        last = {&printed, {}};
        return OpenedSink{std::make_unique<MemorySink>(printed), {}};
    };

    const bool english = size % 2 == 1;
    SetLanguage(english ? "en" : "");
    QuietScriptedBackend backend(fds[0]);
    Console console(backend);
    int status = 0;
    try {
        status = RunProgram(console, FixedDate, targets);
    } catch (const Interrupted&) {
        status = kInterruptedStatus;
    } catch (const InputEnded&) {
        status = kInputEndedStatus;
    }
    ::close(fds[0]);

    if (!DefinedStatus(status)) __builtin_trap();
    if (status == 0) {
        const std::string report = last.memory ? *last.memory : ReadFile(last.file);
        if (!IsReport(report, english)) __builtin_trap();
    }
    for (const auto& entry : std::filesystem::directory_iterator(Folder()))
        std::filesystem::remove_all(entry.path());
    return 0;
}
