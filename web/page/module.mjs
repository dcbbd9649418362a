// The WebAssembly module and the windows' form it describes, which every part of the
// page reads; and the page's one way to an element.
/* global createSplinepad */
export const module = await createSplinepad();
export const form = JSON.parse(module.formJson());
export const $ = (id) => document.getElementById(id);

// A colour as the module gives it (0xRRGGBB) as [r, g, b], and as CSS's #rrggbb.
export const rgbOf = (c) => [c >> 16, (c >> 8) & 255, c & 255];
export const hexOf = (c) => `#${c.toString(16).padStart(6, '0')}`;
