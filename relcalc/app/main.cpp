// relcalc: the reliability of a radio-electronic unit from the numbers and
// load factors of its elements, on an 80x25 text console.

#include "app/program.h"
#include "console/session.h"

int main() {
    return relcalc::RunConsole(
        [](relcalc::Console& console) { return relcalc::RunProgram(console, relcalc::Today); });
}
