// The picture's curve is made of the program's own figures: each point is
// what the window shows for the texts with f replaced, the range shows f0
// and the working point, the shaded ranges are exactly where n < 1; and the
// markup carries those figures and fixed words, never a typed text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/isolation.h"
#include "plot/curve.h"
#include "plot/picture.h"
#include "plot/words.h"
#include "suite/svg.h"

namespace vibrosel::plot {
namespace {

Texts Defaults(std::initializer_list<std::pair<Input, std::string>> changes = {}) {
    Texts t{"25", "150", "120", "32,3", "30", "10"};
    for (const auto& [which, text] : changes)
        t[static_cast<std::size_t>(which)] = text;
    return t;
}

// What the window shows for the texts, run through the core itself.
struct Shown : ResultSink {
    std::optional<Fixed4> n, e, f0;
    void Hand(Result which, Fixed4 value) override {
        if (which == Result::n) n = value;
        if (which == Result::E) e = value;
    }
    void NaturalFrequency(Fixed4 value) override { f0 = value; }
};

Shown Window(Texts texts) {
    Shown shown;
    TextSource source(std::move(texts));
    ComputeIsolation(source, shown, ",");
    return shown;
}

const Texts kCases[] = {
    Defaults(),
    Defaults({{Input::f, "400"}}),
    Defaults({{Input::m, "100"}}),
    Defaults({{Input::f, "11,4415"}}),
    Defaults({{Input::f, "0"}}),        // Za fails; n and Э are shown
    Defaults({{Input::a, "abc"}}),      // the same
    Defaults({{Input::f, "-12,5"}}),    // below zero: the range reaches down to it
    Defaults({{Input::Kz, "0,0004"}}),  // a natural frequency of a few ten-thousandths
    Defaults({{Input::Kz, "5000000"}, {Input::f, "3"}}),
};

Curve CurveOf(const Texts& texts) {
    CurveOrFailure curve = ComputeCurve(texts, ",");
    EXPECT_TRUE(curve.curve) << curve.failure;
    return curve.curve ? *curve.curve : Curve{};
}

TEST(PlotCurve, EveryPointIsWhatTheWindowShowsForItsFrequency) {
    for (const Texts& texts : kCases) {
        SCOPED_TRACE(texts[0] + " " + texts[3] + " " + texts[4] + " " + texts[5]);
        const Curve curve = CurveOf(texts);
        const Shown own = Window(texts);
        EXPECT_EQ(curve.f0, *own.f0);
        EXPECT_EQ(curve.working.n, *own.n);
        EXPECT_EQ(curve.working.e, *own.e);
        ASSERT_GE(curve.points.size(), static_cast<std::size_t>(kSteps));
        for (const Point& p : curve.points) {
            Texts replaced = texts;
            replaced[static_cast<std::size_t>(Input::f)] = FormatFixed4(p.f, ",");
            const Shown shown = Window(replaced);
            ASSERT_TRUE(shown.n && shown.e) << FormatFixed4(p.f, ",");
            EXPECT_EQ(p.n, *shown.n) << FormatFixed4(p.f, ",");
            EXPECT_EQ(p.e, *shown.e) << FormatFixed4(p.f, ",");
        }
    }
}

TEST(PlotCurve, TheRangeShowsTheNaturalFrequencyAndTheWorkingPoint) {
    for (const Texts& texts : kCases) {
        SCOPED_TRACE(texts[4]);
        const Curve curve = CurveOf(texts);
        const std::int64_t f0 = curve.f0.scaled, f = curve.working.f.scaled;
        EXPECT_LE(curve.low.scaled, std::min<std::int64_t>(0, f));
        EXPECT_GE(curve.high.scaled, std::max(f, 3 * f0));
        // Both are points of the curve, which runs by ascending frequency.
        bool hasF0 = false, hasF = false;
        for (std::size_t i = 0; i < curve.points.size(); ++i) {
            hasF0 |= curve.points[i].f == curve.f0;
            hasF |= curve.points[i] == curve.working;
            if (i > 0) {
                EXPECT_LT(curve.points[i - 1].f.scaled, curve.points[i].f.scaled);
            }
        }
        EXPECT_TRUE(hasF0 && hasF);
        EXPECT_EQ(curve.points.front().f, curve.low);
        EXPECT_EQ(curve.points.back().f, curve.high);
    }
}

TEST(PlotCurve, TheShadedRangesAreExactlyWhereTheIsolationWorks) {
    for (const Texts& texts : kCases) {
        SCOPED_TRACE(texts[4]);
        const Curve curve = CurveOf(texts);
        ASSERT_FALSE(curve.isolation.empty());
        for (const Point& p : curve.points) {
            bool inside = false;
            for (const auto& [from, to] : curve.isolation)
                inside |= from.scaled <= p.f.scaled && p.f.scaled <= to.scaled;
            EXPECT_EQ(inside, p.n.scaled < Fixed4::kScale) << FormatFixed4(p.f, ",");
        }
        // Each end is where n crosses 1, to a ten-thousandth of a hertz.
        for (const auto& [from, to] : curve.isolation) {
            const auto nAt = [&](std::int64_t f) {
                Texts replaced = texts;
                replaced[static_cast<std::size_t>(Input::f)] = FormatFixed4(Fixed4{f}, ",");
                return Window(replaced).n->scaled;
            };
            if (from != curve.low) {
                EXPECT_GE(nAt(from.scaled - 1), Fixed4::kScale);
            }
            if (to != curve.high) {
                EXPECT_GE(nAt(to.scaled + 1), Fixed4::kScale);
            }
        }
    }
}

TEST(PlotCurve, NoneWhereTheComputationStopsBeforeTheEfficiency) {
    const struct {
        Texts texts;
        std::string failure;
    } cases[] = {
        {Defaults({{Input::Kz, "0"}}), "Floating point division by zero."},
        {Defaults({{Input::m, "-25"}}), "Invalid floating point operation."},
        {Defaults({{Input::f, "<svg onload=alert(1)>"}}),
         "'\u2068<svg onload=alert(1)>\u2069' is not a valid floating point value."},
        {Defaults({{Input::Kz, "32.3"}}),
         "'\u206832.3\u2069' is not a valid floating point value."},
    };
    for (const auto& c : cases) {
        const CurveOrFailure curve = ComputeCurve(c.texts, ",");
        EXPECT_FALSE(curve.curve);
        EXPECT_EQ(curve.failure, c.failure);
    }
}

// The points attribute of the polyline of `cls`.
std::string PointsOf(const std::string& svg, const std::string& cls) {
    const std::size_t at = svg.find("class=\"" + cls + "\"");
    const std::size_t start = svg.rfind("points=\"", at);
    if (at == std::string::npos || start == std::string::npos) return {};
    const std::size_t from = start + 8;
    return svg.substr(from, svg.find('"', from) - from);
}

double Value(Fixed4 x) {
    return static_cast<double>(x.scaled) / 10000.0;
}

TEST(PlotPicture, DrawsTheCurvesPointsThroughItsScales) {
    for (const Texts& texts : {Defaults(), Defaults({{Input::f, "400"}})}) {
        const Curve curve = CurveOf(texts);
        const Words words = SourceWords();
        const Layout layout = LayOut(curve, words);
        const std::string svg = Picture(curve, words);
        std::string n, e;
        for (const Point& p : curve.points) {
            const std::string x = suite::svg::Number(layout.f(Value(p.f)));
            n += (n.empty() ? "" : " ") + x + "," + suite::svg::Number(layout.n(Value(p.n)));
            e += (e.empty() ? "" : " ") + x + "," + suite::svg::Number(layout.e(Value(p.e)));
        }
        EXPECT_EQ(PointsOf(svg, "curve transmissibility"), n);
        EXPECT_EQ(PointsOf(svg, "curve efficiency"), e);
        // The scales put the whole curve inside its panel.
        for (const Point& p : curve.points) {
            EXPECT_GE(layout.n(Value(p.n)), layout.n.to);
            EXPECT_LE(layout.n(Value(p.n)), layout.n.from);
            EXPECT_GE(layout.e(Value(p.e)), layout.e.to);
            EXPECT_LE(layout.e(Value(p.e)), layout.e.from);
        }
        // The legend gives the program's figures as the window writes them.
        EXPECT_NE(svg.find(Filled(Source(Word::kNatural), {Figure(curve.f0)})), std::string::npos);
    }
}

// Only figures and the fixed words reach the markup: a typed text as such
// never does (the same figure typed otherwise gives the same picture), and a
// word that looked like markup would be written as characters.
TEST(PlotPicture, NoTypedTextReachesTheMarkup) {
    const Words words = SourceWords();
    EXPECT_EQ(Picture(CurveOf(Defaults({{Input::m, " 2,5e1 "}, {Input::f, "+30,00001"}})), words),
              Picture(CurveOf(Defaults()), words));
    Words hostile = words;
    for (std::string& word : hostile)
        word = "</text><script>alert('&')</script>" + word;
    const std::string svg = Picture(CurveOf(Defaults()), hostile);
    EXPECT_EQ(svg.find("<script"), std::string::npos);
    EXPECT_NE(svg.find("&lt;/text&gt;&lt;script&gt;alert(&apos;&amp;&apos;)"), std::string::npos);
}

TEST(PlotWords, FilledPutsTheFiguresInTheirPlaces) {
    EXPECT_EQ(Filled("f = %1 Hz, n = %2, E = %3 %", {"30", "0.5609", "43.91"}),
              "f = 30 Hz, n = 0.5609, E = 43.91 %");
    EXPECT_EQ(Filled("%2 before %1, %3 stays", {"a", "b"}), "b before a, %3 stays");
}

}  // namespace
}  // namespace vibrosel::plot
