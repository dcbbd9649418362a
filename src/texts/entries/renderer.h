// splinepad-render's own words: its help, its option parser's errors and the errors it
// prints before "splinepad-render: ". The renderer writes them with texts::english(), so
// that its standard error and output keep these bytes in every language.
SPLINEPAD_TEXT(RendererSummary, "Replays a splinepad script with no display and writes the 500x500 surface as a PNG.")
SPLINEPAD_TEXT(RendererScriptCommands, "Script commands, one a line ('#' starts a comment):")
SPLINEPAD_TEXT(RendererOverlaysAndReport,
               "--overlays draws comparison curves through the points over the image: any of {overlays}, separated "
               "by commas. --report writes the numbers behind the script's last Draw as JSON.")
SPLINEPAD_TEXT(RendererOverlayItem, "{name} ({description})")
SPLINEPAD_TEXT(ListWithLast, "{list} and {last}")
SPLINEPAD_TEXT(RendererStreamsAndStatus,
               "Messages go to stderr, one a line. Exit status: 0 when the script ran to its end,\n"
               "1 when the script cannot be read, a file not written or --formula finds no\n"
               "spline (nothing is written then), 2 for a usage error\n"
               "(bad arguments or a malformed script; no image is written).")
SPLINEPAD_TEXT(HelpUsage, "Usage: {usage}")
SPLINEPAD_TEXT(HelpOptionsSyntax, "[options]")
SPLINEPAD_TEXT(HelpOptionsHeading, "Options:")
SPLINEPAD_TEXT(HelpArgumentsHeading, "Arguments:")
SPLINEPAD_TEXT(HelpOptionHelp, "Displays help on commandline options.")
SPLINEPAD_TEXT(HelpAllOptionHelp, "Displays help including Qt specific options.")
SPLINEPAD_TEXT(VersionOptionHelp, "Displays version information.")
SPLINEPAD_TEXT(OutputOptionHelp, "Write the image to <OUT.png> (required; \"-\" for standard output).")
SPLINEPAD_TEXT(OverlaysOptionHelp, "Draw the comparison curves in <LIST> over the image: any of {names}, separated by commas.")
SPLINEPAD_TEXT(SlopesOptionHelp, "The end slopes s'(x0) = A and s'(xn) = B of the clamped spline (default 0,0).")
SPLINEPAD_TEXT(ReportOptionHelp, "Write the numbers behind the last Draw to <FILE.json>.")
SPLINEPAD_TEXT(FormulaOptionHelp,
               "Write the last Draw's spline as a formula to <FILE>: text (.txt, or \"-\" for standard output), "
               "LaTeX (.tex) or CSV (.csv).")
SPLINEPAD_TEXT(DetailsOptionHelp, "Write the last Draw's Details to <FILE.html>.")
SPLINEPAD_TEXT(ScriptArgumentHelp, "The script to replay; standard input when absent or \"-\".")
SPLINEPAD_TEXT(UnknownOption, "Unknown option '{name}'.")
SPLINEPAD_TEXT(UnknownOptions, "Unknown options: {names}.")
SPLINEPAD_TEXT(MissingValue, "Missing value after '{argument}'.")
SPLINEPAD_TEXT(UnexpectedValue, "Unexpected value after '{argument}'.")
SPLINEPAD_TEXT(WithHelpHint, "{error} (try --help)")
SPLINEPAD_TEXT(OnlyOneScript, "only one SCRIPT may be given")
SPLINEPAD_TEXT(OutputRequired, "the output image is required: -o OUT.png")
SPLINEPAD_TEXT(BadOverlays, "--overlays takes a comma-separated list of {names}, each at most once")
SPLINEPAD_TEXT(BadSlopes, "--slopes takes two finite numbers separated by a comma, such as 0,-1.5")
SPLINEPAD_TEXT(BadFormulaFile, "--formula takes a file name ending in .txt, .tex or .csv, or \"-\"")
SPLINEPAD_TEXT(ReportNeedsName, "--report needs a file name")
SPLINEPAD_TEXT(DetailsNeedsName, "--details needs a file name")
SPLINEPAD_TEXT(OutputIsScript, "the output {path} is the script itself; choose another")
SPLINEPAD_TEXT(ScriptInputClosed, "cannot read the script: standard input is closed")
SPLINEPAD_TEXT(ImageOutputClosed, "cannot write the image: standard output is closed")
SPLINEPAD_TEXT(CannotRead, "cannot read {path}: {reason}")
SPLINEPAD_TEXT(MalformedScript, "{where}, {error}")
SPLINEPAD_TEXT(StandardInputName, "<stdin>")
SPLINEPAD_TEXT(NoFormula, "--formula: {problem}")
SPLINEPAD_TEXT(CannotWrite, "cannot write {path}: {reason}")
SPLINEPAD_TEXT(StandardOutputName, "standard output")
SPLINEPAD_TEXT(LegendFontUnreadable, "cannot read the legend's font {path}: {reason}")
