// The overlays' geometry, shared by the page (which strokes them on a canvas) and the
// node renderer's painter (overlaypainter.mjs, its own rasteriser): where the polylines
// are cut, their dashes, and where the legend's box, samples and texts go (in the
// module's legend style, legendStyleJson, which the desktop's painter draws by too).
// Pixels, row 0 at the top.

// Dashes in multiples of the pen's width, as the desktop's pens have them.
const DashPatterns = { solid: [], dashed: [4, 2], 'dash-dotted': [4, 2, 1, 2] };
const ClipMargin = 4; // pixels beyond the surface where segments are cut

// The dash pattern (dash, gap, ...) of a pen drawn width pixels wide; empty when solid.
export function dashPattern(dash, width) {
    return DashPatterns[dash].map((d) => d * width);
}

// Strokes the shapes (by row of the overlay table: null, or { legend, lines }) with
// stroke(lines, pen), from the last row to the first so that the first lies on top;
// returns the legend's entries in that order: { pen, text, drawn }.
export function strokeShapes(shapes, table, stroke) {
    const legend = [];
    for (let row = table.length - 1; row >= 0; --row) {
        const shape = shapes[row];
        if (shape === null) continue;
        stroke(shape.lines, table[row]);
        legend.push({ pen: table[row], text: shape.legend, drawn: shape.lines.length > 0 });
    }
    return legend;
}

// The segment p–q cut to the square [lo, hi]² (Liang–Barsky): the polynomial may run
// far outside the surface. null when nothing is left.
export function clipSegment(px, py, qx, qy, lo, hi) {
    if (![px, py, qx, qy].every(Number.isFinite)) return null;
    const dx = qx - px, dy = qy - py;
    let t0 = 0, t1 = 1;
    for (const [p, q] of [[-dx, px - lo], [dx, hi - px], [-dy, py - lo], [dy, hi - py]]) {
        if (p === 0) {
            if (q < 0) return null;
            continue;
        }
        const t = q / p;
        if (p < 0) t0 = Math.max(t0, t);
        else t1 = Math.min(t1, t);
        if (t0 > t1) return null;
    }
    return [px + t0 * dx, py + t0 * dy, px + t1 * dx, py + t1 * dy];
}

// The segment cut to a surface size pixels square, with the margin that keeps a wide
// pen's ends off its edges.
export function clipToSurface(px, py, qx, qy, size) {
    return clipSegment(px, py, qx, qy, -ClipMargin, size + ClipMargin);
}

// The legend in the surface's top left corner, for texts this wide (the widest sets the
// box), in the legend style: the box, and for each line its top, its middle (where the
// sample line runs, from sampleLeft to sampleRight) and where its text starts.
export function legendLayout(textWidths, style) {
    const { inset, padding, swatch, lineHeight } = style;
    const width = Math.max(...textWidths) + swatch + 3 * padding;
    const height = textWidths.length * lineHeight + 2 * padding;
    const sampleLeft = inset + padding;
    const lines = textWidths.map((_, k) => {
        const top = inset + padding + k * lineHeight;
        return { top, middle: top + lineHeight / 2 };
    });
    return { left: inset, top: inset, width, height, sampleLeft, sampleRight: sampleLeft + swatch,
             textLeft: sampleLeft + swatch + padding, lines };
}
