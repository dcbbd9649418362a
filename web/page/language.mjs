// The Language list of the session tools: the browser's language, then each language in
// its own name. A choice is kept for the tab and the page loads again in it; the session
// comes back from the tab's storage as after any reload.
import { $, LanguageKey, chosenLanguage, languages, tr } from './module.mjs';

const list = $('language');
list.append(new Option(tr('PageLanguageBrowser'), ''));
for (const { code, name, tag } of languages) {
    const option = new Option(name, code);
    option.lang = tag;
    list.append(option);
}
list.value = languages.some((l) => l.code === chosenLanguage()) ? chosenLanguage() : '';
list.addEventListener('change', () => {
    try {
        if (list.value) sessionStorage.setItem(LanguageKey, list.value);
        else sessionStorage.removeItem(LanguageKey);
    } catch {
        return; // storage refused: the page stays as it is
    }
    location.reload();
});
