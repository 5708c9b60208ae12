// vibrosel's nine results, the natural frequency f0 and the failure of each
// run for seeded random inputs, as plain text: two builds compute the same
// exactly when their outputs are equal byte for byte. Usage:
// vibrosel_results_dump [RUNS [SEED]] (100000 runs and seed 1 by default).

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/fixed4.h"
#include "core/isolation.h"
#include "suite/dump.h"
#include "suite/seeded.h"

namespace {

using vibrosel::Fixed4;

constexpr std::string_view kSeparator = ",";

// A figure of realistic size, a whole number of ten-thousandths in
// [lo, hi] with 0 to 4 decimals kept.
std::int64_t Realistic(suite::Seeded& random, std::int64_t lo, std::int64_t hi) {
    std::int64_t scaled = random.Integer(lo * Fixed4::kScale, hi * Fixed4::kScale);
    for (std::int64_t unit = random.Integer(0, 4), step = 1; unit > 0; --unit, step *= 10)
        scaled -= scaled % (step * 10);
    return scaled;
}

// Any size Fixed4 holds, from a few ten-thousandths up to its limit.
std::int64_t Wide(suite::Seeded& random) {
    std::int64_t limit = 1;
    for (std::int64_t digits = random.Integer(1, 18); digits > 0; --digits)
        limit *= 10;
    return random.Integer(0, limit);
}

// The text of one input: mostly realistic figures, now and then one of any
// size, zero, negative, written with an exponent, or not a number at all.
std::string Text(suite::Seeded& random, std::int64_t lo, std::int64_t hi) {
    if (random.Chance(1)) return random.Chance(50) ? "" : "1" + std::string(kSeparator) + "2x";
    std::int64_t scaled = random.Chance(90) ? Realistic(random, lo, hi) : Wide(random);
    if (random.Chance(2)) scaled = 0;
    if (random.Chance(3)) scaled = -scaled;
    std::string text = vibrosel::FormatFixed4(Fixed4::FromScaled(scaled), kSeparator);
    if (random.Chance(3)) text += "e0";
    if (random.Chance(2)) text = " " + text + "E-" + std::to_string(random.Integer(0, 6));
    return text;
}

class Recorder : public vibrosel::ResultSink {
  public:
    explicit Recorder(std::string& out) : out_(out) {}
    void Hand(vibrosel::Result which, Fixed4 value) override {
        Append(kNames[static_cast<std::size_t>(which)], value);
    }
    void NaturalFrequency(Fixed4 value) override { Append("f0", value); }

  private:
    static constexpr const char* kNames[] = {"Pa", "P1", "P3", "v", "n", "E", "Za", "Zv", "nv"};
    void Append(const char* name, Fixed4 value) {
        out_ += name;
        out_ += ' ';
        out_ += std::to_string(value.scaled);
        out_ += ' ';
        out_ += vibrosel::FormatFixed4(value, kSeparator);
        out_ += '\n';
    }
    std::string& out_;
};

}  // namespace

int main(int argc, char** argv) {
    const suite::DumpArguments arguments = suite::ParseDumpArguments(argc, argv, 100000);
    suite::Seeded random(arguments.seed);
    std::string out;
    for (std::uint64_t run = 0; run < arguments.count; ++run) {
        // m, Y1, Y3, Kz, f and a, in the order of vibrosel::Input.
        std::array<std::string, 6> texts = {Text(random, 1, 200),  Text(random, 10, 500),
                                            Text(random, 10, 500), Text(random, 1, 200),
                                            Text(random, 5, 2000), Text(random, 0, 50)};
        out += "run " + std::to_string(run);
        for (const std::string& text : texts)
            out += " '" + text + "'";
        out += '\n';
        vibrosel::TextSource source(texts);
        Recorder recorder(out);
        const std::optional<vibrosel::Failure> failure =
            vibrosel::ComputeIsolation(source, recorder, kSeparator);
        if (failure) {
            out += "failure " + std::to_string(static_cast<int>(failure->kind)) + ' ' +
                   failure->message + '\n';
        }
        if (out.size() > (1u << 20)) suite::Flush(out);
    }
    suite::FinishDump(out);
    return 0;
}
