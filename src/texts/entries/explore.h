// The Details window's Explore: its buttons and the line that reads out the points.
SPLINEPAD_TEXT(ExploreApply, "Apply")
SPLINEPAD_TEXT(ExploreApplyTip, "Set the moved points in order of x and draw, as one step that Undo takes back")
SPLINEPAD_TEXT(ExploreReset, "Reset")
SPLINEPAD_TEXT(ExploreResetTip, "Back to the session's points")
SPLINEPAD_TEXT(ExploreNoPoints, "No points to move: click on the drawing window.")
SPLINEPAD_TEXT(ExploreHint, "Drag a point, or Tab to it and move it with the arrow keys (Shift: {shiftStep} pixels).")
SPLINEPAD_TEXT(ExplorePoint, "Point {i}: x = {x}, y = {y} (column {col}, row {row})")
// Explore's plot as text for screen readers (model::exploreDescription), after its points.
SPLINEPAD_TEXT(ExploreNotMoved, "None is moved.")
SPLINEPAD_TEXT(ExploreMoved, "Some are moved; Apply sets them, Reset takes them back.")
SPLINEPAD_TEXT(ExploreCurve,
               "The spline through them in order of x is highest, {high}, at x = {highX}, and lowest, {low}, at "
               "x = {lowX}.")
