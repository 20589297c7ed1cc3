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
import os from 'node:os';
import path from 'node:path';
import { startServer } from './staticserver.mjs';

const generator = requireEnv('PAVONET_DEMO_GENERATOR');
const templates = requireEnv('PAVONET_TEMPLATES');
const outRoot = requireEnv('PAVONET_BROWSER_OUT');
const skipCode = Number(requireEnv('PAVONET_TEST_SKIP_CODE'));
const docsPictures = process.env.PAVONET_DOCS_PICTURES;

function requireEnv(name) {
    const value = process.env[name];
    if (!value) {
        throw new Error(`${name} is not set (run this test through ctest)`);
    }
    return value;
}

function skipAll(reason) {
    console.log(`SKIPPED: ${reason}`);
    process.exit(skipCode);
}

// The browser, or null when there is none.
function findChromium() {
    if (process.env.PAVONET_CHROMIUM) {
        return process.env.PAVONET_CHROMIUM;
    }
    for (const folder of (process.env.PATH || '').split(path.delimiter)) {
        for (const name of ['chromium', 'chromium-browser']) {
            const candidate = path.join(folder, name);
            try {
                fs.accessSync(candidate, fs.constants.X_OK);
                return candidate;
            } catch {
                // not here
            }
        }
    }
    return null;
}

let chromium;
try {
    ({ chromium } = await import('playwright-core'));
} catch {
    skipAll('playwright-core is not installed (scripts/install-deps.sh runs npm ci in tests/browser)');
}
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

const sets = fs.readdirSync(templates, { withFileTypes: true })
    .filter((entry) => entry.isDirectory() && !entry.name.startsWith('.'))
    .map((entry) => entry.name)
    .sort();
// The build copies the shipped sets there before this test can run: none is a fault, not a pass.
if (sets.length === 0) {
    throw new Error(`no template set in ${templates}`);
}

let server;
let context;
let profile;
const shots = path.join(outRoot, 'screenshots');

before(async () => {
    fs.rmSync(outRoot, { recursive: true, force: true });
    fs.mkdirSync(shots, { recursive: true });
    for (const setName of sets) {
        const folder = path.join(outRoot, setName);
        fs.mkdirSync(folder, { recursive: true });
        execFileSync(generator, [templates, setName, path.join(folder, 'menu.htm')], { stdio: 'inherit' });
        writeSite(folder, setName);
    }
    server = await startServer(outRoot);
    profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pavonet-chromium-'));
    const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
        '--disable-background-networking', '--disable-component-update', '--disable-sync'];
    if (process.getuid?.() === 0) {
        args.push('--no-sandbox'); // Chromium refuses to start as root otherwise
    }
    context = await chromium.launchPersistentContext(profile, {
        executablePath: chromiumProgram,
        headless: true,
        args,
        viewport: { width: 820, height: 460 },
    });
});

after(async () => {
    await context?.close();
    await server?.close();
    if (profile) {
        fs.rmSync(profile, { recursive: true, force: true });
    }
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

async function expectShown(scope, names) {
    for (const name of names) {
        assert.ok(await scope.getByRole('link', { name, exact: true }).isVisible(), `"${name}" is shown`);
    }
}

async function expectNotShown(scope, names) {
    for (const name of names) {
        const link = scope.getByRole('link', { name, exact: true });
        assert.ok((await link.count()) === 0 || !(await link.first().isVisible()), `"${name}" is not shown`);
    }
}

function fileOf(frameOrPage) {
    return decodeURIComponent(new URL(frameOrPage.url()).pathname.split('/').pop());
}

// One file per sub-menu: each click on an entry with a sub-menu loads another menu file.
async function walkSubMenuFiles(setName, menu, navigated) {
    await expectShown(menu(), topItems);
    await expectNotShown(menu(), ['Software', 'Downloads', 'Editor']);

    await navigated(() => menu().getByRole('link', { name: 'Produkte', exact: true }).click());
    assert.equal(fileOf(menu()), 'menu_child2.htm');
    await expectShown(menu(), [...topItems, 'Software', 'Hardware', 'Zubehör']);
    await expectNotShown(menu(), ['Editor', 'Downloads']);

    await navigated(() => menu().getByRole('link', { name: 'Software', exact: true }).click());
    assert.equal(fileOf(menu()), 'menu_child2,1.htm');
    await expectShown(menu(), ['Produkte', 'Software', 'Editor', 'Übersetzer', 'Hardware']);
    await expectNotShown(menu(), ['Tastaturen', 'Downloads']);

    // The open entries lead back: Software to the file of Produkte, Produkte to the main file.
    await navigated(() => menu().getByRole('link', { name: 'Software', exact: true }).click());
    assert.equal(fileOf(menu()), 'menu_child2.htm');
    await expectNotShown(menu(), ['Editor']);
    await navigated(() => menu().getByRole('link', { name: 'Produkte', exact: true }).click());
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
        await navigated(() => page.getByRole('link', { name: 'Produkte', exact: true }).click());
        const products = page.getByRole('link', { name: 'Produkte', exact: true });
        assert.equal(await products.getAttribute('aria-expanded'), 'true');
        assert.equal(await products.getAttribute('aria-current'), 'page');
        assert.equal(await page.getByRole('link', { name: 'Service', exact: true }).getAttribute('aria-expanded'),
            'false');
        await navigated(() => page.getByRole('link', { name: 'Software', exact: true }).click());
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
        // Characters of Windows-1252 that Latin-1 lacks: the bullet marks the plain menu points.
        assert.match(await menu().locator('body').innerText(), /•/);
        // A plain menu point opens its page in the frame named by its target; the menu stays.
        await navigated(() => menu().getByRole('link', { name: 'Service', exact: true }).click());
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
        // Every sub-menu is in this one file; the triangle of an entry opens and closes it.
        const summary = (name) => page.locator('summary', { has: page.getByRole('link', { name, exact: true }) });
        await summary('Produkte').click({ position: { x: 4, y: 8 } });
        await expectShown(page, ['Software', 'Hardware', 'Zubehör']);
        await expectNotShown(page, ['Editor']);
        await summary('Software').click({ position: { x: 4, y: 8 } });
        await expectShown(page, ['Editor', 'Übersetzer']);
        await summary('Produkte').click({ position: { x: 4, y: 8 } });
        await expectNotShown(page, ['Software', 'Editor']);
        // By keyboard: the entry's summary takes the focus, Enter opens its sub-menu.
        await summary('Service').focus();
        await page.keyboard.press('Enter');
        await expectShown(page, ['Downloads', 'Kontakt']);
        await summary('Produkte').click({ position: { x: 4, y: 8 } });
        await picture(page, setName, 'open', true);
        assert.equal(fileOf(page), 'menu.htm');
        await Promise.all([page.waitForNavigation(), page.getByRole('link', { name: 'Editor', exact: true }).click()]);
        assert.equal(fileOf(page), 'editor.html');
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
        const { page, errors } = await openPage(`${server.url}/${setName}/menu.htm`);
        await expectShown(page, topItems);
        await picture(page, setName, 'main');
        assert.deepEqual(errors, []);
    });
}
