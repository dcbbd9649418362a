// The overlays (the overlay table's rows, for the current points), stroked on a canvas of
// their own over the surface, antialiased, so that the surface's pixels stay the model's;
// Explore strokes its frame's with the same pens.
import { $, form, module } from './module.mjs';
import { state } from './controller.mjs';
import { clipToSurface, dashPattern, legendLayout, strokeShapes } from '../overlaygeometry.mjs';

export const overlayTable = JSON.parse(module.overlayTableJson());
// The legend as the desktop draws it, in the page's own sans (page.css's): the bundle
// does not carry DejaVu Sans.
const legendStyle = JSON.parse(module.legendStyleJson());
const legendFont = `${legendStyle.pixelSize}px ${getComputedStyle(document.body).fontFamily}`;
const overlayCanvas = $('overlays');
const overlayContext = overlayCanvas.getContext('2d');

export function renderOverlays(change) {
    if (!change.session && !change.overlays && !change.slopes && !change.scale) return;
    // One backing pixel a device pixel, as the surface's.
    const scale = state.surfaceScale, size = form.surfaceSize;
    if (overlayCanvas.width !== state.surfaceSide) overlayCanvas.width = overlayCanvas.height = state.surfaceSide;
    const c = overlayContext;
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.clearRect(0, 0, overlayCanvas.width, overlayCanvas.height);
    if (state.shown === 0) return;
    c.setTransform(scale, 0, 0, scale, 0, 0);
    paintShapes(c, state.session.overlays(state.shown, ...state.slopes));
}

// Polylines ([x0, y0, x1, y1, ...] in surface pixels) stroked with a pen of the overlay
// table, clipped to the surface. hairline: one device pixel wide, whatever the scale.
export function strokeLines(c, lines, pen, hairline = false) {
    const size = form.surfaceSize;
    c.save();
    c.beginPath();
    c.rect(0, 0, size, size);
    c.clip();
    const width = hairline ? 1 / c.getTransform().a : pen.width;
    c.strokeStyle = `rgb(${pen.color.join(',')})`;
    c.lineWidth = width;
    c.lineCap = 'butt';
    c.lineJoin = 'round';
    c.setLineDash(dashPattern(pen.dash, width));
    c.beginPath();
    for (const line of lines) {
        let open = false;
        for (let k = 2; k + 1 < line.length; k += 2) {
            const cut = clipToSurface(line[k - 2], line[k - 1], line[k], line[k + 1], size);
            if (cut === null) {
                open = false;
                continue;
            }
            if (!open) c.moveTo(cut[0], cut[1]);
            c.lineTo(cut[2], cut[3]);
            open = cut[2] === line[k] && cut[3] === line[k + 1];
        }
    }
    c.stroke();
    c.restore();
}

// The overlays' shapes by row (null for a row not shown) with their legend.
export function paintShapes(c, shapes, hairline = false) {
    const legend = strokeShapes(shapes, overlayTable, (lines, pen) => strokeLines(c, lines, pen, hairline));
    if (legend.length) paintLegend(c, legend);
}

// The legend in the surface's top left corner: a sample of each pen and its line.
function paintLegend(c, entries) {
    const style = legendStyle;
    c.save();
    c.font = legendFont;
    const box = legendLayout(entries.map((e) => c.measureText(e.text).width), style);
    c.fillStyle = `rgba(${style.fill.join(',')}, ${style.fillAlpha / 255})`;
    c.strokeStyle = `rgb(${style.border.join(',')})`;
    c.lineWidth = 1;
    c.fillRect(box.left, box.top, box.width, box.height);
    c.strokeRect(box.left + 0.5, box.top + 0.5, box.width - 1, box.height - 1);
    entries.forEach((e, k) => {
        const y = box.lines[k].middle;
        if (e.drawn) {
            c.strokeStyle = `rgb(${e.pen.color.join(',')})`;
            c.lineWidth = e.pen.width;
            c.setLineDash(dashPattern(e.pen.dash, e.pen.width));
            c.beginPath();
            c.moveTo(box.sampleLeft, y);
            c.lineTo(box.sampleRight, y);
            c.stroke();
        }
        c.fillStyle = `rgb(${style.text.join(',')})`;
        c.textBaseline = 'middle';
        c.fillText(e.text, box.textLeft, y);
    });
    c.restore();
}
