// The module, the windows' form, and the page's session over the module, which every
// part of the page reads. New session replaces the session object: read `session` at
// each use rather than keeping it.
/* global createSplinepad */
export const module = await createSplinepad();
export const form = JSON.parse(module.formJson());
export const $ = (id) => document.getElementById(id);

export let session = new module.PageSession();

// A fresh session in place of this one, whose points and history are discarded.
export function replaceSession() {
    session.delete();
    session = new module.PageSession();
}

