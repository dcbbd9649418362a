#pragma once

#include <utility>

// The keyboard's shortcuts as text in Qt's portable form ("Ctrl+Shift+Z", "F1"), without
// Qt: keys.h makes the desktop's key sequences of them, and the web module hands them to
// the page (keysJson in web/module.cpp), which binds the same keys to its own commands.
namespace app::keytable {

inline constexpr char Draw[] = "Ctrl+D";
inline constexpr char Clear[] = "Ctrl+L";
inline constexpr char CurveColor[] = "Ctrl+K";
inline constexpr char Exit[] = "Ctrl+Q";

inline constexpr char Open[] = "Ctrl+O";
inline constexpr char Save[] = "Ctrl+S";
inline constexpr char SaveAs[] = "Ctrl+Shift+S";
inline constexpr char Export[] = "Ctrl+E";
inline constexpr char Copy[] = "Ctrl+C";
inline constexpr char Undo[] = "Ctrl+Z";
inline constexpr char Redo[] = "Ctrl+Shift+Z";
inline constexpr char RedoToo[] = "Ctrl+Y";
inline constexpr char EnterPoint[] = "Ctrl+P";
inline constexpr char Help[] = "F1";
inline constexpr char Details[] = "F2";
// On the drawing window: brings a closed Control Panel back.
inline constexpr char ShowPanel[] = "F3";

// Every key with the name of the command it runs, in the order the help lists them.
inline constexpr std::pair<const char *, const char *> ByCommand[] = {
    {"draw", Draw},   {"clear", Clear},   {"curveColor", CurveColor}, {"exit", Exit},
    {"open", Open},   {"save", Save},     {"saveAs", SaveAs},         {"export", Export},
    {"copy", Copy},   {"undo", Undo},     {"redo", Redo},             {"redo", RedoToo},
    {"enterPoint", EnterPoint},           {"help", Help},             {"details", Details},
    {"showPanel", ShowPanel},
};

} // namespace app::keytable
