#pragma once

// A desktop program that cannot open its window says so in one line and ends
// with status 1. Where Qt cannot start its platform (no display given in
// DISPLAY or WAYLAND_DISPLAY, or one that cannot be connected to), Qt writes
// a few lines that advise reinstalling the program and aborts, which leaves
// the user a core dump and no idea that a display is what is missing.
// Header-only, for the desktop programs' mains.

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "suite/cli.h"
#include "suite/printable.h"

namespace suite {

namespace qt_display_detail {

// A message Qt gave while its platform was starting, kept for later.
struct HeldMessage {
    QtMsgType type;
    std::optional<std::string> file, function, category;
    int line;
    QString text;
};

struct Start {
    std::mutex mutex;
    bool starting = false;
    std::string failure;  // the line that a failed start ends the program with
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
};

inline Start& TheStart() {
    static Start start;
    return start;
}

inline std::optional<std::string> Copy(const char* text) {
    if (!text) return std::nullopt;
    return std::string(text);
}

inline const char* Pointer(const std::optional<std::string>& text) {
    return text ? text->c_str() : nullptr;
}

// Until the platform has started, Qt's messages are held: they are shown as
// Qt would have shown them once it has started, and dropped if it cannot,
// where the one line tells what matters. A fatal message while starting is
// the platform's failure.
inline void HoldWhileStarting(QtMsgType type, const QMessageLogContext& context,
                              const QString& text) {
    Start& start = TheStart();
    std::unique_lock lock(start.mutex);
    if (start.starting && type == QtFatalMsg) {
        std::fputs(start.failure.c_str(), stderr);
        std::fflush(stderr);
        // Qt is half made: nothing of it may run down.
        std::_Exit(1);
    }
    if (start.starting) {
        start.held.push_back(HeldMessage{type, Copy(context.file), Copy(context.function),
                                         Copy(context.category), context.line, text});
        return;
    }
    lock.unlock();
    start.previous(type, context, text);
}

// Called by the application object once its platform has started.
inline void StartedPlatform() {
    Start& start = TheStart();
    std::vector<HeldMessage> held;
    {
        std::lock_guard lock(start.mutex);
        start.starting = false;
        held.swap(start.held);
    }
    qInstallMessageHandler(start.previous);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(Pointer(message.file), message.line,
                                         Pointer(message.function), Pointer(message.category));
        start.previous(message.type, context, message.text);
    }
}

inline std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The platform the command line or the environment chose, or "" for Qt's
// own choice among the display servers the environment names.
inline std::string ChosenPlatform(int argc, char** argv) {
    std::string chosen = Variable("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") break;
        if (arg == "-platform" || arg == "--platform") chosen = argv[++i];
    }
    return chosen;
}

// The line for a platform that did not start, with a way to a display.
inline std::string FailureLine(const char* program, const std::string& platform) {
    const std::string name = program;
    const bool displayed =
        platform.empty() || platform.starts_with("xcb") || platform.starts_with("wayland");
    if (!displayed)
        return name + ": cannot start Qt's platform '" + Printable(platform) +
               "' (chosen by -platform or QT_QPA_PLATFORM)\n";
    std::string named;
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        const std::string value = Variable(variable);
        if (value.empty()) continue;
        if (!named.empty()) named += " or ";
        named += std::string(variable) + "='" + Printable(value) + "'";
    }
    const std::string what =
        named.empty() ? "no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset)"
                      : "cannot connect to the display " + named;
    return name + ": " + what +
           ": start it in a desktop session, or set DISPLAY to a running X server; --help works "
           "without a display\n";
}

}  // namespace qt_display_detail

// Makes a failure of the next application object to start Qt's platform end
// the program with one line on standard error, which says that no display
// could be opened and how to get one, and status 1. Call it before the
// application object is made, with the command line it is given.
inline void ReportPlatformFailure(const ProgramUsage& program, int argc, char** argv) {
    using namespace qt_display_detail;
    Start& start = TheStart();
    {
        std::lock_guard lock(start.mutex);
        start.failure = FailureLine(program.name, ChosenPlatform(argc, argv));
        start.starting = true;
    }
    start.previous = qInstallMessageHandler(HoldWhileStarting);
    // Run by the application object right after it has made its platform.
    qAddPreRoutine(StartedPlatform);
}

}  // namespace suite
