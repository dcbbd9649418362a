// Hearing the curve (the audio trace): why there is nothing to hear, what playing and
// stepping along the curve say, and what the desktop says without a sound device.
SPLINEPAD_TEXT(HearNoCurve, "No curve is drawn: set points and press Draw, then hear the curve.")
SPLINEPAD_TEXT(HearFaulted, "The last Draw stopped at a fault: there is no curve to hear.")
SPLINEPAD_TEXT(HearPlaying, "Playing the curve from x = {from} to x = {to}: the higher the tone, the higher the curve. The arrow keys step along it, Escape ends.")
SPLINEPAD_TEXT(HearStep, "x = {x}, y = {y}")
SPLINEPAD_TEXT(HearStepNode, "x = {x}, y = {y}, point {node}")
SPLINEPAD_TEXT(HearStepOff, "x = {x}, y = {y}, off the surface")
SPLINEPAD_TEXT(HearNoDevice, "No sound output is available, so the curve cannot be played. The arrow keys still step along it and read it out.")
