// The page's surface as the tests compare it: the canvas's pixels read back as packed
// RGB rows (as decodePng gives a renderer's image), and how many pixels two such differ in.

// The canvas holds the surface enlarged a whole number of times (its first 500 × scale
// pixels each way): each surface pixel is read at its square's first pixel.
export async function canvasPixels(page) {
    const base64 = await page.evaluate(`(() => {
        const c = document.getElementById('surface'), k = Math.floor(c.width / 500), side = 500 * k;
        const d = c.getContext('2d').getImageData(0, 0, side, side).data;
        let s = '';
        for (let row = 0; row < side; row += k)
            for (let i = row * side * 4; i < (row + 1) * side * 4; i += 4 * k) s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
        return btoa(s); })()`);
    return Buffer.from(base64, 'base64');
}

// How many pixels differ (a missing canvas counts all).
export function differing(a, b) {
    if (a.length !== b.length) return Infinity;
    let n = 0;
    for (let i = 0; i < a.length; i += 3) if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) n++;
    return n;
}
