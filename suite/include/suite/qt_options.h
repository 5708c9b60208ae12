#pragma once

// The command-line options that Qt 6 itself takes out of argv when the
// application object is built (the core, the GUI and widget layers and the
// xcb platform), each also written with two dashes. The desktop programs let
// these through when they check their arguments before Qt is started.

#include <array>
#include <string_view>

namespace suite {

// The number of values that follow `option` (0 or 1), or -1 when it is not
// one of Qt's.
inline int QtOptionValues(std::string_view option) {
    struct Known {
        std::string_view name;
        int values;
    };
    static constexpr std::array kKnown{
        Known{"-platform", 1},        Known{"-platformpluginpath", 1},
        Known{"-platformtheme", 1},   Known{"-plugin", 1},
        Known{"-qwindowgeometry", 1}, Known{"-geometry", 1},
        Known{"-qwindowtitle", 1},    Known{"-title", 1},
        Known{"-qwindowicon", 1},     Known{"-icon", 1},
        Known{"-session", 1},         Known{"-style", 1},
        Known{"-stylesheet", 1},      Known{"-qmljsdebugger", 1},
        Known{"-display", 1},         Known{"-name", 1},
        Known{"-visual", 1},          Known{"-reverse", 0},
        Known{"-widgetcount", 0},     Known{"-testability", 0},
        Known{"-nograb", 0},          Known{"-dograb", 0},
    };
    if (option.starts_with("--")) option.remove_prefix(1);
    if (!option.starts_with('-')) return -1;
    // These three also take their value after "=" in the same argument.
    for (const std::string_view joined : {"-style=", "-stylesheet=", "-qmljsdebugger="})
        if (option.starts_with(joined)) return 0;
    for (const Known& known : kKnown)
        if (option == known.name) return known.values;
    return -1;
}

}  // namespace suite
