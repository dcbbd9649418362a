// The catalog's texts (src/texts, handed over by the module's catalogJson()) filled as
// the C++ catalog fills them: a placeholder is an ASCII letter followed by letters or
// digits in braces; every placeholder must be given, and tr() refuses a name the text
// does not hold. A plural has the forms of the catalog's language, and pluralIndex(key,
// n) (the module's, in that language) says which one a count takes; English's first is
// for exactly one, the other for any other count, its count being {n}. Nothing else here
// depends on the page, so node tests it.

const placeholder = /\{([A-Za-z][A-Za-z0-9]*)\}/g;

function fill(text, args, strict) {
    if (strict) {
        const names = new Set([...text.matchAll(placeholder)].map((m) => m[1]));
        for (const name of Object.keys(args))
            if (!names.has(name)) throw new Error(`texts: no {${name}} in "${text}"`);
    }
    return text.replace(placeholder, (_, name) => {
        if (!Object.hasOwn(args, name)) throw new Error(`texts: "${text}" needs {${name}}`);
        return String(args[name]);
    });
}

const englishPlural = (key, n) => (n === 1 ? 0 : 1);

// The tr and trPlural of a catalog given as catalogJson() writes it.
export function catalogTexts(json, pluralIndex = englishPlural) {
    const catalog = JSON.parse(json);
    const entry = (key) => {
        if (!Object.hasOwn(catalog, key)) throw new Error(`texts: no entry ${key}`);
        return catalog[key];
    };
    return {
        tr(key, args = {}) {
            const text = entry(key);
            if (typeof text !== 'string') throw new Error(`texts: ${key} is a plural`);
            return fill(text, args, true);
        },
        trPlural(key, n, args = {}) {
            const forms = entry(key);
            if (typeof forms === 'string') throw new Error(`texts: ${key} is not a plural`);
            return fill(forms[pluralIndex(key, n)], { ...args, n: String(n) }, false);
        },
    };
}
