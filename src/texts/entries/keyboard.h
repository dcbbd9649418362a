// The drawing surface's keyboard cursor: where it is, shown and announced as it moves.
SPLINEPAD_TEXT(SurfaceCursor, "Cursor at column {col}, row {row}: x = {x}, y = {y}. Space or Enter sets a point here.")
