#pragma once

#include <QIcon>

namespace vibrosel {

// The window's icon from the images that come with the program (16, 32, 48
// and 64 pixels), read only when the platform first asks for a picture of
// it: an X server gets them as the window is created, while a platform that
// shows no window icons (offscreen, or Wayland, where the desktop entry
// gives it) never pays for decoding them.
QIcon WindowIcon();

}  // namespace vibrosel
