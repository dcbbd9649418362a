// The Spline Details window's controls (the desktop's window and the page's panel): the
// pointer's read-out, the colour swatch, the overlays' check boxes, the clamped ends'
// slopes, the formula's copy buttons and the tabs.
SPLINEPAD_TEXT(DetailsPointer, "Pointer: x = {x}, y = {y} (column {col}, row {row})")
SPLINEPAD_TEXT(DetailsPointerOff, "Pointer: not over the surface")
SPLINEPAD_TEXT(DetailsColorTip, "The colour of the next curve")
SPLINEPAD_TEXT(DetailsColorLabel, "Curve colour:")
SPLINEPAD_TEXT(DetailsOverlaysLabel, "Overlays:")
SPLINEPAD_TEXT(DetailsOverlaysTip, "Drawn over the drawing window, never into its surface")
SPLINEPAD_TEXT(ClampedEnds, "Clamped ends")
SPLINEPAD_TEXT(ClampedEndsLead, "{ends}: {field}")
SPLINEPAD_TEXT(SlopeLeftLabel, "s′(x₀) =")
SPLINEPAD_TEXT(SlopeRightLabel, "s′(xₙ) =")
SPLINEPAD_TEXT(DetailsSlopeTip, "The clamped spline's end slope: any number, such as -1.5 or 2e-3")
SPLINEPAD_TEXT(CopyFormulaAs, "Copy the formula of the last Draw as:")
SPLINEPAD_TEXT(FormatText, "Text")
SPLINEPAD_TEXT(FormatLatex, "LaTeX")
SPLINEPAD_TEXT(FormatCsv, "CSV")
SPLINEPAD_TEXT(DetailsCopyTip, "Puts the last Draw's spline on the clipboard, one line a piece")
SPLINEPAD_TEXT(DetailsNumbersTab, "Numbers")
SPLINEPAD_TEXT(ExploreTab, "Explore")
// The Spline Details window, the page's panel and the --details sheet: the verdict's
// frame, the fault box, the plots, the numbers' headings, columns and sentences. Some
// hold HTML markup (a subscript, a bold lead-in); the words around it are the text.
SPLINEPAD_TEXT(DetailsNoDraw, "No Draw to show: set at least two points and press Draw.")
SPLINEPAD_TEXT(DetailsFaultLabel, "Fault:")
SPLINEPAD_TEXT(DetailsWhereLabel, "Where:")
SPLINEPAD_TEXT(DetailsWhyLabel, "Why:")
SPLINEPAD_TEXT(DetailsFaultInSweep,
               "sweep {sweep} of {sweeps}, row {row} of the system (the update of M<sub>{moment}</sub>)")
SPLINEPAD_TEXT(DetailsFaultInSample, "sample {sample} of the curve")
SPLINEPAD_TEXT(DetailsSweepsPlot, "Largest change of a moment in each sweep (log scale)")
SPLINEPAD_TEXT(DetailsSlopePlot, "s′(x)")
SPLINEPAD_TEXT(DetailsCurvaturePlot, "s″(x), through the moments")
SPLINEPAD_TEXT(DetailsNoSweeps, "No sweeps")
SPLINEPAD_TEXT(DetailsNoPieces, "No pieces")
SPLINEPAD_TEXT(DetailsNoMoments, "No moments")
SPLINEPAD_TEXT(DetailsPlotZeros, "○ = 0")
// A plot as text for screen readers (model::plotSummary), and its data table's columns.
SPLINEPAD_TEXT(DetailsPlotSummary,
               "{title}: {count} values, {x} from {from} to {to}; the highest {high} at {highAt}, the lowest {low} at "
               "{lowAt}, the last {last} at {lastAt}.")
SPLINEPAD_TEXT(DetailsPlotSummaryOne, "{title}: 1 value, {value} at {at}.")
SPLINEPAD_TEXT(DetailsPlotAt, "{x} = {value}")
SPLINEPAD_TEXT(DetailsPlotEmpty, "{title}: {note}.")
SPLINEPAD_TEXT(DetailsPlotXColumn, "x")
SPLINEPAD_TEXT(DetailsSweepColumn, "sweep")
SPLINEPAD_TEXT(DetailsSweepChangeColumn, "largest change")
SPLINEPAD_TEXT(DetailsSlopeColumn, "s′(x)")
SPLINEPAD_TEXT(DetailsCurvatureColumn, "s″(x)")
SPLINEPAD_TEXT(DetailsPlotPieceColumn, "piece")
// The way to a plot's data table: the page's disclosure under the plots; the desktop's
// key on a focused plot, and the window it opens.
SPLINEPAD_TEXT(DetailsPlotTableShow, "The plots' data as tables")
SPLINEPAD_TEXT(DetailsPlotTableHint, "Press Enter for its data as a table.")
SPLINEPAD_TEXT(DetailsPlotTableTitle, "{title}: the data")
SPLINEPAD_TEXT(DetailsPointsHeading, "Points ({count})")
SPLINEPAD_TEXT(DetailsNoPoints, "No points yet: click on the drawing window.")
SPLINEPAD_TEXT(DetailsLastDraw, "Last Draw")
SPLINEPAD_TEXT(DetailsNoLastDraw, "None since the start or the last Clear.")
SPLINEPAD_TEXT(DetailsLastDrawHeading, "Last Draw: {points} points, n = {n}")
SPLINEPAD_TEXT(DetailsStoredBeforeFault,
               "<b>Stored before the fault:</b> the moments below are those the sweeps had stored when the "
               "fault struck; the Draw went no further.")
SPLINEPAD_TEXT(DetailsMomentsBeforeFaultColumn, "M<sub>i</sub> (before the fault)")
SPLINEPAD_TEXT(DetailsExactMomentColumn, "exact M<sub>i</sub>")
SPLINEPAD_TEXT(DetailsMomentErrorColumn, "M<sub>i</sub> − exact")
SPLINEPAD_TEXT(DetailsLargestMomentError,
               "Largest |M<sub>i</sub> − exact<sub>i</sub>| = {error} (exact: the Thomas solve of the same system "
               "in extended precision).")
SPLINEPAD_TEXT(DetailsNoExactMoments,
               "No exact moments: the direct solve of the system meets a zero pivot (the system is singular, or "
               "not solvable without pivoting).")
SPLINEPAD_TEXT(DetailsLastSweepChange, "The last of {sweeps} sweeps changed a moment by at most {change}.")
SPLINEPAD_TEXT(DetailsSamplesComputed, "Samples computed: {samples}.")
SPLINEPAD_TEXT(DetailsPiecesHeading, "Pieces")
SPLINEPAD_TEXT(DetailsPiecesBeforeFaultHeading, "Pieces (from the moments stored before the fault)")
SPLINEPAD_TEXT(DetailsPiecesForm,
               "s<sub>i</sub>(t) = a<sub>i</sub> + b<sub>i</sub>·(t − x<sub>i−1</sub>) + c<sub>i</sub>·(t − "
               "x<sub>i−1</sub>)² + d<sub>i</sub>·(t − x<sub>i−1</sub>)³ on [x<sub>i−1</sub>, x<sub>i</sub>]:")
SPLINEPAD_TEXT(DetailsPiece, "s<sub>{i}</sub>(t) = {polynomial} &nbsp; on [{from}, {to}]")
SPLINEPAD_TEXT(DetailsFormulaHeading, "Formula")
SPLINEPAD_TEXT(DetailsEndConditionsHeading, "Other end conditions")
SPLINEPAD_TEXT(DetailsEndConditionsNone,
               "None: the nodes' x do not increase from node to node, and each of them needs that.")
SPLINEPAD_TEXT(DetailsEndConditionsIntro,
               "The same nodes with other conditions at the ends, solved directly in extended precision, set "
               "against the exact natural spline (s″ = 0 at both ends).")
SPLINEPAD_TEXT(DetailsNotAKnot, "Not-a-knot")
SPLINEPAD_TEXT(DetailsNotAKnotMeaning,
               "s‴ is continuous at x<sub>1</sub> and x<sub>n−1</sub>: the first two pieces are one cubic, and so "
               "are the last two.")
SPLINEPAD_TEXT(DetailsClamped, "Clamped")
SPLINEPAD_TEXT(DetailsClampedMeaning,
               "The slopes at the ends are given: s′(x<sub>0</sub>) = {left}, s′(x<sub>n</sub>) = {right}.")
SPLINEPAD_TEXT(DetailsPeriodic, "Periodic")
SPLINEPAD_TEXT(DetailsPeriodicMeaning, "s′ and s″ agree at both ends, for y<sub>0</sub> = y<sub>n</sub>.")
SPLINEPAD_TEXT(DetailsEndConditionMissing, "<b>None:</b> {why}.")
SPLINEPAD_TEXT(DetailsEndConditionDistance,
               "Largest distance from the exact natural spline: {distance} pixels, at x = {x}.")
SPLINEPAD_TEXT(DetailsInterpolantsHeading, "Monotone cubics")
SPLINEPAD_TEXT(DetailsInterpolantsIntro,
               "Piecewise cubics through the same nodes with slopes chosen at each node so as not to overshoot "
               "the data, computed in extended precision: s′ is continuous, s″ is not. Set against the exact "
               "natural spline.")
SPLINEPAD_TEXT(DetailsPchip, "PCHIP (Fritsch–Carlson)")
SPLINEPAD_TEXT(DetailsPchipMeaning,
               "The slope at a node is the weighted harmonic mean of the secants on either side, and 0 where "
               "they differ in sign or one is 0: the curve rises and falls where the data do, with no new "
               "extremum.")
SPLINEPAD_TEXT(DetailsMakima, "Modified Akima (makima)")
SPLINEPAD_TEXT(DetailsMakimaMeaning,
               "The slope at a node weighs the secants on either side by how much the secants beyond them "
               "change: a flat run stays flat, and a lone outlier moves the curve only near it.")
SPLINEPAD_TEXT(DetailsParametricHeading, "Through the points in their order")
SPLINEPAD_TEXT(DetailsParametricIntro,
               "Curves through the same nodes in the order the points were set, whatever their x: cubic splines "
               "x(t) and y(t) in extended precision, where t is the distance travelled from node to node "
               "(t<sub>0</sub> = 0) and a node equal to the one before it is skipped. Explore draws them "
               "through the handles in that order, but its Apply sets the points in order of x, which "
               "reorders them.")
SPLINEPAD_TEXT(DetailsParametricOpen, "Parametric spline (open)")
SPLINEPAD_TEXT(DetailsParametricOpenMeaning,
               "From the first node to the last, natural in each coordinate: x″ = y″ = 0 at both ends.")
SPLINEPAD_TEXT(DetailsParametricClosed, "Parametric spline (closed)")
SPLINEPAD_TEXT(DetailsParametricClosedMeaning,
               "The last node joined back to the first (a last node equal to the first is skipped), x and y "
               "periodic in t: the curve closes with no corner. It needs three distinct points.")
SPLINEPAD_TEXT(DetailsParametricForm,
               "x<sub>i</sub>(t) and y<sub>i</sub>(t) in the same form as the pieces, on [t<sub>i−1</sub>, "
               "t<sub>i</sub>]:")
SPLINEPAD_TEXT(DetailsCoordinatePiece, "{coordinate}<sub>{i}</sub>(t) = {polynomial} &nbsp; on [{from}, {to}]")
SPLINEPAD_TEXT(DetailsScriptHeading, "Script")
SPLINEPAD_TEXT(DetailsScriptNote,
               "The session's script: splinepad-render reads it and draws the same spline, for these numbers "
               "again.")
// The Error section, after a function command: the curves through f's nodes against f.
SPLINEPAD_TEXT(DetailsErrorHeading, "Error against f(x) = {expression}")
SPLINEPAD_TEXT(DetailsErrorIntro,
               "The curves through the {n} nodes of f on [{a}, {b}] ({spacing}), each from its exact (direct) "
               "solve, against f itself, 16 samples a piece. The clamped spline takes f′ at the ends by one-sided "
               "differences: s′(x<sub>0</sub>) = {left}, s′(x<sub>n</sub>) = {right}.")
SPLINEPAD_TEXT(DetailsSpacingEqual, "equally spaced")
SPLINEPAD_TEXT(DetailsSpacingChebyshev, "Chebyshev nodes")
SPLINEPAD_TEXT(DetailsErrorCurveColumn, "curve")
SPLINEPAD_TEXT(DetailsErrorLargestColumn, "largest |s − f|")
SPLINEPAD_TEXT(DetailsErrorAtColumn, "at x")
SPLINEPAD_TEXT(DetailsNatural, "Natural")
SPLINEPAD_TEXT(DetailsPolynomial, "Polynomial (p − f)")
SPLINEPAD_TEXT(DetailsErrorNone, "none")
SPLINEPAD_TEXT(DetailsConvergenceHeading, "Convergence at equal spacing")
SPLINEPAD_TEXT(DetailsConvergenceIntro,
               "The largest error for n = 4 … 51 equally spaced nodes on [{a}, {b}], 8 samples a piece, and the "
               "observed order p (error ≈ C·hᵖ), fitted on n = 17 … 51.")
SPLINEPAD_TEXT(DetailsOrderRow, "order p")
// The Error section's plots (their y as the data table's column names it).
SPLINEPAD_TEXT(DetailsErrorSplinesPlot, "s − f of each spline")
SPLINEPAD_TEXT(DetailsErrorSplinesColumn, "s − f")
SPLINEPAD_TEXT(DetailsErrorPolynomialPlot, "p − f of the polynomial")
SPLINEPAD_TEXT(DetailsErrorPolynomialColumn, "p − f")
SPLINEPAD_TEXT(DetailsConvergencePlot, "Largest error against n (log–log)")
SPLINEPAD_TEXT(DetailsConvergenceColumn, "largest error")
