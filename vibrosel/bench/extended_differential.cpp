// The software Extended against the processor's x87 format, run on demand:
//
//   vibrosel_extended_differential [OPERANDS [RUNS [SEED]]]
//
// compares every operation bit for bit on at least OPERANDS random operand
// pairs each (default 10^7; see MakeOperand for their sorts), then the whole
// computation on RUNS random sets of six inputs (default 10^6: realistic
// figures, wide magnitudes, zeros and signs), results, natural frequency and
// failure alike. Prints the counts and the first mismatches; exits 1 on any.
#include <array>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "core/extended.h"
#include "core/isolation_steps.h"
#include "tests/support/extended_reference.h"
#include "tests/support/native_extended.h"

namespace {

using vibrosel::Extended;
using namespace vibrosel_test;

// Returns the mismatches summed over all operations; main adds them to those of Computations.
std::uint64_t Operations(std::uint64_t wanted, std::mt19937_64& random) {
    std::array<std::uint64_t, kOpCount> compared{}, mismatched{};
    int shown = 0;
    // Division is the one operation that skips some pairs, so its count is the lowest: once it
    // reaches `wanted`, every other operation has been compared at least as often.
    while (compared[kDiv] < wanted) {
        // One random word is cut into separate fields: bits 0 to 3 and 4 to 7 choose the sorts of
        // a and b, bits 8 to 23 and 24 to 39 give their 16-bit arguments, and the top six bits
        // give the shift for `integer`.
        const std::uint64_t r = random();
        const Extended a = MakeOperand(r & 15, static_cast<std::uint16_t>(r >> 8), random(), {});
        const Extended b =
            MakeOperand((r >> 4) & 15, static_cast<std::uint16_t>(r >> 24), random(), a);
        // The shift of 0 to 63 places keeps the sign and spreads the magnitudes over all sizes; at
        // 63 only 0 or -1 is left.
        const auto integer = static_cast<std::int64_t>(random()) >> (r >> 58);
        // One bit for each operation, at the operation's index: a value of 5 means that operations
        // 0 and 2 disagreed.
        const unsigned bad = Disagreements(a, b, integer);
        for (unsigned op = 0; op < kOpCount; ++op) {
            // Both zeros compare equal to 0. Extended gives its NaN for such a divisor where the
            // processor may give an infinity, so the bits are not expected to agree.
            if (op == kDiv && b == 0) continue;
            ++compared[op];
            if ((bad >> op & 1) == 0) continue;
            ++mismatched[op];
            // The limit of ten is shared by all operations and holds back only the printing; the
            // counts go on. Operands are printed as raw bits, which FromBits can take back.
            if (shown++ < 10)
                std::printf("mismatch in %s: a = %04x:%016" PRIx64 ", b = %04x:%016" PRIx64
                            ", integer %" PRId64 "\n",
                            kExtendedOpNames[op], a.signExponent(), a.significand(),
                            b.signExponent(), b.significand(), integer);
        }
    }
    std::uint64_t total = 0;
    for (unsigned op = 0; op < kOpCount; ++op) {
        std::printf("%-11s %12" PRIu64 " operands, %" PRIu64 " mismatches\n", kExtendedOpNames[op],
                    compared[op], mismatched[op]);
        total += mismatched[op];
    }
    return total;
}

// Everything a run gives, as text: results, natural frequency, failure.
struct Transcript : vibrosel::ResultSink {
    void Hand(vibrosel::Result which, vibrosel::Fixed4 value) override {
        // The scaled integer is written rather than a formatted figure, so a difference of one
        // ten-thousandth shows. The order of the calls becomes part of the text too.
        text += std::to_string(static_cast<int>(which)) + '=' + std::to_string(value.scaled) + ' ';
    }
    void NaturalFrequency(vibrosel::Fixed4 value) override {
        text += "f0=" + std::to_string(value.scaled) + ' ';
    }
    std::string text;
};

// Picks one of five sorts with equal weight, so a set of six usually mixes them.
std::string RandomFigure(std::mt19937_64& random) {
    std::int64_t scaled = 0;
    switch (random() % 5) {
        case 0:
            scaled = static_cast<std::int64_t>(random() % 10'000'000);
            break;  // to 1000
        case 1:
            // Multiples of 100 leave the last two of the four places zero: 3'230 becomes 323'000,
            // which is 32.3.
            scaled = static_cast<std::int64_t>(random() % 100'000) * 100;
            break;  // two places
        case 2:
            // The shift keeps the sign, so this covers both the extremes of int64_t and the
            // smallest values.
            scaled = static_cast<std::int64_t>(random()) >> (random() % 64);
            break;  // any size
        case 3:
            // From -0.0010 to 0.0010, with zero itself once in 21 draws.
            scaled = static_cast<std::int64_t>(random() % 21) - 10;
            break;  // near zero
        default:
            // From -100 to 99.9999, so about half are negative.
            scaled = static_cast<std::int64_t>(random() % 2'000'000) - 1'000'000;
            break;
    }
    return vibrosel::FormatFixed4(vibrosel::Fixed4{scaled}, ",");
}

// Each call has its own source and sink, so nothing carries over between the software and the
// native run.
std::string Run(bool software, const std::array<std::string, 6>& texts) {
    vibrosel::TextSource source(texts);
    Transcript sink;
    const auto failure = software ? vibrosel::steps::ComputeWith<Extended>(source, sink, ",")
                                  : vibrosel::steps::ComputeWith<Native>(source, sink, ",");
    // Results handed over before a failure stay in the text, so both runs must also fail at the
    // same point with the same message.
    return sink.text + (failure ? failure->message : "complete");
}

std::uint64_t Computations(std::uint64_t runs, std::mt19937_64& random) {
    std::uint64_t mismatched = 0, complete = 0;
    for (std::uint64_t i = 0; i < runs; ++i) {
        std::array<std::string, 6> texts;
        for (std::string& text : texts)
            text = RandomFigure(random);
        const std::string software = Run(true, texts), native = Run(false, texts);
        // Counts the runs that ended without a failure, to show how many random sets got through
        // the whole computation.
        complete += software.ends_with("complete");
        if (software == native) continue;
        // After the six inputs come the two transcripts, software above native.
        if (mismatched++ < 10)
            std::printf("computation differs on %s %s %s %s %s %s:\n  %s\n  %s\n", texts[0].c_str(),
                        texts[1].c_str(), texts[2].c_str(), texts[3].c_str(), texts[4].c_str(),
                        texts[5].c_str(), software.c_str(), native.c_str());
    }
    std::printf("computation %12" PRIu64 " runs (%" PRIu64 " complete), %" PRIu64 " mismatches\n",
                runs, complete, mismatched);
    return mismatched;
}

}  // namespace

int main(int argc, char** argv) {
    // A count of 0 for operands or runs skips that part, since its loop then never starts.
    const std::uint64_t operands = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 10'000'000;
    const std::uint64_t runs = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1'000'000;
    const std::uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
    std::mt19937_64 random(seed);
    const std::uint64_t mismatches = Operations(operands, random) + Computations(runs, random);
    // The count is reduced to 0 or 1 because an exit status may keep only its low eight bits,
    // where 256 mismatches would read as success.
    return mismatches == 0 ? 0 : 1;
}
