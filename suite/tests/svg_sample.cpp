// Writes a picture with every kind of element and hostile texts on the
// standard output, under the locale of the environment, for
// check_svg.py to parse as XML.
#include <clocale>
#include <cstdio>

#include "suite/svg.h"

int main() {
    std::setlocale(LC_ALL, "");
    using namespace suite::svg;
    Document doc(400, 300, "<b>title</b> & \"quotes\"", "desc ]]> \x01 <!-- -->");
    doc.Style(".curve{stroke:#000} </style><script>x</script>");
    Axes axes{{0, 10, 60, 380}, {0, 1, 260, 20}, NiceTicks(0, 10),
              NiceTicks(0, 1),  "f, Гц",         "n <i>"};
    axes.Draw(doc);
    doc.Polyline({{60, 260}, {100.125, 120.5}, {380, 20}}, "curve\" onload=\"x");
    doc.Circle(100.125, 120.5, 3, "point");
    doc.Rect(70, 30, 20.5, 40.25, "zone");
    doc.Text(10, 10, "</text><script>alert(1)</script>", "label");
    std::fputs(doc.Finish().c_str(), stdout);
}
