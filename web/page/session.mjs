// The module, the windows' form, and the page's session over the module, which every
// part of the page reads. New session replaces the session object: read `session` at
// each use rather than keeping it.
/* global createSplinepad */
export const module = await createSplinepad();
export const form = JSON.parse(module.formJson());
export const $ = (id) => document.getElementById(id);

export let session = new module.PageSession();

// The colour of the next curve (the module's 0xRRGGBB) as [r, g, b], and as CSS's #rrggbb.
export function curveRgb() {
    const c = session.curveColor();
    return [c >> 16, (c >> 8) & 255, c & 255];
}
export const curveHex = () => `#${session.curveColor().toString(16).padStart(6, '0')}`;

// A fresh session in place of this one, whose points and history are discarded.
export function replaceSession() {
    session.delete();
    session = new module.PageSession();
}

