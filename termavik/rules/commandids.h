#pragma once

// The library's standard command, string and control ids. Programs use these
// numbers in their menus, accelerator tables, toolbars and string tables, and
// the library's own handlers answer to them.
namespace ids {
inline constexpr int kAppTitle = 57344;     // the application's name
inline constexpr int kIdleMessage = 57345;  // message pane text when nothing is pointed at
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kFilePrintSetup = 57606;
inline constexpr int kFilePrint = 57607;
inline constexpr int kFilePrintDirect = 57608;
inline constexpr int kFilePrintPreview = 57609;
inline constexpr int kEditCopy = 57634;
inline constexpr int kEditCut = 57635;
inline constexpr int kEditPaste = 57637;
inline constexpr int kEditUndo = 57643;
inline constexpr int kAppAbout = 57664;
inline constexpr int kAppExit = 57665;
inline constexpr int kNextPane = 57680;
inline constexpr int kPrevPane = 57681;
inline constexpr int kIndicatorCaps = 59137;
inline constexpr int kIndicatorNum = 59138;
inline constexpr int kIndicatorScroll = 59139;
// A bar's control id is also the id of the View command that shows or hides it.
inline constexpr int kToolBar = 59392;
inline constexpr int kStatusBar = 59393;
// A separator in a menu or a toolbar, and the pane id of a status bar's
// message pane.
inline constexpr int kSeparator = 0;
}  // namespace ids
