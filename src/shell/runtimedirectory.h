#pragma once

namespace shell {

// Gives the process a runtime directory before Qt starts, when its environment has none.
//
// Qt looks up its runtime directory (XDG_RUNTIME_DIR) while it creates the application,
// to see whether it runs in a sandbox. Where no login session provides one (a CI job, a
// root shell, cron, a container) Qt falls back to <temp>/runtime-<user> and prints a
// warning about it on every run. This sets XDG_RUNTIME_DIR to that same directory,
// created private (0700) if it does not exist, so the fallback happens without the
// noise. A directory there that is not ours, is a symbolic link or is open to others is
// left alone and the variable stays unset: then Qt's own checks run and their warnings
// show, as they should. Does nothing when XDG_RUNTIME_DIR is set, or outside Unix.
void provideRuntimeDirectory();

} // namespace shell
