// Every file that every shipped template set writes for the example project and for the checked
// projects of checkedprojects.mjs, checked as a web author publishes it: the Nu Html Checker and
// HTML Tidy find nothing, axe-core finds no violation at 1280x800 and at 375x667, the keyboard
// reaches every link in menu order both ways, what opens on hover or focus closes with Escape, the
// focus is visible, the page reflows at 320 CSS px, the links keep their contrast, every item's page
// is linked, the file shown is marked with aria-current in its HTML, no target is empty, and a frame
// set's links without a target open in the content frame. A fragment is checked inside a host page.
//
// Environment (set by CTest): PAVONET_CLI (pavonet-cli), PAVONET_TEMPLATES (the templates folder),
// PAVONET_EXAMPLE (the example project), PAVONET_PUBLISHED_OUT (the output folder; it receives
// findings.txt with every finding), PAVONET_TEST_SKIP_CODE (the exit code CTest takes for a skip).
// Optional: PAVONET_CHROMIUM (else "chromium" on PATH), PAVONET_JAVA (else "java" on PATH),
// PAVONET_CHECK_WORKERS (pages checked at the same time, 2 by default), PAVONET_CHECK_PROGRESS
// (set: the time each page took on standard error).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { closeBrowser, findChromium, findProgram, importChromium, launchBrowser, readAxeSource, requireEnv, skipAll } from './browsersession.mjs';
import { startServer } from './staticserver.mjs';
import { checkedProjects, flattenItems } from './checkedprojects.mjs';
import {
    copyStyleSheets, framesPage, generateSite, hostPage, isFragment, setEncoding, shippedSets,
} from './generatedsite.mjs';
import { findCheckerJar, runChecker } from './nuchecker.mjs';
import { runTidy } from './tidycheck.mjs';
import { pageHelpersScript, rawHtmlFacts } from './pagehelpers.mjs';
import { checkPage } from './pagechecks.mjs';

const cli = requireEnv('PAVONET_CLI');
const templates = requireEnv('PAVONET_TEMPLATES');
const exampleProject = requireEnv('PAVONET_EXAMPLE');
const outRoot = requireEnv('PAVONET_PUBLISHED_OUT');
const workers = Number(process.env.PAVONET_CHECK_WORKERS || 2);
const progress = Boolean(process.env.PAVONET_CHECK_PROGRESS);

const chromium = await importChromium();
const axeSource = readAxeSource();
const checkerJar = findCheckerJar();
if (!checkerJar) {
    skipAll('vnu-jar is not installed (scripts/install-deps.sh runs npm ci in tests/browser)');
}
const java = process.env.PAVONET_JAVA || findProgram(['java']);
if (!java) {
    skipAll('java is not installed (scripts/install-deps.sh installs default-jre-headless)');
}
const tidy = findProgram(['tidy']);
if (!tidy) {
    skipAll('tidy is not installed (scripts/install-deps.sh installs it)');
}
const chromiumProgram = findChromium();
if (!chromiumProgram) {
    skipAll('chromium is not installed (scripts/install-deps.sh installs it)');
}

const sets = shippedSets(templates);

export const checks = ['Nu Html Checker', 'tidy', 'axe 1280x800', 'axe 375x667', 'Tab order', 'Shift+Tab order',
    'Escape', 'focus indicator', 'reflow 320', 'contrast', 'item pages linked', 'aria-current', 'empty target',
    'frame set', 'script errors'];
// findings[set][check] lists "project/file: text".
const findings = Object.fromEntries(sets.map((setName) => [setName, Object.fromEntries(checks.map((c) => [c, []]))]));

let server;
let browser = {};
let context;

// A site is one project generated with one set: its files, and per file the document checked
// (the file itself, or the host page around a fragment).
function buildSites(projects) {
    const sites = [];
    for (const setName of sets) {
        const encoding = setEncoding(templates, setName);
        for (const [projectName, project] of Object.entries(projects)) {
            const folder = path.join(outRoot, setName, projectName);
            const { files } = generateSite({ cli, templates, project, setName, folder });
            let styleSheets = null;
            const documents = files.map((file, index) => {
                const bytes = fs.readFileSync(file);
                const fragment = isFragment(bytes);
                let checked = file;
                if (fragment) {
                    styleSheets ??= copyStyleSheets(templates, setName, folder);
                    checked = path.join(folder, `${path.basename(file)}.host.html`);
                    fs.writeFileSync(checked, hostPage(bytes, encoding, styleSheets));
                }
                return { file, checked, fragment, isMain: index === 0, bytes };
            });
            sites.push({ setName, projectName, project, folder, encoding, documents });
        }
    }
    return sites;
}

function urlOf(file) {
    return `${server.url}/${path.relative(outRoot, file).split(path.sep).map(encodeURIComponent).join('/')}`;
}

function recorder(site, file) {
    const where = `${site.projectName}/${path.basename(file)}`;
    return (check, text) => findings[site.setName][check].push(`${where}: ${text}`);
}

// The item whose sub-menu a sub-menu file shows, from its name ("menu_child3,1.htm": the first
// item below the third top item), or null for a file not named so.
function entryOfFile(site, file) {
    const match = /_child([\d,]+)\.[^.]*$/.exec(path.basename(file));
    if (!match) {
        return null;
    }
    let items = site.project.items;
    let entry = null;
    for (const number of match[1].split(',').map(Number)) {
        entry = items?.[number - 1];
        if (!entry) {
            return null;
        }
        items = entry.children;
    }
    return entry;
}

// The file's own HTML: every sub-menu file marks its entry with aria-current="page" on a link to
// this file or to the entry's own page (a fragment's file is included into that page), and nothing
// else carries aria-current; no empty target.
async function checkRawHtml(comparer, site, document) {
    const add = recorder(site, document.file);
    const text = new TextDecoder(site.encoding).decode(document.bytes);
    const fileUrl = urlOf(document.file);
    const facts = await comparer.evaluate(rawHtmlFacts, { text, fileUrl });
    for (const target of facts.targets) {
        if (target.value.trim() === '') {
            add('empty target', `${target.name} has target="${target.value}"`);
        }
    }
    const entry = document.isMain ? null : entryOfFile(site, document.file);
    const entryPage = entry && entry.link !== '' ? new URL(entry.link, fileUrl).href : null;
    const allowed = new Set([fileUrl, entryPage].filter(Boolean));
    for (const current of facts.current) {
        if (current.value !== 'page' || !current.isLink || !allowed.has(current.href)) {
            add('aria-current', `${current.name} has aria-current="${current.value}" ` +
                `${current.isLink ? `on a link to ${current.href}` : 'but is no link'}, ` +
                `not on a link to this file${entryPage ? ` or to ${entryPage}` : ''}`);
        }
    }
    if (!document.isMain && !facts.current.some((current) => allowed.has(current.href))) {
        add('aria-current', `no link to this file${entryPage ? ` or to ${entryPage}` : ''} carries aria-current="page"` +
            `${entry ? ` (the file of "${entry.caption}")` : ''}`);
    }
}

// Every item with a link has its page linked from at least one of the site's files.
function checkItemPagesLinked(site, linked) {
    const add = recorder(site, site.documents[0].file);
    const folderUrl = `${urlOf(site.folder)}/`;
    for (const item of flattenItems(site.project.items)) {
        if (item.link === '') {
            continue;
        }
        const expected = new URL(item.link, folderUrl).href;
        if (!linked.has(expected)) {
            add('item pages linked', `the page of "${item.path.join(' > ')}" (${expected}) is linked in no file`);
        }
    }
}

// In the page holding the frames, a click on an item without a target opens its page in the
// content frame and leaves the menu where it is.
async function checkFrames(page, site, linksPerDocument) {
    const add = recorder(site, site.documents[0].file);
    const folderUrl = `${urlOf(site.folder)}/`;
    const generated = new Set(site.documents.map((document) => urlOf(document.file)));
    const withoutTarget = new Set(flattenItems(site.project.items)
        .filter((item) => item.link !== '' && item.target === '')
        .map((item) => new URL(item.link, folderUrl).href));
    if (withoutTarget.size === 0) {
        return;
    }
    for (const document of site.documents) {
        const links = linksPerDocument.get(document.file) || [];
        const index = links.findIndex((link) => withoutTarget.has(link.href) && !generated.has(link.href.split('#')[0]));
        if (index < 0) {
            continue;
        }
        const link = links[index];
        const frameName = link.target || link.baseTarget;
        if (!frameName || ['_self', '_parent', '_top', '_blank'].includes(frameName.toLowerCase())) {
            add('frame set', `${link.name} has no target and no base target: it opens in ` +
                `${frameName === '_blank' ? 'a new window' : "the menu's own frame"}`);
            return;
        }
        const framesFile = path.join(site.folder, `rahmen-${path.basename(document.file)}.html`);
        fs.writeFileSync(framesFile, framesPage(path.basename(document.file), frameName.replaceAll('"', '&quot;')));
        await page.setViewportSize({ width: 1280, height: 800 });
        await page.goto(urlOf(framesFile));
        const menu = page.frame({ name: 'menu' });
        const content = page.frame({ name: frameName });
        await menu.waitForLoadState();
        try {
            await Promise.all([content.waitForNavigation({ timeout: 5000 }),
                menu.locator('a[href]').nth(index).click({ timeout: 5000 })]);
        } catch (error) {
            add('frame set', `a click on ${link.name} loads nothing into the content frame "${frameName}": ` +
                `${error.message.split('\n')[0]}`);
            return;
        }
        if (content.url() !== link.href) {
            add('frame set', `a click on ${link.name} shows ${content.url()} in the content frame, not ${link.href}`);
        }
        if (menu.url() !== urlOf(document.file)) {
            add('frame set', `a click on ${link.name} replaces the menu with ${menu.url()}`);
        }
        return;
    }
    add('frame set', 'no file links the page of an item without a target');
}

function writeFindings(seconds) {
    const lines = [`Checked in ${seconds.toFixed(1)} s`];
    for (const setName of sets) {
        for (const check of checks) {
            const list = findings[setName][check];
            lines.push(`== ${setName}: ${check}: ${list.length === 0 ? 'passes' : `${list.length} findings`}`);
            lines.push(...list.map((text) => `  ${text}`));
        }
    }
    fs.writeFileSync(path.join(outRoot, 'findings.txt'), `${lines.join('\n')}\n`);
}

before(async () => {
    const started = Date.now();
    fs.rmSync(outRoot, { recursive: true, force: true });
    fs.mkdirSync(outRoot, { recursive: true });
    const sites = buildSites(checkedProjects(cli, exampleProject));
    const allDocuments = sites.flatMap((site) => site.documents.map((document) => ({ site, document })));

    // The checker runs beside the browser: one Java process for every file.
    const checkerRun = runChecker(java, checkerJar, allDocuments.map(({ document }) => document.checked));

    server = await startServer(outRoot);
    browser = await launchBrowser({
        chromium, executablePath: chromiumProgram,
        extraArgs: ['--disable-quic', '--hide-scrollbars', '--force-device-scale-factor=1'],
        viewport: { width: 1280, height: 800 },
    });
    ({ context } = browser);
    await context.addInitScript(pageHelpersScript);
    const comparer = await context.newPage();

    const linksPerDocument = new Map();
    const linkedPerSite = new Map(sites.map((site) => [site, new Set()]));
    for (const { site, document } of allDocuments) {
        await checkRawHtml(comparer, site, document);
        for (const finding of await runTidy(tidy, document.checked, site.encoding)) {
            recorder(site, document.file)('tidy', finding);
        }
    }

    const queue = [...allDocuments];
    const worker = async () => {
        const page = await context.newPage();
        let current = null;
        page.on('console', (message) => {
            if (message.type() === 'error' && current) {
                current('script errors', message.text());
            }
        });
        page.on('pageerror', (error) => current?.('script errors', String(error)));
        for (let job = queue.shift(); job; job = queue.shift()) {
            const { site, document } = job;
            current = recorder(site, document.file);
            const pageStarted = Date.now();
            const hrefs = await checkPage({ page, comparer, url: urlOf(document.checked), axeSource, add: current });
            if (progress) {
                console.error(`${site.setName}/${site.projectName}/${path.basename(document.file)}: ` +
                    `${Date.now() - pageStarted} ms`);
            }
            const live = await page.evaluate(() => Array.from(document.querySelectorAll('a[href]')).map((a) => ({
                href: a.href,
                target: a.getAttribute('target') || '',
                baseTarget: document.querySelector('base[target]')?.getAttribute('target') || '',
                name: `a "${a.textContent.trim().slice(0, 60)}"`,
            })));
            linksPerDocument.set(document.file, live);
            for (const href of hrefs) {
                linkedPerSite.get(site).add(href);
            }
        }
        current = null;
        await page.close();
    };
    await Promise.all(Array.from({ length: workers }, worker));

    const framesPageTab = await context.newPage();
    for (const site of sites) {
        checkItemPagesLinked(site, linkedPerSite.get(site));
        if (site.setName === 'Frameset' || site.documents.some((document) => /<frame|<base\s[^>]*target/i
            .test(document.bytes.toString('latin1')))) {
            await checkFrames(framesPageTab, site, linksPerDocument);
        }
    }
    await framesPageTab.close();

    const checked = await checkerRun;
    for (const { site, document } of allDocuments) {
        for (const finding of checked.get(document.checked)) {
            recorder(site, document.file)('Nu Html Checker', finding);
        }
    }
    writeFindings((Date.now() - started) / 1000);
});

after(async () => {
    await closeBrowser(browser);
    await server?.close();
});

for (const setName of sets) {
    test(`published files of the set ${setName}`, async (t) => {
        for (const check of checks) {
            await t.test(check, () => {
                assert.deepEqual(findings[setName][check], [], `${setName}: ${check}`);
            });
        }
    });
}
