#pragma once

// The picture of a unit's temperatures: the heated zone tz, the two means
// tm1 and tm2 and the environment tc, each a point on one temperature scale
// with its figure as the view shows it, and the permitted temperature tdop of
// the record as a line across them, with the zone's margin to it (or its
// excess over it) marked and written out. An SVG document from
// suite/svg.h, the same on the command line (--plot) and in the page. It
// holds numbers and the fixed words below only, never a text of the user's.
// No Qt.

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/results.h"
#include "core/sourcedata.h"

namespace termavik {

// The catalogues' context of the picture's words.
inline constexpr const char kPlotContext[] = "Plot";

// A word of the picture as its catalogues know it.
struct PlotWord {
    const char* context;
    const char* source;
};

// Every word the picture uses, for a front end to translate.
std::span<const PlotWord> PlotWords();

// The translation of a word, or the word itself; an empty function leaves
// every word as it is (the programs' own Russian).
using PlotTranslation =
    std::function<std::string(std::string_view context, std::string_view source)>;

// The picture of `record` and its `results` (ComputeResults of it).
std::string TemperaturePlot(const SourceData& record, const ThermalResults& results,
                            const PlotTranslation& translate = {});

}  // namespace termavik
