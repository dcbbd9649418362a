// The Spline Details panel's plots: the sweeps' convergence, s′ and s″, and after a
// function command the Error section's, painted from the module's Details content (their
// series, axes, labels, notes and curves; model::SplineDetails).
import { $, module } from './module.mjs';

// The model's layout of a plot; the title is the element above the canvas, so the
// canvas leaves the title's band out of its top margin.
const layout = JSON.parse(module.detailsPlotJson());
const Plot = { ...layout, marginTop: layout.marginTop - layout.titleHeight };

// plot: one of the content's plots; drawn in rgb (the plots' colour of the curve colour),
// or each line in its curve's colour where the plot has several curves.
function paintPlot(canvas, plot, rgb) {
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
    if (!plot.axes) {
        c.textAlign = 'center';
        c.fillText(plot.note, frame.left + frame.width / 2, frame.top + frame.height / 2);
        c.textAlign = 'start';
        return;
    }
    const [xMin, xMax, yMin, yMax] = plot.axes;
    const toX = (x) => frame.left + (x - xMin) / (xMax - xMin) * frame.width;
    const toY = (y) => frame.top + frame.height - (y - yMin) / (yMax - yMin) * frame.height;
    c.textBaseline = 'top';
    c.fillText(plot.xLabels[0], frame.left, frame.top + frame.height + 2);
    c.textAlign = 'right';
    c.fillText(plot.xLabels[1], frame.left + frame.width, frame.top + frame.height + 2);
    c.textBaseline = 'middle';
    for (const [y, text] of plot.yTicks) {
        c.strokeStyle = '#e0e0e0';
        c.beginPath();
        c.moveTo(frame.left, toY(y));
        c.lineTo(frame.left + frame.width, toY(y));
        c.stroke();
        c.fillText(text, Plot.marginLeft - 4, toY(y));
    }
    c.textAlign = 'start';
    const colorOf = (k) => `rgb(${(plot.curves ? plot.curves[plot.curveOf[k]].color : rgb).join(',')})`;
    c.save();
    c.beginPath();
    const r = Plot.markRadius + 1;
    c.rect(frame.left - r, frame.top - r, frame.width + 2 * r, frame.height + 2 * r);
    c.clip();
    c.lineWidth = 1.5;
    for (const [k, line] of plot.lines.entries()) {
        const color = colorOf(k);
        c.strokeStyle = color;
        c.beginPath();
        let open = false;
        for (const vertex of line) {
            if (vertex === null || vertex[1] === null) {
                open = false;
                continue;
            }
            if (open) c.lineTo(toX(vertex[0]), toY(vertex[1]));
            else c.moveTo(toX(vertex[0]), toY(vertex[1]));
            open = true;
        }
        c.stroke();
        for (const vertex of line) {
            if (vertex === null) continue;
            if (vertex[1] === null) { // no logarithm: a hollow mark on the bottom edge
                c.fillStyle = 'white';
                c.beginPath();
                c.arc(toX(vertex[0]), frame.top + frame.height, Plot.markRadius + 0.5, 0, 2 * Math.PI);
                c.fill();
                c.stroke();
            } else if (plot.markers) {
                c.fillStyle = color;
                c.beginPath();
                c.arc(toX(vertex[0]), toY(vertex[1]), Plot.markRadius, 0, 2 * Math.PI);
                c.fill();
            }
        }
    }
    c.restore();
    if (plot.zeros !== undefined) {
        c.textAlign = 'right';
        c.fillStyle = 'black';
        c.fillText(plot.zeros, frame.left + frame.width - 4, frame.top + frame.height - 9);
        c.textAlign = 'start';
    }
}

const plotIds = ['plot-sweeps', 'plot-slope', 'plot-curvature'];

// plots: the content's three plots, in the order of the panel's canvases; rgb: module.plotColor's.
// Each has its text alternative (the model's summary) and its data as a table, under
// the plots' one disclosure: made by table(k) only while that is open.
export function paintPlots(plots, rgb, table) {
    plotIds.forEach((id, k) => {
        $(`${id}-title`).textContent = $(`${id}-data-title`).textContent = plots[k].title;
        $(`${id}-summary`).textContent = plots[k].summary;
        paintPlot($(id), plots[k], rgb);
    });
    fillTables(table);
}

function fillTables(table) {
    const open = $('plots-data').open;
    plotIds.forEach((id, k) => { $(`${id}-data`).lastElementChild.innerHTML = open ? table(k) : ''; });
}

// table(k): plot k's data table, for the disclosure opened after the plots were painted.
export function followTables(table) {
    $('plots-data').addEventListener('toggle', () => fillTables(table));
}

// plots: the Error section's plots (none without a function), each a figure of its own
// below the section's tables: its title, the plot described by the model's summary (the
// section's tables hold its numbers), and the key to its curves' colours.
export function paintErrorPlots(plots) {
    const box = $('details-error-plots');
    box.hidden = plots.length === 0;
    box.replaceChildren(...plots.map((plot, k) => {
        const figure = document.createElement('figure');
        const caption = Object.assign(document.createElement('figcaption'), { id: `error-plot-${k}-title`, textContent: plot.title });
        const canvas = Object.assign(document.createElement('canvas'), { id: `error-plot-${k}` });
        const summary = Object.assign(document.createElement('p'), { id: `error-plot-${k}-summary`, className: 'spoken', textContent: plot.summary });
        canvas.setAttribute('role', 'img');
        canvas.setAttribute('aria-labelledby', caption.id);
        canvas.setAttribute('aria-describedby', summary.id);
        const key = document.createElement('ul');
        key.className = 'curve-key';
        for (const curve of plot.curves ?? []) {
            const item = document.createElement('li');
            const swatch = document.createElement('span');
            swatch.className = 'swatch';
            swatch.style.borderTopColor = `rgb(${curve.color.join(',')})`;
            item.append(swatch, curve.name);
            key.append(item);
        }
        figure.append(caption, canvas, summary, key);
        return figure;
    }));
    plots.forEach((plot, k) => paintPlot($(`error-plot-${k}`), plot, [0, 0, 0]));
}
