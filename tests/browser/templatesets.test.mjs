// Generates the example menu with every shipped template set and uses it in headless Chromium as a
// visitor would: the top items are shown, a closed entry opens the file with its sub-menu open, the
// open entry leads back, drop-downs open on hover and on keyboard focus, and no page logs an error.
//
// Environment (set by CTest): PAVONET_DEMO_GENERATOR (the generator program), PAVONET_TEMPLATES
// (the templates folder), PAVONET_BROWSER_OUT (output and screenshots), PAVONET_TEST_SKIP_CODE (the
// exit code CTest takes for a skip). Optional: PAVONET_CHROMIUM (the browser; else "chromium" on
// PATH), PAVONET_DOCS_PICTURES (a folder that receives one picture per set, docs/ when the pictures
// are renewed by hand).
// Without Chromium or playwright-core the test cannot look at a menu at all: it says why and ends
// with the skip code before any test is registered, so that CTest reports it as skipped.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { closeBrowser, findChromium, importChromium, launchBrowser, requireEnv, skipAll } from './browsersession.mjs';
import { startServer } from './staticserver.mjs';
import { copyStyleSheets, hostPage, isFragment, setEncoding, shippedSets } from './generatedsite.mjs';

const generator = requireEnv('PAVONET_DEMO_GENERATOR');
const templates = requireEnv('PAVONET_TEMPLATES');
const outRoot = requireEnv('PAVONET_BROWSER_OUT');
const docsPictures = process.env.PAVONET_DOCS_PICTURES;

const chromium = await importChromium();
const chromiumProgram = findChromium();
if (!chromiumProgram) {
    skipAll('chromium is not installed (scripts/install-deps.sh installs it)');
}

// The example pages the menu links to, and for the frameset set the page with the two frames.
function writeSite(folder, setName) {
    const pages = new Set();
    for (const file of fs.readdirSync(folder)) {
        const html = fs.readFileSync(path.join(folder, file), 'latin1');
        for (const match of html.matchAll(/href="([^"]+\.html)"/g)) {
            pages.add(match[1]);
        }
    }
    for (const page of pages) {
        fs.writeFileSync(path.join(folder, page),
            `<!DOCTYPE html>\n<html lang="de"><head><meta charset="utf-8"><title>${page}</title></head>` +
            `<body><h1>Seite ${page}</h1></body></html>\n`);
    }
    if (setName === 'Frameset') {
        fs.writeFileSync(path.join(folder, 'index.html'),
            '<!DOCTYPE html PUBLIC "-//W3C//DTD HTML 4.01 Frameset//EN" "http://www.w3.org/TR/html4/frameset.dtd">\n' +
            '<html lang="de"><head><meta charset="utf-8"><title>Frames</title></head>\n' +
            '<frameset cols="230,*"><frame name="menu" src="menu.htm"><frame name="inhalt" src="start.html"></frameset>\n' +
            '</html>\n');
    }
}

const sets = shippedSets(templates);

let server;
let browser = {};
let context;
const shots = path.join(outRoot, 'screenshots');

before(async () => {
    fs.rmSync(outRoot, { recursive: true, force: true });
    fs.mkdirSync(shots, { recursive: true });
    for (const setName of sets) {
        const folder = path.join(outRoot, setName);
        fs.mkdirSync(folder, { recursive: true });
        execFileSync(generator, [templates, setName, path.join(folder, 'menu.htm')], { stdio: 'inherit' });
        writeSite(folder, setName);
        // A fragment is shown as a site shows it: included into a page that links the set's styles.
        const menu = fs.readFileSync(path.join(folder, 'menu.htm'));
        if (isFragment(menu)) {
            const styleSheets = copyStyleSheets(templates, setName, folder);
            fs.writeFileSync(path.join(folder, 'menu.htm.host.html'),
                hostPage(menu, setEncoding(templates, setName), styleSheets));
        }
    }
    server = await startServer(outRoot);
    browser = await launchBrowser({
        chromium, executablePath: chromiumProgram, extraArgs: ['--disable-quic'], viewport: { width: 820, height: 460 },
    });
    ({ context } = browser);
});

after(async () => {
    await closeBrowser(browser);
    await server?.close();
});

// A page that records everything it logs as an error.
async function openPage(url) {
    const page = await context.newPage();
    const errors = [];
    page.on('console', (message) => {
        if (message.type() === 'error') {
            errors.push(message.text());
        }
    });
    page.on('pageerror', (error) => errors.push(String(error)));
    // The example sets no background image: an empty one must not fetch anything in its place.
    page.on('request', (request) => {
        if (request.resourceType() === 'image') {
            errors.push(`image requested: ${request.url()}`);
        }
    });
    await page.goto(url);
    return { page, errors };
}

async function picture(page, setName, state, isDocsPicture = false) {
    const file = path.join(shots, `${setName}-${state}.png`);
    await page.screenshot({ path: file });
    if (isDocsPicture && docsPictures) {
        fs.copyFileSync(file, path.join(docsPictures, `templates-${setName.toLowerCase()}.png`));
    }
}

const topItems = ['Start', 'Produkte', 'Service', 'Über uns'];

function escapeRegExp(text) {
    return text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
}

// The entry of a menu item: its link, or the summary of its branch in a tree.
function entry(scope, name) {
    return scope.locator('a[href], summary').filter({ hasText: new RegExp(`^\\s*${escapeRegExp(name)}\\s*$`) });
}

// Shown on the screen: rendered and not moved off the page (a closed drop-down may wait off the
// screen, so that the keyboard still reaches its links).
async function isShown(locator) {
    if ((await locator.count()) === 0) {
        return false;
    }
    return locator.first().evaluate((element) => {
        const box = element.getBoundingClientRect();
        return element.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true }) &&
            box.width > 1 && box.height > 1 && box.right > 0 && box.bottom > 0;
    });
}

async function expectShown(scope, names) {
    for (const name of names) {
        assert.ok(await isShown(entry(scope, name)), `"${name}" is shown`);
    }
}

async function expectNotShown(scope, names) {
    for (const name of names) {
        assert.ok(!(await isShown(entry(scope, name))), `"${name}" is not shown`);
    }
}

function fileOf(frameOrPage) {
    return decodeURIComponent(new URL(frameOrPage.url()).pathname.split('/').pop());
}

// One file per sub-menu: the toggle of an entry with a sub-menu loads the file in which it is open,
// the toggle of an open entry the file of its parent. The entry's own link leads to its page.
async function walkSubMenuFiles(setName, menu, navigated) {
    await expectShown(menu(), topItems);
    await expectNotShown(menu(), ['Software', 'Downloads', 'Editor']);
    assert.equal(await menu().getByRole('link', { name: 'Produkte', exact: true }).getAttribute('href'), 'produkte.html');

    await navigated(() => menu().locator('a[href="menu_child2.htm"]').click());
    assert.equal(fileOf(menu()), 'menu_child2.htm');
    await expectShown(menu(), [...topItems, 'Software', 'Hardware', 'Zubehör']);
    await expectNotShown(menu(), ['Editor', 'Downloads']);

    await navigated(() => menu().locator('a[href="menu_child2,1.htm"]').click());
    assert.equal(fileOf(menu()), 'menu_child2,1.htm');
    await expectShown(menu(), ['Produkte', 'Software', 'Editor', 'Übersetzer', 'Hardware']);
    await expectNotShown(menu(), ['Tastaturen', 'Downloads']);

    // The open entries lead back: Software to the file of Produkte, Produkte to the main file.
    await navigated(() => menu().locator('a[href="menu_child2.htm"][aria-expanded="true"]').click());
    assert.equal(fileOf(menu()), 'menu_child2.htm');
    await expectNotShown(menu(), ['Editor']);
    await navigated(() => menu().locator('a[href="menu.htm"][aria-expanded="true"]').click());
    assert.equal(fileOf(menu()), 'menu.htm');
    await expectNotShown(menu(), ['Software']);
}

const scenarios = {
    async Navigation(setName) {
        const { page, errors } = await openPage(`${server.url}/${setName}/menu.htm`);
        const menu = () => page;
        const navigated = async (click) => {
            await Promise.all([page.waitForNavigation(), click()]);
        };
        await walkSubMenuFiles(setName, menu, navigated);
        // The file of an entry marks the entry's page link as current, in the HTML itself.
        await navigated(() => page.locator('a[href="menu_child2.htm"]').click());
        const products = page.getByRole('link', { name: 'Produkte', exact: true });
        assert.equal(await products.getAttribute('aria-current'), 'page');
        assert.equal(await page.locator('a[href="menu.htm"]').getAttribute('aria-expanded'), 'true');
        assert.equal(await page.locator('a[href="menu_child3.htm"]').getAttribute('aria-expanded'), 'false');
        await navigated(() => page.locator('a[href="menu_child2,1.htm"]').click());
        assert.equal(await products.getAttribute('aria-current'), null, 'only the deepest open entry is current');
        assert.equal(await page.getByRole('link', { name: 'Software', exact: true }).getAttribute('aria-current'),
            'page');
        await page.getByRole('link', { name: 'Editor', exact: true }).hover();
        await picture(page, setName, 'open', true);
        assert.deepEqual(errors, []);
    },

    async Frameset(setName) {
        const { page, errors } = await openPage(`${server.url}/${setName}/index.html`);
        const menu = () => page.frame({ name: 'menu' });
        const content = () => page.frame({ name: 'inhalt' });
        const navigated = async (click) => {
            await Promise.all([menu().waitForNavigation(), click()]);
        };
        await menu().waitForLoadState();
        await walkSubMenuFiles(setName, menu, navigated);
        // The set writes UTF-8, and the browser reads it so.
        assert.equal(await menu().evaluate(() => document.characterSet), 'UTF-8');
        // A plain menu point opens its page in the frame named by its target; the menu stays.
        await navigated(() => menu().locator('a[href="menu_child3.htm"]').click());
        await Promise.all([content().waitForNavigation(),
            menu().getByRole('link', { name: 'Kontakt', exact: true }).click()]);
        assert.equal(fileOf(content()), 'kontakt.html');
        assert.equal(fileOf(menu()), 'menu_child3.htm');
        await picture(page, setName, 'open', true);
        assert.deepEqual(errors, []);
    },

    async Baum(setName) {
        const { page, errors } = await openPage(`${server.url}/${setName}/menu.htm`);
        await expectShown(page, topItems);
        await expectNotShown(page, ['Software', 'Editor', 'Downloads']);
        // Every sub-menu is in this one file; the summary of an entry opens and closes it, and the
        // sub-menu's first link leads to the entry's own page.
        const summary = (name) => page.locator('summary').filter({ hasText: new RegExp(`^\\s*${escapeRegExp(name)}\\s*$`) });
        await summary('Produkte').click();
        await expectShown(page, ['Software', 'Hardware', 'Zubehör']);
        await expectNotShown(page, ['Editor']);
        assert.ok(await isShown(page.locator('a[href="produkte.html"]')), 'the page of Produkte is linked');
        await summary('Software').click();
        await expectShown(page, ['Editor', 'Übersetzer']);
        await summary('Produkte').click();
        await expectNotShown(page, ['Software', 'Editor']);
        // By keyboard: the entry's summary takes the focus, Enter opens its sub-menu.
        await summary('Service').focus();
        await page.keyboard.press('Enter');
        await expectShown(page, ['Downloads', 'Kontakt']);
        await summary('Produkte').click();
        await picture(page, setName, 'open', true);
        assert.equal(fileOf(page), 'menu.htm');
        // The example's items name the frame "inhalt" as their target: outside a frame set the page
        // opens in a window of that name, and the menu stays.
        const [opened] = await Promise.all([page.waitForEvent('popup'),
            page.getByRole('link', { name: 'Editor', exact: true }).click()]);
        await opened.waitForLoadState();
        assert.equal(fileOf(opened), 'editor.html');
        assert.equal(fileOf(page), 'menu.htm');
        await opened.close();
        assert.deepEqual(errors, []);
    },

    async Dropdown(setName) {
        const { page, errors } = await openPage(`${server.url}/${setName}/menu.htm`);
        await expectShown(page, topItems);
        await expectNotShown(page, ['Software', 'Editor', 'Downloads']);
        // Hover opens the drop-down and, over Software, its fly-out; leaving closes them.
        await page.getByRole('link', { name: 'Produkte', exact: true }).hover();
        await expectShown(page, ['Software', 'Hardware', 'Zubehör']);
        await expectNotShown(page, ['Editor', 'Downloads']);
        await page.getByRole('link', { name: 'Software', exact: true }).hover();
        await expectShown(page, ['Editor', 'Übersetzer']);
        await picture(page, setName, 'hover', true);
        await page.mouse.move(700, 440);
        await expectNotShown(page, ['Software', 'Editor']);
        // Keyboard focus opens them as well.
        await page.getByRole('link', { name: 'Start', exact: true }).focus();
        await page.keyboard.press('Tab');
        await expectShown(page, ['Software']);
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Software');
        await expectShown(page, ['Editor', 'Übersetzer']);
        await picture(page, setName, 'keyboard');
        // Editor, Übersetzer, Hardware, its Tastaturen, Zubehör, then the next top item.
        const focusOrder = [];
        for (let i = 0; i < 6; ++i) {
            await page.keyboard.press('Tab');
            focusOrder.push(await page.evaluate(() => document.activeElement.textContent));
        }
        assert.deepEqual(focusOrder, ['Editor', 'Übersetzer', 'Hardware', 'Tastaturen', 'Zubehör', 'Service']);
        await expectNotShown(page, ['Software']);
        await expectShown(page, ['Downloads', 'Kontakt']);
        // In a file with every sub-menu open, an entry links to its own page.
        assert.equal(await page.getByRole('link', { name: 'Produkte', exact: true }).getAttribute('href'),
            'produkte.html');
        assert.deepEqual(errors, []);
    },
};

for (const setName of sets) {
    test(`template set ${setName}`, async () => {
        const scenario = scenarios[setName];
        if (scenario) {
            await scenario(setName);
            return;
        }
        // A set without a scenario of its own: the top menu shows and nothing logs an error.
        const folder = path.join(outRoot, setName);
        const shown = fs.existsSync(path.join(folder, 'menu.htm.host.html')) ? 'menu.htm.host.html' : 'menu.htm';
        const { page, errors } = await openPage(`${server.url}/${setName}/${shown}`);
        await expectShown(page, topItems);
        await picture(page, setName, 'main');
        assert.deepEqual(errors, []);
    });
}
