// The software Extended against the processor's x87 format (x86-64 only).
// The input is a run of 30-byte records: for each of two operands a sort
// byte, two bytes of exponent and sign and eight of significand (made into
// an operand of the type's domain by MakeOperand, the second one often beside
// the first), then eight bytes of an int64_t. On every record each operation
// (+ - * /, square root, round to an integer, conversion to and from
// int64_t, the comparisons) must give the processor's bits, or the target
// traps. Built a second time with ties rounded away from zero planted in the
// type, where it must trap.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/extended.h"
#include "tests/support/extended_reference.h"

namespace {

constexpr std::size_t kRecord = 30;

template <class T>
T Take(const std::uint8_t*& data) {
    T value;
    std::memcpy(&value, data, sizeof value);
    data += sizeof value;
    return value;
}

vibrosel::Extended Operand(const std::uint8_t*& data, vibrosel::Extended near) {
    const auto kind = Take<std::uint8_t>(data);
    const auto bits = Take<std::uint16_t>(data);
    const auto significand = Take<std::uint64_t>(data);
    return vibrosel_test::MakeOperand(kind, bits, significand, near);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (; size >= kRecord; size -= kRecord) {
        const vibrosel::Extended a = Operand(data, {});
        const vibrosel::Extended b = Operand(data, a);
        const auto integer = Take<std::int64_t>(data);
        if (vibrosel_test::Disagreements(a, b, integer) != 0) __builtin_trap();
    }
    return 0;
}
