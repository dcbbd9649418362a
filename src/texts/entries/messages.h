// The messages a command gives when it cannot do what was asked: the message box's text
// on the desktop and the page, and the renderer's standard error in English.
SPLINEPAD_TEXT(PointListFull, "The point list is full. Press Clear to start again.")
SPLINEPAD_TEXT(TooFewPoints, "Set at least two points with the mouse, then press Draw.")
SPLINEPAD_TEXT(TooManyPoints, "A curve can pass through at most {max} points. Press Clear and set fewer points.")
SPLINEPAD_TEXT(PointsOutOfOrder, "The points do not run from left to right, so this curve is not the spline through them. Press Clear and set the points from left to right, or show the parametric splines (open or closed) in Spline Details, which go through the points in the order they were set.")
// The arithmetic's faults (core::Fault::what()), and a message made of one with its
// full stop.
SPLINEPAD_TEXT(FaultDivisionByZero, "Floating point division by zero")
SPLINEPAD_TEXT(FaultOverflow, "Floating point overflow")
SPLINEPAD_TEXT(FaultInvalidOperation, "Invalid floating point operation")
SPLINEPAD_TEXT(FullStop, "{sentence}.")
// A message its maker has written whole, in the user's language, since only a message
// box shows it (model::writtenError: a session file not opened or saved, an image not
// exported).
SPLINEPAD_TEXT(WrittenMessage, "{text}")
// The Function command's refusals: nothing is cleared or set.
SPLINEPAD_TEXT(FunctionCountOutOfRange, "A function is sampled at {low} to {high} nodes, not {count}.")
SPLINEPAD_TEXT(FunctionIntervalOutOfRange,
               "The interval must run from left to right within the surface, from {low} to {high}.")
SPLINEPAD_TEXT(FunctionUnreadable, "f(x) cannot be read: {why}.")
SPLINEPAD_TEXT(FunctionUndefined,
               "f(x) is undefined or not finite at x = {x} (node {node} of {count}), so no points were set.")
