// The page checks of the published files, tried on small menus written here: a sound menu passes
// every check, and each common fault of a menu is found by the check meant for it.
//
// Environment (set by CTest): PAVONET_PAGE_CHECKS_OUT (a folder for the pages),
// PAVONET_TEST_SKIP_CODE. Optional: PAVONET_CHROMIUM (else "chromium" on PATH).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { closeBrowser, findChromium, importChromium, launchBrowser, readAxeSource, requireEnv, skipAll } from './browsersession.mjs';
import { startServer } from './staticserver.mjs';
import { pageHelpersScript } from './pagehelpers.mjs';
import { checkPage } from './pagechecks.mjs';

const outRoot = requireEnv('PAVONET_PAGE_CHECKS_OUT');

const chromium = await importChromium();
const axeSource = readAxeSource();
const chromiumProgram = findChromium();
if (!chromiumProgram) {
    skipAll('chromium is not installed (scripts/install-deps.sh installs it)');
}

// A menu bar with one drop-down under "Produkte". The sound form keeps the drop-down in the tab
// order while it is closed (moved off the screen, not display: none), opens it on hover and focus
// and closes it with Escape.
const soundStyle = `
body { margin: 0; font: 16px/1.4 sans-serif; color: #1b1b1b; background: #ffffff; }
nav ul { list-style: none; margin: 0; padding: 0; }
nav > ul { display: flex; flex-wrap: wrap; background: #243447; }
nav li { position: relative; }
nav a { display: block; padding: .6rem 1rem; color: #ffffff; }
nav a:focus-visible { outline: 3px solid #ffd166; outline-offset: -3px; }
nav li ul { position: absolute; left: -10000px; top: 100%; min-width: 10rem; background: #ffffff; }
nav li ul a { color: #243447; }
nav li ul a:focus-visible { outline-color: #243447; }
nav li:hover > ul, nav li:focus-within > ul { left: 0; }
nav li.closed > ul { left: -10000px; }
main { padding: 1rem; }`;
const closeScript = `
<script>
document.addEventListener('keydown', (event) => {
  if (event.key === 'Escape') {
    for (const item of document.querySelectorAll('nav li')) { item.classList.add('closed'); }
  }
});
document.addEventListener('focusin', (event) => {
  for (const item of document.querySelectorAll('nav li')) {
    if (!item.contains(event.target)) { item.classList.remove('closed'); }
  }
});
document.addEventListener('mouseover', (event) => {
  const item = event.target.closest('nav > ul > li');
  if (item && !item.contains(event.relatedTarget)) { item.classList.remove('closed'); }
});
</script>`;

function menuPage({ style = soundStyle, extraStyle = '', script = closeScript } = {}) {
    return `<!DOCTYPE html>
<html lang="de">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Menü</title>
<style>${style}${extraStyle}</style>
</head>
<body>
<nav aria-label="Menü">
<ul>
<li><a href="start.html">Start</a></li>
<li><a href="produkte.html">Produkte</a>
<ul>
<li><a href="software.html">Software</a></li>
<li><a href="hardware.html">Hardware</a></li>
</ul>
</li>
<li><a href="kontakt.html">Kontakt</a></li>
</ul>
</nav>
<main>
<h1>Menü</h1>
<p>Inhalt.</p>
</main>
${script}
</body>
</html>
`;
}

const pages = {
    sound: menuPage(),
    hiddenDropDown: menuPage({ extraStyle: '\nnav li ul { display: none; left: 0; }\nnav li:hover > ul, nav li:focus-within > ul { display: block; }' }),
    noEscape: menuPage({ script: '' }),
    noFocusIndicator: menuPage({ extraStyle: '\nnav a:focus-visible { outline: none; }' }),
    faintFocusIndicator: menuPage({ extraStyle: '\nnav > ul > li > a:focus-visible { outline-color: #2b3d52; }' }),
    noReflow: menuPage({ extraStyle: '\nnav > ul { flex-wrap: nowrap; white-space: nowrap; }\nnav a { min-width: 9rem; }' }),
    faintFocusColour: menuPage({ extraStyle: '\nnav li ul a:focus { color: #9aa5b1; }' }),
    faintHoverColour: menuPage({ extraStyle: '\nnav li ul a:hover { color: #b8c0c8; }' }),
    reversedOrder: menuPage({ extraStyle: '\nnav > ul { flex-direction: row-reverse; }' })
        .replace('<a href="kontakt.html">', '<a href="kontakt.html" tabindex="1">'),
};

let server;
let browser = {};
let context;
let comparer;
let page;

before(async () => {
    fs.rmSync(outRoot, { recursive: true, force: true });
    fs.mkdirSync(outRoot, { recursive: true });
    for (const [name, html] of Object.entries(pages)) {
        fs.writeFileSync(path.join(outRoot, `${name}.html`), html);
    }
    server = await startServer(outRoot);
    browser = await launchBrowser({ chromium, executablePath: chromiumProgram,
        extraArgs: ['--hide-scrollbars', '--force-device-scale-factor=1'] });
    ({ context } = browser);
    await context.addInitScript(pageHelpersScript);
    comparer = await context.newPage();
    page = await context.newPage();
});

after(async () => {
    await closeBrowser(browser);
    await server?.close();
});

async function findingsOf(name) {
    const found = [];
    await checkPage({ page, comparer, url: `${server.url}/${name}.html`, axeSource,
        add: (check, text) => found.push(`${check}: ${text}`) });
    return found;
}

test('a sound menu passes every check', async () => {
    assert.deepEqual(await findingsOf('sound'), []);
});

// Each faulty page with a finding it must show (as the start of "check: text").
const faults = [
    ['hiddenDropDown', 'Shift+Tab order: never reached: a "Hardware", a "Software"'],
    ['noEscape', 'Escape: the focus on a "Produkte" opens a "Software", a "Hardware"; Escape leaves'],
    ['noEscape', 'Escape: hovering a "Produkte" opens a "Software", a "Hardware"; Escape leaves'],
    ['noFocusIndicator', 'focus indicator: a "Start": 0 pixels change'],
    ['faintFocusIndicator', 'focus indicator: a "Start":'],
    ['noReflow', 'reflow 320: the page is'],
    ['faintFocusColour', 'contrast: with the focus on a "Software": color-contrast'],
    ['faintHoverColour', 'contrast: hovering a "Software": color-contrast'],
    ['reversedOrder', 'Tab order: order a "Kontakt", a "Start"'],
];

for (const [name, expected] of faults) {
    test(`${name} is found: ${expected}`, async () => {
        const found = await findingsOf(name);
        assert.ok(found.some((finding) => finding.startsWith(expected)), found.join('\n'));
    });
}
