// The Spline Details panel's plots: the sweeps' convergence, s′ and s″.
import { $, form } from './module.mjs';

const Plot = { marginLeft: 62, marginRight: 10, marginTop: 8, marginBottom: 18, markRadius: 2, maxLogTicks: 8 };
const TooLightForPlots = 230; // grey level, 0 … 255: a curve colour this light is drawn in the default one
const SlopeSamplesPerPiece = 32;
const plotLabel = (v) => String(Number(v.toPrecision(4)));

// lines: arrays of [x, y], drawn in the curve colour rgb; log: y on a log scale, with
// zeros as hollow marks on the bottom edge; markers: a dot on every vertex.
function paintPlot(canvas, lines, rgb, { log = false, markers = false } = {}) {
    const scale = window.devicePixelRatio || 1;
    const width = canvas.clientWidth, height = canvas.clientHeight;
    canvas.width = Math.round(width * scale);
    canvas.height = Math.round(height * scale);
    const c = canvas.getContext('2d');
    c.setTransform(scale, 0, 0, scale, 0, 0);
    c.fillStyle = 'white';
    c.fillRect(0, 0, width, height);
    c.font = '11px "DejaVu Sans", Arial, sans-serif';
    c.textBaseline = 'middle';
    c.fillStyle = 'black';
    const frame = { left: Plot.marginLeft, top: Plot.marginTop, width: width - Plot.marginLeft - Plot.marginRight,
                    height: height - Plot.marginTop - Plot.marginBottom };
    c.strokeStyle = '#a0a0a0';
    c.lineWidth = 1;
    c.strokeRect(frame.left - 0.5, frame.top - 0.5, frame.width + 1, frame.height + 1);
    let xMin = Infinity, xMax = -Infinity, yMin = Infinity, yMax = -Infinity, zeros = false;
    const finite = ([x, y]) => Number.isFinite(x) && Number.isFinite(y);
    for (const [x, y] of lines.flat().filter(finite)) {
        xMin = Math.min(xMin, x);
        xMax = Math.max(xMax, x);
        if (log && y <= 0) {
            zeros = true;
            continue;
        }
        const v = log ? Math.log10(y) : y;
        yMin = Math.min(yMin, v);
        yMax = Math.max(yMax, v);
    }
    if (!Number.isFinite(xMin) || (!Number.isFinite(yMin) && !zeros)) {
        c.textAlign = 'center';
        c.fillText(canvas.dataset.note, frame.left + frame.width / 2, frame.top + frame.height / 2);
        c.textAlign = 'start';
        return;
    }
    if (!Number.isFinite(yMin)) yMin = yMax = 0;
    if (log) {
        yMin = Math.floor(yMin);
        yMax = Math.max(Math.ceil(yMax), yMin + 1);
    } else if (yMax - yMin < 1e-300 * Math.max(1, Math.abs(yMax))) {
        yMin -= 1;
        yMax += 1;
    }
    if (xMax === xMin) {
        xMin -= 1;
        xMax += 1;
    }
    const toX = (x) => frame.left + (x - xMin) / (xMax - xMin) * frame.width;
    const toY = (y) => frame.top + frame.height - (y - yMin) / (yMax - yMin) * frame.height;
    c.textBaseline = 'top';
    c.fillText(plotLabel(xMin), frame.left, frame.top + frame.height + 2);
    c.textAlign = 'right';
    c.fillText(plotLabel(xMax), frame.left + frame.width, frame.top + frame.height + 2);
    c.textBaseline = 'middle';
    const yTick = (y, text) => {
        c.strokeStyle = '#e0e0e0';
        c.beginPath();
        c.moveTo(frame.left, toY(y));
        c.lineTo(frame.left + frame.width, toY(y));
        c.stroke();
        c.fillText(text, Plot.marginLeft - 4, toY(y));
    };
    if (log) {
        const stride = Math.max(1, Math.ceil((yMax - yMin) / Plot.maxLogTicks));
        for (let e = yMin; e <= yMax; e += stride) yTick(e, `1e${e}`);
    } else {
        yTick(yMin, plotLabel(yMin));
        yTick(yMax, plotLabel(yMax));
        if (yMin < 0 && yMax > 0) yTick(0, '0');
    }
    c.textAlign = 'start';
    const grey = (rgb[0] * 11 + rgb[1] * 16 + rgb[2] * 5) >> 5; // as Qt's qGray
    const color = `rgb(${(grey > TooLightForPlots ? form.defaultCurve : rgb).join(',')})`;
    c.save();
    c.beginPath();
    const r = Plot.markRadius + 1;
    c.rect(frame.left - r, frame.top - r, frame.width + 2 * r, frame.height + 2 * r);
    c.clip();
    c.strokeStyle = color;
    c.lineWidth = 1.5;
    for (const line of lines) {
        c.beginPath();
        let open = false;
        for (const [x, y] of line) {
            if (!finite([x, y]) || (log && y <= 0)) {
                open = false;
                continue;
            }
            const px = toX(x), py = toY(log ? Math.log10(y) : y);
            if (open) c.lineTo(px, py);
            else c.moveTo(px, py);
            open = true;
        }
        c.stroke();
        for (const [x, y] of line.filter(finite)) {
            if (log && y <= 0) {
                c.fillStyle = 'white';
                c.beginPath();
                c.arc(toX(x), frame.top + frame.height, Plot.markRadius + 0.5, 0, 2 * Math.PI);
                c.fill();
                c.stroke();
            } else if (markers) {
                c.fillStyle = color;
                c.beginPath();
                c.arc(toX(x), toY(log ? Math.log10(y) : y), Plot.markRadius, 0, 2 * Math.PI);
                c.fill();
            }
        }
    }
    c.restore();
    if (zeros) {
        c.textAlign = 'right';
        c.fillStyle = 'black';
        c.fillText('○ = 0', frame.left + frame.width - 4, frame.top + frame.height - 9);
        c.textAlign = 'start';
    }
}

// The plots of the last Draw's report (none without one), in the curve colour rgb.
export function paintPlots(draw, rgb) {
    const sweeps = [], slope = [], curvature = [];
    if (draw) {
        sweeps.push(draw.sweep_changes.map((change, s) => [s + 1, change]));
        for (const p of draw.pieces) {
            if (p.b === null || p.d === null) continue;
            const line = [];
            for (let k = 0; k <= SlopeSamplesPerPiece; ++k) {
                const u = (p.to - p.from) * k / SlopeSamplesPerPiece;
                line.push([p.from + u, p.b + u * (2 * p.c + 3 * p.d * u)]);
            }
            slope.push(line);
        }
        curvature.push(draw.nodes.map(([x], i) => [x, draw.moments[i]]));
    }
    paintPlot($('plot-sweeps'), sweeps, rgb, { log: true });
    paintPlot($('plot-slope'), slope, rgb);
    paintPlot($('plot-curvature'), curvature, rgb, { markers: true });
}
