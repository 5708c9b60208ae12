#pragma once

// termavik's pictures as XPM arrays (see resources/make_images.py).
extern const char* const kToolbarXpm[];    // eight 16 x 15 buttons in one strip
extern const char* const kAppIcon16Xpm[];  // icon 128
extern const char* const kAppIcon32Xpm[];
extern const char* const kDocIcon16Xpm[];  // icon 129
extern const char* const kDocIcon32Xpm[];
