// Generates one project with one template set through pavonet-cli into a folder of its own and
// completes it to a small site: a page for every link, a host page around every file that is a
// fragment, and for a frame set the page that holds the frames.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { flattenItems, projectForSet } from './checkedprojects.mjs';

// The names of the template sets in templates (folders beginning with "." left out), sorted.
// The build copies the shipped sets there before a test can run: none is a fault, not a pass.
export function shippedSets(templates) {
    const sets = fs.readdirSync(templates, { withFileTypes: true })
        .filter((entry) => entry.isDirectory() && !entry.name.startsWith('.'))
        .map((entry) => entry.name)
        .sort();
    if (sets.length === 0) {
        throw new Error(`no template set in ${templates}`);
    }
    return sets;
}

// The "Encoding" of a set's template.ini section "Main": "UTF-8", or "windows-1252" without it.
export function setEncoding(templates, setName) {
    const ini = fs.readFileSync(path.join(templates, setName, 'template.ini'), 'latin1');
    let section = '';
    for (const rawLine of ini.split(/\r?\n/)) {
        const line = rawLine.trim();
        const header = /^\[(.*)\]$/.exec(line);
        if (header) {
            section = header[1].trim().toLowerCase();
            continue;
        }
        const pair = /^([^=;]+)=(.*)$/.exec(line);
        if (section === 'main' && pair && pair[1].trim().toLowerCase() === 'encoding' &&
            pair[2].trim().toLowerCase() === 'utf-8') {
            return 'utf-8';
        }
    }
    return 'windows-1252';
}

// The style sheets a set ships beside its template.ini for the pages that include its fragments:
// copied into folder, as the author copies them to the site. Returns their names.
export function copyStyleSheets(templates, setName, folder) {
    const names = fs.readdirSync(path.join(templates, setName)).filter((name) => name.toLowerCase().endsWith('.css')).sort();
    for (const name of names) {
        fs.copyFileSync(path.join(templates, setName, name), path.join(folder, name));
    }
    return names;
}

// A file without a document type declaration is a fragment meant to be included into a page.
export function isFragment(bytes) {
    return !/^(\uFEFF)?\s*<!doctype/i.test(bytes.toString('latin1').slice(0, 200));
}

function contentPage(title) {
    return '<!DOCTYPE html>\n<html lang="de">\n<head>\n<meta charset="utf-8">\n' +
        `<title>${title}</title>\n</head>\n<body>\n<main>\n<h1>${title}</h1>\n<p>Inhalt.</p>\n</main>\n</body>\n</html>\n`;
}

// The host page of a fragment: the fragment's bytes unchanged at the start of the body of a page
// that declares the fragment's encoding and links the set's style sheets, followed by the page's
// own content.
export function hostPage(fragment, encoding, styleSheets) {
    const links = styleSheets.map((name) => `<link rel="stylesheet" href="${encodeURI(name)}">\n`).join('');
    const before = '<!DOCTYPE html>\n<html lang="de">\n<head>\n' +
        `<meta charset="${encoding}">\n<meta name="viewport" content="width=device-width, initial-scale=1">\n` +
        `<title>Seite mit eingebundenem Men\xFC</title>\n${links}</head>\n<body>\n`;
    const after = '\n<main>\n<h1>Seite mit eingebundenem Men\xFC</h1>\n<p>Der Inhalt der Seite.</p>\n</main>\n' +
        '</body>\n</html>\n';
    const bytesOf = (text) => Buffer.from(text, encoding === 'utf-8' ? 'utf8' : 'latin1');
    return Buffer.concat([bytesOf(before), fragment, bytesOf(after)]);
}

// The frame set page: the menu on the left, the content frame named as the menu's links expect.
export function framesPage(menuFile, contentFrameName) {
    return '<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Frameset//EN" "http://www.w3.org/TR/html4/frameset.dtd">\n' +
        '<html lang="de"><head><meta charset="utf-8"><title>Frames</title></head>\n' +
        `<frameset cols="260,*"><frame name="menu" title="Men\u00FC" src="${encodeURI(menuFile)}">` +
        `<frame name="${contentFrameName}" title="Inhalt" src="leer.html"></frameset>\n</html>\n`;
}

// The file a relative link leads to inside folder, or null for an empty, absolute or odd link.
function linkedFile(folder, link) {
    if (link === '' || /^[a-z][a-z0-9+.-]*:/i.test(link) || link.startsWith('/') || link.startsWith('#')) {
        return null;
    }
    const base = 'http://site.invalid/a/b/';
    let url;
    try {
        url = new URL(link, base);
    } catch {
        return null;
    }
    if (!url.href.startsWith(base)) {
        return null;
    }
    let name;
    try {
        name = decodeURIComponent(url.pathname.slice('/a/b/'.length));
    } catch {
        return null;
    }
    return name === '' || name.endsWith('/') ? null : path.join(folder, name);
}

// Generates project with setName into folder (emptied first). Returns the files pavonet-cli wrote,
// main file first, with what it printed on standard error (the menu check's findings).
export function generateSite({ cli, templates, project, setName, folder }) {
    fs.rmSync(folder, { recursive: true, force: true });
    fs.mkdirSync(folder, { recursive: true });
    const mainFile = path.join(folder, 'menu.htm');
    const projectFile = path.join(folder, 'projekt.json');
    fs.writeFileSync(projectFile, JSON.stringify(projectForSet(project, setName, mainFile), null, 1));
    const run = spawnSync(cli, ['generate', projectFile, '--templates', templates], { encoding: 'utf8' });
    if (run.error || run.status !== 0) {
        throw new Error(`pavonet-cli generate failed for ${setName} in ${folder}: ${run.error || run.stderr}`);
    }
    const stdout = run.stdout;
    const stderr = run.stderr;
    const files = stdout.split('\n').filter((line) => line !== '');
    if (files.length === 0 || path.resolve(files[0]) !== path.resolve(mainFile)) {
        throw new Error(`pavonet-cli generate did not write ${mainFile} first: ${stdout}`);
    }
    const written = new Set(files.map((file) => path.resolve(file)));
    for (const entry of flattenItems(project.items)) {
        const page = linkedFile(folder, entry.link);
        if (page && !written.has(path.resolve(page)) && !fs.existsSync(page)) {
            fs.mkdirSync(path.dirname(page), { recursive: true });
            fs.writeFileSync(page, contentPage(path.basename(page)));
        }
    }
    fs.writeFileSync(path.join(folder, 'leer.html'), contentPage('Leer'));
    return { files, stderr };
}
