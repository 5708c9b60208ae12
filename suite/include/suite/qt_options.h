#pragma once

// The command-line options that Qt 6 documents for its applications (the
// core, the GUI and widget layers and the X11 platform), each also written
// with two dashes. Qt takes an option out of argv only where it applies:
// -display, -geometry or -title stay in argv under another platform than X11.
// The desktop programs accept every one of them whatever the platform.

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
    // These also take their value after "=" in the same argument.
    for (const std::string_view joined :
         {"-style=", "-stylesheet=", "-qmljsdebugger=", "-session="})
        if (option.starts_with(joined)) return 0;
    for (const Known& known : kKnown)
        if (option == known.name) return known.values;
    return -1;
}

// The first argument (counted from 1) that is neither one of Qt's options nor
// the value of one, or argc when every argument is. An option whose value is
// missing is such an argument itself. For a program that takes nothing but
// Qt's options, so that it can refuse the rest before Qt is started (without
// a display Qt would end the program before it could say why).
inline int FirstNonQtArgument(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const int values = QtOptionValues(argv[i]);
        if (values < 0 || i + values >= argc) return i;
        i += values;
    }
    return argc;
}

// Takes out of argv what the application object left of Qt's options, with
// their values (those of another platform, such as -display under the
// offscreen one), so that a program never reads them as its own arguments;
// argv[argc] stays a null pointer. A lone "--" ends Qt's options: it and all
// after it stay.
inline void DropQtOptions(int& argc, char** argv) {
    int kept = 1;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") break;
        const int values = QtOptionValues(arg);
        if (values < 0)
            argv[kept++] = argv[i];
        else
            i += values;
    }
    for (; i < argc; ++i)
        argv[kept++] = argv[i];
    argc = kept;
    argv[argc] = nullptr;
}

}  // namespace suite
