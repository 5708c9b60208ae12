#pragma once

// The ten steps of the computation, written once for any number type with the
// operations of Extended: the program runs them on Extended (isolation.cpp);
// on x86-64 the tests and benchmarks also run them on the processor's own
// x87 format, the reference that the software type must match.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/extended.h"
#include "core/isolation.h"

namespace vibrosel::steps {

// One run's arithmetic on the scaled integers in extended precision. The old
// program ran with the processor's faults unmasked, so the first division by
// zero or invalid operation ends the run; additions and multiplications of
// these operands stay far inside the extended range and cannot fault, so
// division, root and store are where faults are caught. After a fault the
// remaining operations of the step run on a quiet value and the store refuses.
template <class Number>
class Arithmetic {
  public:
    Number Div(Number a, Number b) {
        if (b == 0) {
            Fault(a == 0 || a.IsNaN() ? FailureKind::InvalidOperation
                                      : FailureKind::DivisionByZero);
            return Number::QuietNaN();
        }
        return a / b;
    }

    Number Root(Number x) {
        if (x < 0) {
            Fault(FailureKind::InvalidOperation);
            return Number::QuietNaN();
        }
        return Sqrt(x);
    }

    // Rounds to the nearest scaled integer, ties to even; outside the 64-bit
    // range it is an invalid operation.
    std::optional<Fixed4> Store(Number x) {
        if (fault_) return std::nullopt;
        std::optional<std::int64_t> scaled = ToInt64(RoundToInteger(x));
        if (!scaled) {
            Fault(FailureKind::InvalidOperation);
            return std::nullopt;
        }
        return Fixed4{*scaled};
    }

    std::optional<FailureKind> fault() const { return fault_; }

  private:
    void Fault(FailureKind kind) {
        if (!fault_) fault_ = kind;
    }
    std::optional<FailureKind> fault_;
};

// The values of one run: the six inputs and the ten stored results.
struct Values {
    Fixed4 m, y1, y3, kz, f, a, pa, p1, p3, f0, v, n, e, za, zv, nv;
};

// A formula on the values stored before it, evaluated on their scaled
// integers in extended precision.
template <class Number>
using Formula = Number (*)(Arithmetic<Number>&, const Values&);

// One step of a run: either read an input or store the value of a formula,
// into `into`. A stored value is handed over as `shown`; the one stored value
// that is not shown is the natural frequency.
template <class Number>
struct Step {
    Fixed4 Values::*into;
    std::optional<Input> read;
    Formula<Number> formula = nullptr;
    std::optional<Result> shown = std::nullopt;
};

template <class Number>
struct Formulas {
    using Ar = Arithmetic<Number>;

    static Number X(Fixed4 v) { return Number(v.scaled); }
    static Number Constant(ConstantBits bits) {
        return Number::FromBits(bits.exponent, bits.significand);
    }
    static Step<Number> ReadInto(Fixed4 Values::*into, Input input) { return {into, input}; }
    static Step<Number> StoreInto(Fixed4 Values::*into, std::optional<Result> shown,
                                  Formula<Number> formula) {
        return {into, std::nullopt, formula, shown};
    }

    // The steps in the order of reads and results that the window sees.
    static std::span<const Step<Number>> All() {
        static const Number g = Constant(kG), k = Constant(kK), p = Constant(kP), d = Constant(kD),
                            h = Constant(kH);
        static const Step<Number> steps[] = {
            ReadInto(&Values::m, Input::m),
            StoreInto(&Values::pa, Result::Pa,
                      [](Ar&, const Values& x) { return (g * X(x.m)) / 4; }),
            ReadInto(&Values::y1, Input::Y1),
            ReadInto(&Values::y3, Input::Y3),
            // The weight here is 10 m, not 9.8 m: the reactions balance 10 m.
            StoreInto(&Values::p1, Result::P1,
                      [](Ar& ar, const Values& x) {
                          return ar.Div((X(x.m) * 10) * X(x.y3), (2 * X(x.y1)) + (2 * X(x.y3)));
                      }),
            StoreInto(&Values::p3, Result::P3,
                      [](Ar& ar, const Values& x) { return ar.Div(X(x.y1) * X(x.p1), X(x.y3)); }),
            ReadInto(&Values::kz, Input::Kz),
            StoreInto(&Values::f0, std::nullopt,
                      [](Ar& ar, const Values& x) {
                          return ar.Root(ar.Div((4 * X(x.kz)) * 1000, X(x.m))) * k * 10000;
                      }),
            ReadInto(&Values::f, Input::f),
            StoreInto(&Values::v, Result::v,
                      [](Ar& ar, const Values& x) { return ar.Div(X(x.f), X(x.f0)) * 10000; }),
            // Transmissibility with damping 0.25 (G = 0.25 scaled): q is 4 G^2
            // v^2 at scale 1e16, b is 1 - 2v + v^2 at scale 1e8.
            StoreInto(&Values::n, Result::n,
                      [](Ar& ar, const Values& x) {
                          const Number G = 2500;
                          const Number scale16 = 10'000'000'000'000'000;
                          Number q = (((4 * G) * G) * X(x.v)) * X(x.v);
                          Number rootN = ar.Root(ar.Div(q + scale16, scale16));
                          Number b = ((10000 - 2 * X(x.v)) * 10000) + (X(x.v) * X(x.v));
                          Number rootD = ar.Root(ar.Div(q + (b * b), scale16));
                          return ar.Div(rootN, rootD) * 10000;
                      }),
            StoreInto(&Values::e, Result::E,
                      [](Ar&, const Values& x) { return (10000 - X(x.n)) * 100; }),
            ReadInto(&Values::a, Input::a),
            // 188.4 is a fixed factor, not 6.28 f.
            StoreInto(&Values::za, Result::Za,
                      [](Ar& ar, const Values& x) {
                          return ar.Div(g * X(x.a), (d * X(x.f)) * h) * 10000;
                      }),
            StoreInto(&Values::zv, Result::Zv,
                      [](Ar& ar, const Values& x) { return ar.Div(X(x.n) * X(x.za), 10000); }),
            StoreInto(&Values::nv, Result::nv,
                      [](Ar& ar, const Values& x) {
                          Number w = p * X(x.f);
                          return ar.Div(ar.Div((w * w) * X(x.zv), g), 100'000'000);
                      }),
        };
        return steps;
    }
};

template <class Number>
class Run {
  public:
    Run(InputSource& in, ResultSink& out, std::string_view separator)
        : in_(in), out_(out), separator_(separator) {}

    std::optional<Failure> Execute() {
        Values values;
        for (const Step<Number>& step : Formulas<Number>::All()) {
            std::optional<Fixed4> value = Perform(step, values);
            // The first failure ends the run: nothing more is read or stored.
            if (!value) return failure_;
            values.*step.into = *value;
            if (step.shown)
                out_.Hand(*step.shown, *value);
            else if (!step.read)
                out_.NaturalFrequency(*value);
        }
        return std::nullopt;
    }

  private:
    // The value of a step, or nothing after recording why the run ends.
    std::optional<Fixed4> Perform(const Step<Number>& step, const Values& values) {
        if (step.read) {
            std::string text = in_.Read(*step.read);
            std::optional<Fixed4> parsed = ParseFixed4(text, separator_);
            if (!parsed) failure_ = InvalidTextFailure(text);
            return parsed;
        }
        std::optional<Fixed4> stored = ar_.Store(step.formula(ar_, values));
        if (!stored) failure_ = ArithmeticFailure(*ar_.fault());
        return stored;
    }

    InputSource& in_;
    ResultSink& out_;
    std::string_view separator_;
    Arithmetic<Number> ar_;
    std::optional<Failure> failure_;
};

// ComputeIsolation with the arithmetic of Number.
template <class Number>
std::optional<Failure> ComputeWith(InputSource& in, ResultSink& out, std::string_view separator) {
    return Run<Number>(in, out, separator).Execute();
}

}  // namespace vibrosel::steps
