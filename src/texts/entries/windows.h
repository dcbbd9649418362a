// The windows' titles, the Control Panel's captions and the dialogs' titles.
SPLINEPAD_TEXT(Draw2DTitle, "Interpolation")
SPLINEPAD_TEXT(ControlPanelTitle, "Control Panel")
SPLINEPAD_TEXT(Instruction, "Set Points with Mouse")
SPLINEPAD_TEXT(ClearCaption, "Clear")
SPLINEPAD_TEXT(DrawCaption, "Draw")
SPLINEPAD_TEXT(ExitCaption, "Exit")
SPLINEPAD_TEXT(CopyrightSign, "\u00a9")
SPLINEPAD_TEXT(Credit, "splinepad")
SPLINEPAD_TEXT(CurveColorCaption, "Curve Color")
SPLINEPAD_TEXT(DetailsTitle, "Spline Details")
SPLINEPAD_TEXT(MessageTitle, "splinepad")
SPLINEPAD_TEXT(HelpTitle, "splinepad Help")
SPLINEPAD_TEXT(EnterPointTitle, "Enter Point")
SPLINEPAD_TEXT(OpenSessionTitle, "Open Session")
SPLINEPAD_TEXT(SaveSessionTitle, "Save Session")
SPLINEPAD_TEXT(ExportImageTitle, "Export Image")
SPLINEPAD_TEXT(FunctionTitle, "Function")
// The dialogs' own words: Enter Point's fields ("&" before a mnemonic, which the page
// drops) and why a field's text is not a coordinate; the file dialogs' filters, in Qt's
// form ("Name (*.ext);;Other (*)"); the image export's error.
SPLINEPAD_TEXT(PointXLabel, "&x ({low} to {high} on the surface):")
SPLINEPAD_TEXT(PointYLabel, "&y ({low} to {high} on the surface):")
SPLINEPAD_TEXT(PointProblem, "{axis} {why}.")
// Function…'s fields: f(x), what it may hold, the interval [A, B], the number of nodes and
// their spacing (a group of two choices).
SPLINEPAD_TEXT(FunctionExpressionLabel, "&f(x) =")
SPLINEPAD_TEXT(FunctionSyntax,
               "Numbers, x, pi, e; + − × ÷ ^ (or - * /), parentheses; sin cos tan exp log sqrt abs. ^ binds "
               "tighter than a sign: −x^2 is −(x²).")
SPLINEPAD_TEXT(FunctionFromLabel, "From &A =")
SPLINEPAD_TEXT(FunctionToLabel, "to &B =")
SPLINEPAD_TEXT(FunctionNodesLabel, "&Nodes n ({low} to {high}):")
SPLINEPAD_TEXT(FunctionSpacingLabel, "Nodes at")
SPLINEPAD_TEXT(FunctionEqualLabel, "&equal spacing")
SPLINEPAD_TEXT(FunctionChebyshevLabel, "C&hebyshev points")
SPLINEPAD_TEXT(SessionFilter, "splinepad sessions (*.script);;All files (*)")
SPLINEPAD_TEXT(ImageFilter, "PNG images (*.png);;All files (*)")
SPLINEPAD_TEXT(CannotExport, "Cannot export \"{path}\": {reason}.")
// The desktop program's command line (splinepad --help).
SPLINEPAD_TEXT(DesktopSummary,
               "Natural cubic-spline interpolation: click points on the \"{window}\" window, press {draw}, and the "
               "spline through them is drawn.")
SPLINEPAD_TEXT(FileArgumentHelp, "A session file to open.")
