// The catalog's entries, one line each: SPLINEPAD_TEXT(Id, "English") for a text, and
// SPLINEPAD_PLURAL(Id, "one", "other") for one whose words follow a count. A placeholder
// is a name in braces, {count}; a plural's count is always {n}. Include it only through
// catalog.h and catalog.cpp, which define the two macros.
//
// One file of entries for each place the texts are read, in the order the user meets
// them; an identifier names its text's role, not its words.
#include "texts/entries/windows.h"
#include "texts/entries/messages.h"
#include "texts/entries/renderer.h"
#include "texts/entries/report.h"
#include "texts/entries/details.h"
#include "texts/entries/commands.h"
#include "texts/entries/help.h"
#include "texts/entries/explore.h"
#include "texts/entries/keyboard.h"
#include "texts/entries/legends.h"
#include "texts/entries/script.h"
#include "texts/entries/function.h"
#include "texts/entries/page.h"
#include "texts/entries/recovery.h"
#include "texts/entries/surface.h"
#include "texts/entries/audio.h"
#include "texts/entries/languages.h"
