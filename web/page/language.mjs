// The Language list of the session tools: the browser's language, then each language in
// its own name. Choosing one in the list changes nothing yet (the arrow keys go through
// it freely); Switch, or Enter in the list, keeps the choice for the tab and loads the
// page again in it. The session comes back from the tab's storage as after any reload.
import { $, LanguageKey, chosenLanguage, languages, tr } from './module.mjs';

const list = $('language');
const button = $('language-switch');
list.append(new Option(tr('PageLanguageBrowser'), ''));
for (const { code, name, tag } of languages) {
    const option = new Option(name, code);
    option.lang = tag;
    list.append(option);
}
const shownLanguage = languages.some((l) => l.code === chosenLanguage()) ? chosenLanguage() : '';
list.value = shownLanguage;
function switchLanguage() {
    if (list.value === shownLanguage) return;
    try {
        if (list.value) sessionStorage.setItem(LanguageKey, list.value);
        else sessionStorage.removeItem(LanguageKey);
    } catch {
        return; // storage refused: the page stays as it is
    }
    location.reload();
}
list.addEventListener('change', () => { button.disabled = list.value === shownLanguage; });
list.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter') return;
    event.preventDefault();
    switchLanguage();
});
button.addEventListener('click', switchLanguage);
