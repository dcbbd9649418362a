// The comparison curves painted over a copy of the surface for the node renderer's
// --overlays, as the native renderer's painter draws them: each row's polylines
// antialiased in its pen's colour, width and dashes, from the last row to the first,
// then the legend in the top left corner in the legend style (the module's) and the
// label font, DejaVu Sans, one colour. They look alike; their pixels are not the native
// ones. The surface under them is.
import { clipToSurface, dashPattern, legendLayout, strokeShapes } from './overlaygeometry.mjs';

export const FontFile = '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf';

// An RGB image with coverage strokes and fills blended into it.
class Picture {
    constructor(width, height, rgb) {
        Object.assign(this, { width, height, rgb });
        this.coverage = new Float32Array(width * height);
    }

    // The segment a–b, halfWidth either side, into the coverage: each pixel's centre
    // covered as far as it lies inside, with a pixel's width of ramp at the edge.
    segment(ax, ay, bx, by, halfWidth) {
        const dx = bx - ax, dy = by - ay, length2 = dx * dx + dy * dy;
        const reach = halfWidth + 1;
        const x0 = Math.max(0, Math.floor(Math.min(ax, bx) - reach)), x1 = Math.min(this.width - 1, Math.ceil(Math.max(ax, bx) + reach));
        const y0 = Math.max(0, Math.floor(Math.min(ay, by) - reach)), y1 = Math.min(this.height - 1, Math.ceil(Math.max(ay, by) + reach));
        for (let y = y0; y <= y1; ++y) {
            for (let x = x0; x <= x1; ++x) {
                const px = x + 0.5 - ax, py = y + 0.5 - ay;
                const t = length2 > 0 ? Math.min(1, Math.max(0, (px * dx + py * dy) / length2)) : 0;
                const ex = px - t * dx, ey = py - t * dy;
                const c = Math.min(1, Math.max(0, halfWidth + 0.5 - Math.hypot(ex, ey)));
                const i = y * this.width + x;
                if (c > this.coverage[i]) this.coverage[i] = c;
            }
        }
    }

    // Lays colour over the image as far as each pixel is covered (times alpha), and
    // clears the coverage for the next stroke.
    blend([r, g, b], alpha = 1) {
        for (let i = 0; i < this.coverage.length; ++i) {
            const a = this.coverage[i] * alpha;
            if (a === 0) continue;
            const j = 3 * i;
            this.rgb[j] = Math.round(this.rgb[j] + (r - this.rgb[j]) * a);
            this.rgb[j + 1] = Math.round(this.rgb[j + 1] + (g - this.rgb[j + 1]) * a);
            this.rgb[j + 2] = Math.round(this.rgb[j + 2] + (b - this.rgb[j + 2]) * a);
            this.coverage[i] = 0;
        }
    }

    // Polylines ([x0, y0, x1, y1, ...]) in the pen's dashes, which run on along each
    // polyline from its start.
    stroke(lines, pen) {
        const pattern = dashPattern(pen.dash, pen.width);
        const half = pen.width / 2, size = Math.max(this.width, this.height);
        for (const line of lines) {
            let phase = 0, dash = 0;
            for (let k = 2; k + 1 < line.length; k += 2) {
                const cut = clipToSurface(line[k - 2], line[k - 1], line[k], line[k + 1], size);
                if (cut === null) continue;
                const [ax, ay, bx, by] = cut;
                const length = Math.hypot(bx - ax, by - ay);
                if (pattern.length === 0) {
                    this.segment(ax, ay, bx, by, half);
                    continue;
                }
                // The dash pattern along this segment, from where the last one left it.
                for (let s = 0; s < length;) {
                    const step = Math.min(pattern[dash] - phase, length - s);
                    if (dash % 2 === 0) {
                        const u = s / length, v = (s + step) / length;
                        this.segment(ax + u * (bx - ax), ay + u * (by - ay), ax + v * (bx - ax), ay + v * (by - ay), half);
                    }
                    s += step;
                    phase += step;
                    if (phase >= pattern[dash]) {
                        phase = 0;
                        dash = (dash + 1) % pattern.length;
                    }
                }
            }
        }
        this.blend(pen.color);
    }

    // An axis-aligned rectangle filled with colour at alpha.
    fillRect(left, top, width, height, color, alpha = 1) {
        for (let y = Math.max(0, top); y < Math.min(this.height, top + height); ++y)
            for (let x = Math.max(0, left); x < Math.min(this.width, left + width); ++x) this.coverage[y * this.width + x] = 1;
        this.blend(color, alpha);
    }
}

// --- The label font: DejaVu Sans from its TrueType file, one colour ---------------------
class Font {
    constructor(bytes) {
        const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
        const tables = {};
        for (let i = 0, n = view.getUint16(4); i < n; ++i) {
            const entry = 12 + 16 * i;
            tables[String.fromCharCode(...bytes.subarray(entry, entry + 4))] = view.getUint32(entry + 8);
        }
        Object.assign(this, { view, tables });
        this.unitsPerEm = view.getUint16(tables.head + 18);
        this.longLoca = view.getInt16(tables.head + 50) === 1;
        this.ascender = view.getInt16(tables.hhea + 4);
        this.descender = view.getInt16(tables.hhea + 6);
        this.metricCount = view.getUint16(tables.hhea + 34);
        this.cmap = this.unicodeMap();
    }

    // The glyph index of each code point, from the Unicode BMP subtable (format 4).
    unicodeMap() {
        const { view, tables } = this;
        const base = tables.cmap;
        for (let i = 0, n = view.getUint16(base + 2); i < n; ++i) {
            const platform = view.getUint16(base + 4 + 8 * i), encoding = view.getUint16(base + 6 + 8 * i);
            const offset = base + view.getUint32(base + 8 + 8 * i);
            if (!((platform === 3 && encoding === 1) || platform === 0) || view.getUint16(offset) !== 4) continue;
            const segments = view.getUint16(offset + 6) / 2;
            const ends = offset + 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments, ranges = deltas + 2 * segments;
            return (code) => {
                for (let s = 0; s < segments; ++s) {
                    if (code > view.getUint16(ends + 2 * s)) continue;
                    const start = view.getUint16(starts + 2 * s);
                    if (code < start) return 0;
                    const delta = view.getInt16(deltas + 2 * s), range = view.getUint16(ranges + 2 * s);
                    if (range === 0) return (code + delta) & 0xffff;
                    const glyph = view.getUint16(ranges + 2 * s + range + 2 * (code - start));
                    return glyph === 0 ? 0 : (glyph + delta) & 0xffff;
                }
                return 0;
            };
        }
        return () => 0;
    }

    advance(glyph) {
        const i = Math.min(glyph, this.metricCount - 1);
        return this.view.getUint16(this.tables.hmtx + 4 * i);
    }

    // The glyph's outline: contours of points { x, y, on } in font units.
    contours(glyph) {
        const { view, tables } = this;
        const at = (g) => (this.longLoca ? view.getUint32(tables.loca + 4 * g) : 2 * view.getUint16(tables.loca + 2 * g));
        const start = at(glyph), end = at(glyph + 1);
        if (start === end) return [];
        let p = tables.glyf + start;
        const count = view.getInt16(p);
        p += 10;
        if (count < 0) return this.composite(p);
        const ends = [];
        for (let i = 0; i < count; ++i) ends.push(view.getUint16(p + 2 * i));
        p += 2 * count;
        p += 2 + view.getUint16(p);
        const n = count ? ends[count - 1] + 1 : 0, flags = [];
        while (flags.length < n) {
            const flag = view.getUint8(p++);
            flags.push(flag);
            if (flag & 8) for (let r = view.getUint8(p++); r > 0; --r) flags.push(flag);
        }
        const coordinates = (short, same) => {
            const values = [];
            let v = 0;
            for (const flag of flags) {
                if (flag & short) {
                    const d = view.getUint8(p++);
                    v += flag & same ? d : -d;
                } else if (!(flag & same)) {
                    v += view.getInt16(p);
                    p += 2;
                }
                values.push(v);
            }
            return values;
        };
        const xs = coordinates(2, 16), ys = coordinates(4, 32);
        const contours = [];
        let first = 0;
        for (const last of ends) {
            const contour = [];
            for (let i = first; i <= last; ++i) contour.push({ x: xs[i], y: ys[i], on: (flags[i] & 1) !== 0 });
            contours.push(contour);
            first = last + 1;
        }
        return contours;
    }

    // A composite glyph's components, each moved by its offsets (scales left out: the
    // legends' characters have none).
    composite(p) {
        const { view } = this;
        const contours = [];
        for (let more = true; more;) {
            const flags = view.getUint16(p), glyph = view.getUint16(p + 2);
            p += 4;
            const words = flags & 1;
            const dx = words ? view.getInt16(p) : view.getInt8(p), dy = words ? view.getInt16(p + 2) : view.getInt8(p + 1);
            p += words ? 4 : 2;
            p += flags & 8 ? 2 : flags & 0x40 ? 4 : flags & 0x80 ? 8 : 0;
            for (const contour of this.contours(glyph)) contours.push(contour.map((q) => ({ ...q, x: q.x + dx, y: q.y + dy })));
            more = (flags & 0x20) !== 0;
        }
        return contours;
    }

    // The outline as closed polygons in pixels, the pen at (x, baseline), size pixels to the em.
    polygons(glyph, x, baseline, size) {
        const k = size / this.unitsPerEm;
        const map = (q) => [x + q.x * k, baseline - q.y * k];
        const polygons = [];
        for (const contour of this.contours(glyph)) {
            // Between two off-curve points lies an implied on-curve one, their midpoint.
            const points = [];
            contour.forEach((q, i) => {
                const next = contour[(i + 1) % contour.length];
                points.push(q);
                if (!q.on && !next.on) points.push({ x: (q.x + next.x) / 2, y: (q.y + next.y) / 2, on: true });
            });
            const startAt = points.findIndex((q) => q.on);
            if (startAt < 0) continue;
            const ring = [...points.slice(startAt), ...points.slice(0, startAt)];
            const polygon = [map(ring[0])];
            for (let i = 1; i <= ring.length; ++i) {
                const q = ring[i % ring.length];
                if (q.on) {
                    polygon.push(map(q));
                    continue;
                }
                const from = ring[i - 1], to = ring[(i + 1) % ring.length];
                for (let s = 1; s <= 4; ++s) {
                    const t = s / 4, u = 1 - t;
                    polygon.push(map({ x: u * u * from.x + 2 * u * t * q.x + t * t * to.x, y: u * u * from.y + 2 * u * t * q.y + t * t * to.y }));
                }
                ++i;
            }
            polygons.push(polygon);
        }
        return polygons;
    }
}

// Fills the polygons (non-zero winding) in one colour: a pixel takes ink when at least
// InkShare of it lies inside (measured on four lines across it), so that strokes thinner
// than a pixel, such as a hyphen's, still show.
const InkShare = 0.3;
function fillPolygons(picture, polygons, color) {
    const edges = [];
    for (const polygon of polygons) {
        for (let i = 0; i < polygon.length; ++i) {
            const [x0, y0] = polygon[i], [x1, y1] = polygon[(i + 1) % polygon.length];
            if (y0 !== y1) edges.push({ x0, y0, x1, y1 });
        }
    }
    if (edges.length === 0) return;
    const top = Math.max(0, Math.floor(Math.min(...edges.map((e) => Math.min(e.y0, e.y1)))));
    const bottom = Math.min(picture.height - 1, Math.ceil(Math.max(...edges.map((e) => Math.max(e.y0, e.y1)))));
    const Lines = 4;
    const share = new Float32Array(picture.width);
    for (let y = top; y <= bottom; ++y) {
        share.fill(0);
        for (let line = 0; line < Lines; ++line) {
            const cy = y + (line + 0.5) / Lines, crossings = [];
            for (const e of edges) {
                const lo = Math.min(e.y0, e.y1), hi = Math.max(e.y0, e.y1);
                if (cy < lo || cy >= hi) continue;
                crossings.push({ x: e.x0 + (cy - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0), winding: e.y1 > e.y0 ? 1 : -1 });
            }
            crossings.sort((a, b) => a.x - b.x);
            let winding = 0;
            for (let c = 0; c + 1 < crossings.length; ++c) {
                winding += crossings[c].winding;
                if (winding === 0) continue;
                const from = Math.max(0, crossings[c].x), to = Math.min(picture.width, crossings[c + 1].x);
                for (let x = Math.floor(from); x < to; ++x)
                    share[x] += (Math.min(x + 1, to) - Math.max(x, from)) / Lines;
            }
        }
        for (let x = 0; x < picture.width; ++x)
            if (share[x] >= InkShare) picture.coverage[y * picture.width + x] = 1;
    }
    picture.blend(color);
}

// The legend: a box in the top left corner with a sample of each pen and its text.
function paintLegend(picture, entries, style, font) {
    const scale = style.pixelSize / font.unitsPerEm;
    const ascent = Math.round(font.ascender * scale), descent = Math.round(-font.descender * scale);
    const glyphs = entries.map((e) => [...e.text].map((c) => font.cmap(c.codePointAt(0))));
    const widths = glyphs.map((g) => Math.round(g.reduce((sum, glyph) => sum + font.advance(glyph), 0) * scale));
    const box = legendLayout(widths, style);
    picture.fillRect(box.left, box.top, box.width, box.height, style.fill, style.fillAlpha / 255);
    picture.fillRect(box.left, box.top, box.width, 1, style.border);
    picture.fillRect(box.left, box.top + box.height - 1, box.width, 1, style.border);
    picture.fillRect(box.left, box.top, 1, box.height, style.border);
    picture.fillRect(box.left + box.width - 1, box.top, 1, box.height, style.border);
    entries.forEach((entry, k) => {
        const { top, middle } = box.lines[k];
        if (entry.drawn) picture.stroke([[box.sampleLeft, middle, box.sampleRight, middle]], entry.pen);
        let x = box.textLeft;
        const baseline = top + Math.floor((style.lineHeight - ascent - descent) / 2) + ascent;
        const polygons = [];
        for (const glyph of glyphs[k]) {
            polygons.push(...font.polygons(glyph, x, baseline, style.pixelSize));
            x += font.advance(glyph) * scale;
        }
        fillPolygons(picture, polygons, style.text);
    });
}

// Paints the shapes (by row of the overlay table: null, or { legend, lines }) over the
// packed RGB surface, in place, with the legend in legendStyle; fontBytes: the legend
// font's file (FontFile).
export function paintOverlays(rgb, width, height, shapes, table, legendStyle, fontBytes) {
    const picture = new Picture(width, height, rgb);
    const legend = strokeShapes(shapes, table, (lines, pen) => picture.stroke(lines, pen));
    if (legend.length) paintLegend(picture, legend, legendStyle, new Font(fontBytes));
}
