#include "core/isolation.h"

#include <cmath>

#include "core/extended.h"

namespace vibrosel {
namespace {

// One run's arithmetic on the scaled integers in extended precision. The old
// program ran with the processor's faults unmasked, so the first division by
// zero or invalid operation ends the run; additions and multiplications of
// these operands stay far inside the extended range and cannot fault, so
// division, root and store are where faults are caught. After a fault the
// remaining operations of the step run on a quiet value and the store refuses.
class Arithmetic {
  public:
    Extended Div(Extended a, Extended b) {
        if (b == 0) {
            Fault(a == 0 || std::isnan(a) ? FailureKind::InvalidOperation
                                          : FailureKind::DivisionByZero);
            return std::numeric_limits<Extended>::quiet_NaN();
        }
        return a / b;
    }

    Extended Sqrt(Extended x) {
        if (x < 0) {
            Fault(FailureKind::InvalidOperation);
            return std::numeric_limits<Extended>::quiet_NaN();
        }
        return std::sqrt(x);
    }

    // Rounds to the nearest scaled integer, ties to even (the default
    // rounding mode); outside the 64-bit range it is an invalid operation.
    std::optional<Fixed4> Store(Extended x) {
        if (fault_) return std::nullopt;
        Extended r = RoundToInteger(x);
        if (!(r >= -0x1p63L && r < 0x1p63L)) {
            Fault(FailureKind::InvalidOperation);
            return std::nullopt;
        }
        return Fixed4{static_cast<std::int64_t>(r)};
    }

    std::optional<FailureKind> fault() const { return fault_; }

  private:
    // Nearest integer, ties to even. Below 2^62 in magnitude, adding and
    // taking away 2^63 does it in two operations of the format (one unit in
    // the last place there is 1); the library call, which saves and restores
    // the floating-point environment, is kept for the rare large values.
    static Extended RoundToInteger(Extended x) {
        constexpr Extended kShift = 0x1p63L;
        if (x >= 0 && x < 0x1p62L) return (x + kShift) - kShift;
        if (x < 0 && x > -0x1p62L) return (x - kShift) + kShift;
        return std::nearbyint(x);
    }

    void Fault(FailureKind kind) {
        if (!fault_) fault_ = kind;
    }
    std::optional<FailureKind> fault_;
};

Extended X(Fixed4 v) {
    return static_cast<Extended>(v.scaled);
}

class Run {
  public:
    Run(InputSource& in, ResultSink& out, std::string_view separator)
        : in_(in), out_(out), separator_(separator) {}

    std::optional<Failure> Execute() {
        const Constants& c = MethodConstants();
        Fixed4 m, y1, y3, kz, f, a, pa, p1, p3, f0, v, n, e, za, zv, nv;
        if (!ReadInput(Input::m, m)) return failure_;
        if (!StoreResult(Result::Pa, (c.g * X(m)) / 4, pa)) return failure_;
        if (!ReadInput(Input::Y1, y1) || !ReadInput(Input::Y3, y3)) return failure_;
        // The weight here is 10 m, not 9.8 m: the reactions balance 10 m.
        if (!StoreResult(Result::P1, ar_.Div((X(m) * 10) * X(y3), (2 * X(y1)) + (2 * X(y3))), p1))
            return failure_;
        if (!StoreResult(Result::P3, ar_.Div(X(y1) * X(p1), X(y3)), p3)) return failure_;
        if (!ReadInput(Input::Kz, kz)) return failure_;
        if (!StoreValue(ar_.Sqrt(ar_.Div((4 * X(kz)) * 1000, X(m))) * c.k * 10000, f0))
            return failure_;
        out_.NaturalFrequency(f0);
        if (!ReadInput(Input::f, f)) return failure_;
        if (!StoreResult(Result::v, ar_.Div(X(f), X(f0)) * 10000, v)) return failure_;
        // Transmissibility with damping 0.25 (G = 0.25 scaled): q is 4 G^2 v^2
        // at scale 1e16, b is 1 - 2v + v^2 at scale 1e8.
        const Extended G = 2500;
        Extended q = (((4 * G) * G) * X(v)) * X(v);
        Extended rootN = ar_.Sqrt(ar_.Div(q + 1e16L, 1e16L));
        Extended b = ((10000 - 2 * X(v)) * 10000) + (X(v) * X(v));
        Extended rootD = ar_.Sqrt(ar_.Div(q + (b * b), 1e16L));
        if (!StoreResult(Result::n, ar_.Div(rootN, rootD) * 10000, n)) return failure_;
        if (!StoreResult(Result::E, (10000 - X(n)) * 100, e)) return failure_;
        if (!ReadInput(Input::a, a)) return failure_;
        // 188.4 is a fixed factor, not 6.28 f.
        if (!StoreResult(Result::Za, ar_.Div(c.g * X(a), (c.d * X(f)) * c.h) * 10000, za))
            return failure_;
        if (!StoreResult(Result::Zv, ar_.Div(X(n) * X(za), 10000), zv)) return failure_;
        Extended w = c.p * X(f);
        if (!StoreResult(Result::nv, ar_.Div(ar_.Div((w * w) * X(zv), c.g), 1e8L), nv))
            return failure_;
        return std::nullopt;
    }

  private:
    bool ReadInput(Input which, Fixed4& value) {
        std::string text = in_.Read(which);
        std::optional<Fixed4> parsed = ParseFixed4(text, separator_);
        if (!parsed) {
            failure_ = InvalidTextFailure(text);
            return false;
        }
        value = *parsed;
        return true;
    }

    bool StoreValue(Extended x, Fixed4& value) {
        std::optional<Fixed4> stored = ar_.Store(x);
        if (!stored) {
            failure_ = ArithmeticFailure(*ar_.fault());
            return false;
        }
        value = *stored;
        return true;
    }

    bool StoreResult(Result which, Extended x, Fixed4& value) {
        if (!StoreValue(x, value)) return false;
        out_.Hand(which, value);
        return true;
    }

    InputSource& in_;
    ResultSink& out_;
    std::string_view separator_;
    Arithmetic ar_;
    std::optional<Failure> failure_;
};

}  // namespace

std::optional<Failure> ComputeIsolation(InputSource& in, ResultSink& out,
                                        std::string_view separator) {
    return Run(in, out, separator).Execute();
}

}  // namespace vibrosel
