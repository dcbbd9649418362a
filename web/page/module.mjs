// The WebAssembly module, the windows' form and the texts it describes, which every part
// of the page reads; and the page's one way to an element.
/* global createSplinepad */
import { catalogTexts } from './texts.mjs';

export const module = await createSplinepad();

// The page's language, set in the module before any text is read: the one chosen for
// this tab in the Language list (sessionStorage: a reload keeps it, another tab does not
// share it), else the first of the browser's that the module has, else English. The
// document's lang follows.
export const LanguageKey = 'splinepad-language';
export const languages = JSON.parse(module.languagesJson());
export function chosenLanguage() {
    try {
        return sessionStorage.getItem(LanguageKey);
    } catch {
        return null; // storage refused: the browser's language
    }
}
const browserLanguage = module.chooseLanguage((navigator.languages ?? [navigator.language ?? '']).join(','));
export const language = languages.find((l) => l.code === chosenLanguage())
    ?? languages.find((l) => l.code === browserLanguage);
module.setLanguage(language.code);
document.documentElement.lang = language.tag;

export const form = JSON.parse(module.formJson());
export const { tr, trPlural } = catalogTexts(module.catalogJson(), module.pluralIndex);
export const $ = (id) => document.getElementById(id);

// index.html's own texts, named by their catalog keys: data-text for an element's text,
// data-label for its accessible name.
for (const element of document.querySelectorAll('[data-text]')) element.textContent = tr(element.dataset.text);
for (const element of document.querySelectorAll('[data-label]')) element.setAttribute('aria-label', tr(element.dataset.label));

// A number typed into a dialog's field (Enter Point, the clamped ends' slopes) as the
// module's readers take it: the page takes the decimal comma as well as the point, in
// every language, and still refuses a grouped number ("1.234,5", "1,234.5").
export const typedNumber = (text) => module.fieldNumber(text.trim(), ',');

// A number as those fields show it: with the decimal separator of the page's language
// (its <html lang>: a comma in German or French), never grouped.
export function fieldNumber(x) {
    const parts = new Intl.NumberFormat(document.documentElement.lang || 'en').formatToParts(0.5);
    return String(x).replace('.', parts.find((p) => p.type === 'decimal')?.value ?? '.');
}

// A colour as the module gives it (0xRRGGBB) as [r, g, b], and as CSS's #rrggbb.
export const rgbOf = (c) => [c >> 16, (c >> 8) & 255, c & 255];
export const hexOf = (c) => `#${c.toString(16).padStart(6, '0')}`;
