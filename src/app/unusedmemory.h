#pragma once

namespace app {

// Makes every block of 128 kB or more a mapping of its own, given back to the system
// the moment it is freed: the surfaces and the image Copy Image hands over (750 kB each),
// a long command log. glibc's default raises that threshold to the largest block freed so
// far, after which such blocks come from the heap, and freeing them leaves holes that
// later small allocations pin. Call it once, at start-up.
void mapLargeBlocksApart();

// Gives back what a closed dialog leaves behind, so that a long session does not grow
// with every box it has shown:
// - The style renders the bevels, frames and arrows of a dialog's widgets once and keeps
//   the pixmaps in QPixmapCache, under keys that include the palette's cache key. Every
//   dialog is made afresh with a palette of its own, so its pixmaps serve no later
//   widget, yet they stay until the cache reaches its limit (10 MB): some 2 kB for a
//   message box, 4 kB for the colour dialog. The cache is emptied; the windows that
//   stay render theirs again at their next repaint, in microseconds. (Qt 6.4 keeps the
//   emptied entries' string keys: see SharedIconStyle for why icons must not add new ones.)
// - The heap's free pages go back to the system (glibc keeps them otherwise).
// Call it after the dialog is destroyed, with no paint under way.
void releaseUnusedMemory();

} // namespace app
