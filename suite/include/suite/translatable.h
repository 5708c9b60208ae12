#pragma once

// Marks a text for the catalogues without bringing Qt into the Qt-free
// layers: Qt's lupdate finds QT_TRANSLATE_NOOP("Context", "text") in the
// sources, and the program translates the text where it shows it (the
// desktop through Qt's translators, the page through the same catalogue
// made into a script). The mark itself is the text, as Qt's own is.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
