/*
 * Holds the About box as a compile-time constant table of three controls and hands out a reference
 * to that one static object, valid for the whole run.
 */
#include "tables/abouttemplate.h"

#include "tables/resource.h"

namespace {
constexpr DialogControl kControls[] = {
    {ControlKind::Icon, kNoControlId, ":/termavik/termavik-32.png", 11, 17, 20, 20, CS_NONE},
    {ControlKind::Label, kNoControlId, "termavik Version 1.0", 40, 10, 119, 8, CS_GROUP},
    {ControlKind::DefPushButton, 1, "OK", 178, 7, 50, 14, CS_TABSTOP | CS_GROUP},
};
constexpr DialogTemplate kTemplate{IDD_ABOUTBOX,    "About termavik", 235,    55, 8,
                                   "MS Sans Serif", kControls,        WS_NONE};
}  // namespace

const DialogTemplate& AboutTemplate() {
    return kTemplate;
}
