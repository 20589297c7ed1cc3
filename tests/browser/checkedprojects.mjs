// The projects every shipped template set is checked with: the example project and small ones made
// here, each stressing what a real menu holds (depth, breadth, characters that need escaping or
// encoding, empty fields). Each is a JSON project as pavonet-cli reads it; settings left out take
// the defaults of a new project, so those projects show the sets' default colours.
import { execFileSync } from 'node:child_process';

function item(caption, link, children = [], target = '') {
    return { caption, link, target, children };
}

// Five levels below the top, two items on each: 62 items, every one with a page of its own.
function deepItems(level = 1, prefix = '') {
    const items = [];
    for (let index = 1; index <= 2; ++index) {
        const name = `${prefix}${index}`;
        const children = level < 5 ? deepItems(level + 1, `${name}.`) : [];
        items.push(item(`Ebene ${level} Punkt ${name}`, `tief-${name.replaceAll('.', '-')}.html`, children));
    }
    return items;
}

// Fifty top items; every tenth holds a short sub-menu.
function wideItems() {
    const items = [];
    for (let index = 1; index <= 50; ++index) {
        const children = index % 10 === 0
            ? [item(`Unterpunkt ${index}a`, `breit-${index}-a.html`), item(`Unterpunkt ${index}b`, `breit-${index}-b.html`)]
            : [];
        items.push(item(`Punkt ${index}`, `breit-${index}.html`, children));
    }
    return items;
}

// Captions that must be escaped, and links with blanks, queries and umlauts.
function characterItems() {
    return [
        item('Müller & Söhne', 'mueller.html?firma=Müller&Söhne'),
        item('Das "Beste" Angebot', 'angebot mit blanks.html', [
            item('Rock \'n\' Roll', 'musik/rock n roll.html'),
            item('Äpfel, Öl & Übermaß', 'laden.html?artikel=Äpfel Öl&menge=2', [
                item('Fett & mehr', 'fett.html#oben'),
            ]),
        ]),
        item('Grüße – €', 'gruesse.html?text=Grüße%20und%20€', [], 'inhalt'),
    ];
}

// Empty links, targets and captions, at the top and in a sub-menu; the settings of a new project.
function emptyItems() {
    return [
        item('Start', 'start.html'),
        item('Ohne Link', ''),
        item('', 'ohne-titel.html'),
        item('Mit Untermenü ohne Link', '', [
            item('Erster', 'erster.html'),
            item('', ''),
            item('Letzter', 'letzter.html', [], ''),
        ]),
        item('Ende', 'ende.html'),
    ];
}

const madeProjects = {
    deep: { settings: {}, items: deepItems() },
    wide: { settings: {}, items: wideItems() },
    characters: {
        settings: { Title: 'Müller & Söhne "Bau" \'n\' Co', SubmenuLeftMargin: '1em' },
        items: characterItems(),
    },
    empty: { settings: {}, items: emptyItems() },
};

// Every checked project by name, as a JSON document without the set and file name yet. The
// example is read through pavonet-cli itself, so that it is checked exactly as it is stored.
export function checkedProjects(cli, exampleProject) {
    const example = JSON.parse(execFileSync(cli, ['show', exampleProject], { encoding: 'utf8' }));
    delete example.name;
    delete example.format;
    return { example, ...structuredClone(madeProjects) };
}

// The project as pavonet-cli generates it with one set into one main file.
export function projectForSet(project, setName, mainFile) {
    return {
        ...project,
        settings: { ...project.settings, Template: setName, Filename: mainFile },
    };
}

// Every item in menu order, depth first, with its path of captions.
export function flattenItems(items, trail = []) {
    const flat = [];
    for (const entry of items) {
        const path = [...trail, entry.caption];
        flat.push({ ...entry, path });
        flat.push(...flattenItems(entry.children || [], path));
    }
    return flat;
}
