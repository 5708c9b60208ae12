#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/failure.h"
#include "core/fixed4.h"

namespace vibrosel {

// The six figures the computation reads, each when it first needs it.
enum class Input { m, Y1, Y3, Kz, f, a };

// The nine shown results, in the order they are handed over.
enum class Result { Pa, P1, P3, v, n, E, Za, Zv, nv };

class InputSource {
  public:
    virtual ~InputSource() = default;
    virtual std::string Read(Input which) = 0;
};

class ResultSink {
  public:
    virtual ~ResultSink() = default;
    virtual void Hand(Result which, Fixed4 value) = 0;
    // The natural frequency is stored like a result but never shown.
    virtual void NaturalFrequency(Fixed4) {}
};

// Runs the ten steps: reads inputs from `in` as they are needed, hands every
// shown result to `out` the moment it is stored, and stops at the first
// failure, which it returns; what was handed over before it stays handed over.
std::optional<Failure> ComputeIsolation(InputSource& in, ResultSink& out,
                                        std::string_view separator);

// A source holding all six texts at once, indexed by Input.
class TextSource : public InputSource {
  public:
    explicit TextSource(std::array<std::string, 6> texts) : texts_(std::move(texts)) {}
    std::string Read(Input which) override { return texts_[static_cast<std::size_t>(which)]; }

  private:
    std::array<std::string, 6> texts_;
};

}  // namespace vibrosel
