// The computation from six typed texts. The first byte picks the decimal
// separator by its second bit ("," a comma, "." a full stop); the rest, split at line feeds, gives
// m, Y1, Y3, Kz, f and a (missing ones are empty). Checks that a run either hands over all nine
// results or stops at one step with one of the known messages, that reads and results keep their
// documented order up to that step, and that every result written as the window writes it has the
// documented form. On x86-64 the same steps on the processor's x87 format must give the same
// events, results and failure.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/isolation.h"
#include "fuzz/written_form.h"
#if defined(__x86_64__)
#include "core/isolation_steps.h"
#include "tests/support/native_extended.h"
#endif

namespace {

using namespace vibrosel;

// One event of a run: a read, a result handed over, or the natural
// frequency stored.
struct Event {
    enum Kind { Read, Hand, NaturalFrequency } kind;
    int which;
    friend bool operator==(const Event&, const Event&) = default;
};

Event R(Input i) {
    return {Event::Read, static_cast<int>(i)};
}
Event D(Result r) {
    return {Event::Hand, static_cast<int>(r)};
}

// Every event of a run that succeeds, in order.
const Event kFullRun[] = {R(Input::m),   D(Result::Pa), R(Input::Y1),  R(Input::Y3),
                          D(Result::P1), D(Result::P3), R(Input::Kz),  {Event::NaturalFrequency, 0},
                          R(Input::f),   D(Result::v),  D(Result::n),  D(Result::E),
                          R(Input::a),   D(Result::Za), D(Result::Zv), D(Result::nv)};

struct Recorder : InputSource, ResultSink {
    explicit Recorder(std::array<std::string, 6> t) : texts(std::move(t)) {}
    std::string Read(Input which) override {
        events.push_back(R(which));
        lastText = texts[static_cast<std::size_t>(which)];
        return lastText;
    }
    void Hand(Result which, Fixed4 value) override {
        events.push_back(D(which));
        results[static_cast<std::size_t>(which)] = value;
    }
    void NaturalFrequency(Fixed4) override { events.push_back({Event::NaturalFrequency, 0}); }

    std::array<std::string, 6> texts;
    std::vector<Event> events;
    std::string lastText;
    std::array<std::optional<Fixed4>, 9> results;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view separator = (data[0] & 2) ? "." : ",";
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::array<std::string, 6> texts;
    for (std::string& text : texts) {
        std::size_t end = rest.find('\n');
        text = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }

    Recorder run(texts);
    std::optional<Failure> failure = ComputeIsolation(run, run, separator);

    // The events so far are the start of a full run.
    const std::size_t count = run.events.size();
    if (count > std::size(kFullRun)) __builtin_trap();
    for (std::size_t i = 0; i < count; ++i)
        if (run.events[i] != kFullRun[i]) __builtin_trap();

    if (!failure) {
        if (count != std::size(kFullRun)) __builtin_trap();
    } else if (failure->kind == FailureKind::InvalidText) {
        // Stopped at the read of a text that the reading rule rejects, with
        // that text in the message; every earlier text was read.
        if (count == 0 || run.events.back().kind != Event::Read) __builtin_trap();
        if (ParseFixed4(run.lastText, separator)) __builtin_trap();
        if (failure->message != InvalidTextFailure(run.lastText).message) __builtin_trap();
    } else {
        // Stopped at a store: the next event of a full run stores a value.
        if (count == std::size(kFullRun) || kFullRun[count].kind == Event::Read) __builtin_trap();
        if (*failure != ArithmeticFailure(failure->kind)) __builtin_trap();
    }

    for (std::size_t r = 0; r < run.results.size(); ++r) {
        if (!run.results[r]) continue;
        std::string written = FormatFixed4(*run.results[r], separator);
        if (!HasWrittenForm(written, separator)) __builtin_trap();
        if (ParseFixed4(written, separator) != run.results[r]) __builtin_trap();
    }
    // The efficiency is (1 - n) * 100 percent, exactly: two decimals at most.
    const auto& n = run.results[static_cast<std::size_t>(Result::n)];
    const auto& e = run.results[static_cast<std::size_t>(Result::E)];
    if (e && e->scaled != (Fixed4::kScale - n->scaled) * 100) __builtin_trap();

#if defined(__x86_64__)
    Recorder native(texts);
    std::optional<Failure> nativeFailure =
        steps::ComputeWith<vibrosel_test::Native>(native, native, separator);
    if (nativeFailure != failure || native.events != run.events || native.results != run.results)
        __builtin_trap();
#endif
    return 0;
}
