// The web page's own words: its session buttons, the Details panel's captions, its
// dialogs and the messages only the page gives (the browser's clipboard and storage).
SPLINEPAD_TEXT(PageTitle, "splinepad")
SPLINEPAD_TEXT(PageNewSession, "New session")
SPLINEPAD_TEXT(PageIndicator, "Colour of the next curve")
SPLINEPAD_TEXT(PageSessionTools, "Session")
SPLINEPAD_TEXT(PageSurface, "Drawing surface: press to set a point")
SPLINEPAD_TEXT(PageOverlays, "Overlays (drawn over the surface, never into it)")
SPLINEPAD_TEXT(PageExploreCanvas, "Explore: the points as handles; drag one, or Tab to it and move it with the arrow keys")
SPLINEPAD_TEXT(PageCopyText, "Copy the formula as Text")
SPLINEPAD_TEXT(PageCopyLatex, "Copy the formula as LaTeX")
SPLINEPAD_TEXT(PageCopyCsv, "Copy the formula as CSV")
SPLINEPAD_TEXT(PageEnded, "splinepad has ended. Your session is kept.")
SPLINEPAD_TEXT(PageBack, "Back to the session")
SPLINEPAD_TEXT(PageOk, "OK")
SPLINEPAD_TEXT(PageCancel, "Cancel")
SPLINEPAD_TEXT(PageNewSessionQuestion, "Start a new session? The points, curves and undo history of this one are discarded.")
SPLINEPAD_TEXT(PageBadSlopes, "Each end slope is a finite number, such as -1.5 or 2e-3.")
SPLINEPAD_TEXT(PageFormulaNotCopied, "The formula could not be copied: {reason}")
SPLINEPAD_TEXT(PageLinkNotCopied, "The link is not copied: {reason}")
SPLINEPAD_TEXT(PageImageNotCopied, "The image could not be copied: {reason}")
SPLINEPAD_TEXT(PageStorageFull,
               "The browser's storage is full, so this session is no longer kept after each step. It goes on "
               "working; use Save to keep it in a file.")
