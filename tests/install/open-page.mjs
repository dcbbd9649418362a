// The installed page opened from its file: address in headless chromium, with a session
// link in its fragment, as Open in Browser opens it: the page comes up, opens the link as
// one undoable step and takes the fragment out of its address.
//
//   node open-page.mjs LINK
import { Browser } from '../../web/tests/devtools.mjs';

const [link] = process.argv.slice(2);
if (!link?.startsWith('file:///') || !link.includes('#s=1.')) {
    console.error('usage: node open-page.mjs file:///…/splinepad.html#s=1.…');
    process.exit(2);
}
const browser = await Browser.launch(['--allow-file-access-from-files']);
let status = 0;
try {
    const page = await browser.newPage();
    await page.goto(link);
    await page.waitFor("location.hash === '' && !document.getElementById('undo').disabled", 10000);
} catch (error) {
    console.error(`the installed page did not open its link: ${error.message}`);
    status = 1;
} finally {
    await browser.close();
}
process.exit(status);
