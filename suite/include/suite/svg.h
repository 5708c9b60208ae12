#pragma once

// A small writer of SVG pictures for the programs' curves and bars: the
// same markup on the desktop's command line and in the pages (through
// WebAssembly). Numbers are written with "." whatever the locale, by integer
// arithmetic (the C library's formatting follows the locale, and the
// browser's C++ library has no floating-point to_chars); every text goes
// through Escape, so that nothing in a label can become markup. Header-only
// and free of Qt.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace suite::svg {

// `value` with at most `decimals` places (0 to 6), trailing zeros dropped,
// never "-0"; a value too large for that many places is written whole,
// and one that is not finite as 0 (a picture must stay well-formed).
inline std::string Number(double value, int decimals = 2) {
    if (!std::isfinite(value)) return "0";
    if (decimals < 0) decimals = 0;
    if (decimals > 6) decimals = 6;
    std::int64_t scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    while (decimals > 0 && std::fabs(value) * static_cast<double>(scale) > 9.0e15) {
        scale /= 10;
        --decimals;
    }
    if (std::fabs(value) > 9.0e15) return value < 0 ? "-9000000000000000" : "9000000000000000";
    const std::int64_t units = std::llround(value * static_cast<double>(scale));
    std::uint64_t magnitude =
        units < 0 ? static_cast<std::uint64_t>(-units) : static_cast<std::uint64_t>(units);
    std::string digits = std::to_string(magnitude / static_cast<std::uint64_t>(scale));
    std::string fraction = std::to_string(magnitude % static_cast<std::uint64_t>(scale));
    if (decimals > 0) {
        fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
        while (!fraction.empty() && fraction.back() == '0')
            fraction.pop_back();
    } else {
        fraction.clear();
    }
    std::string out = (units < 0) ? "-" : "";
    out += digits;
    if (!fraction.empty()) out += "." + fraction;
    return out;
}

// A text as character data or an attribute value: the five characters XML
// gives meaning to are written as references, and characters XML 1.0 does
// not allow (controls other than tab, line feed and carriage return) are
// left out. The text is taken as UTF-8 and passed on as it is.
inline std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
                    break;
                out += c;
        }
    }
    return out;
}

// Tick marks for the range [low, high]: multiples of 1, 2 or 5 times a power
// of ten, about `wanted` of them. Also the step, which TickLabel needs.
struct Ticks {
    std::vector<double> values;
    double step = 1;
};

inline Ticks NiceTicks(double low, double high, int wanted = 5) {
    Ticks ticks;
    if (!(high > low) || !std::isfinite(low) || !std::isfinite(high) || wanted < 1) {
        ticks.values.push_back(std::isfinite(low) ? low : 0);
        return ticks;
    }
    const double rough = (high - low) / wanted;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    const double fraction = rough / power;
    ticks.step = (fraction < 1.5 ? 1 : fraction < 3.5 ? 2 : fraction < 7.5 ? 5 : 10) * power;
    const double first = std::ceil(low / ticks.step - 1e-9);
    for (double i = first;; ++i) {
        const double value = i * ticks.step;
        if (value > high + ticks.step * 1e-9) break;
        ticks.values.push_back(std::fabs(value) < ticks.step * 1e-9 ? 0.0 : value);
    }
    return ticks;
}

// A tick's label: as many places as the step needs, or the form 2e-6 for
// steps below a ten-thousandth.
inline std::string TickLabel(double value, double step) {
    if (step > 0 && step < 1e-4 && value != 0) {
        int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value)) + 1e-9));
        double mantissa = value / std::pow(10.0, exponent);
        // A mantissa that rounds to ten (9.999e-6) is written as 1e-5.
        if (std::fabs(mantissa) >= 9.995) {
            mantissa /= 10;
            ++exponent;
        }
        return Number(mantissa, 2) + "e" + std::to_string(exponent);
    }
    int decimals = 0;
    while (decimals < 6 && step * std::pow(10.0, decimals) < 1 - 1e-9)
        ++decimals;
    return Number(value, decimals);
}

// A linear map from data values to the picture's coordinates.
struct Scale {
    double low, high;  // the data range
    double from, to;   // where its ends go
    double operator()(double value) const {
        return high == low ? from : from + (value - low) * (to - from) / (high - low);
    }
};

// The picture itself: elements are added in drawing order, then Finish
// gives the whole document. It scales to its container (viewBox), carries a
// title and a description for screen readers, and styles its parts by
// class, so that a page's style can change the colours.
class Document {
  public:
    Document(int width, int height, std::string_view title, std::string_view description) {
        out_ =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
            "viewBox=\"0 0 " +
            std::to_string(width) + " " + std::to_string(height) + "\" width=\"" +
            std::to_string(width) + "\" height=\"" + std::to_string(height) +
            "\" role=\"img\" aria-labelledby=\"title desc\" font-family=\"Liberation Sans, Arial, "
            "sans-serif\" font-size=\"12\">\n"
            "<title id=\"title\">" +
            Escape(title) + "</title>\n<desc id=\"desc\">" + Escape(description) + "</desc>\n";
    }

    // A <style> sheet of fixed rules (the caller's own, never a user's).
    void Style(std::string_view rules) { out_ += "<style>" + Escape(rules) + "</style>\n"; }

    void Line(double x1, double y1, double x2, double y2, std::string_view cls) {
        out_ += "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) +
                "\" y2=\"" + Number(y2) + "\" class=\"" + Escape(cls) + "\"/>\n";
    }

    void Rect(double x, double y, double w, double h, std::string_view cls) {
        out_ += "<rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(w) +
                "\" height=\"" + Number(h) + "\" class=\"" + Escape(cls) + "\"/>\n";
    }

    void Circle(double x, double y, double r, std::string_view cls) {
        out_ += "<circle cx=\"" + Number(x) + "\" cy=\"" + Number(y) + "\" r=\"" + Number(r) +
                "\" class=\"" + Escape(cls) + "\"/>\n";
    }

    void Polyline(const std::vector<std::pair<double, double>>& points, std::string_view cls) {
        out_ += "<polyline points=\"";
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (i) out_ += ' ';
            out_ += Number(points[i].first) + "," + Number(points[i].second);
        }
        out_ += "\" class=\"" + Escape(cls) + "\"/>\n";
    }

    // `anchor` is start, middle or end; `rotate` turns the text about its
    // anchor point (an axis title: -90).
    void Text(double x, double y, std::string_view text, std::string_view cls,
              std::string_view anchor = "start", int rotate = 0) {
        out_ += "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" text-anchor=\"" +
                Escape(anchor) + "\" class=\"" + Escape(cls) + "\"";
        if (rotate)
            out_ += " transform=\"rotate(" + std::to_string(rotate) + " " + Number(x) + " " +
                    Number(y) + ")\"";
        out_ += ">" + Escape(text) + "</text>\n";
    }

    std::string Finish() { return std::move(out_) + "</svg>\n"; }

  private:
    std::string out_;
};

// Axes at the edges of a plotting area, with ticks, their labels, faint
// grid lines and the two titles (each a quantity with its unit; an empty
// title is left out).
struct Axes {
    Scale x, y;
    Ticks xTicks, yTicks;
    std::string xTitle, yTitle;

    void Draw(Document& doc) const {
        const double left = x.from, right = x.to, bottom = y.from, top = y.to;
        for (double v : xTicks.values) {
            const double px = x(v);
            doc.Line(px, top, px, bottom, "grid");
            doc.Line(px, bottom, px, bottom + 4, "axis");
            doc.Text(px, bottom + 16, TickLabel(v, xTicks.step), "tick", "middle");
        }
        for (double v : yTicks.values) {
            const double py = y(v);
            doc.Line(left, py, right, py, "grid");
            doc.Line(left - 4, py, left, py, "axis");
            doc.Text(left - 6, py + 4, TickLabel(v, yTicks.step), "tick", "end");
        }
        doc.Line(left, bottom, right, bottom, "axis");
        doc.Line(left, top, left, bottom, "axis");
        // An axis without a title (one of two panels that share it) has none.
        if (!xTitle.empty()) doc.Text((left + right) / 2, bottom + 34, xTitle, "title", "middle");
        if (!yTitle.empty())
            doc.Text(left - 44, (top + bottom) / 2, yTitle, "title", "middle", -90);
    }
};

}  // namespace suite::svg
