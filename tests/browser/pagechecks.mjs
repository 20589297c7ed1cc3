// The checks of one generated menu page in Chromium: axe-core at two screen sizes, the keyboard
// (every link with Tab and with Shift+Tab in menu order), Escape for whatever opens on hover or on
// focus, a visible focus indicator, reflow at 320 CSS pixels and the contrast of links in every
// state the keyboard and the mouse reach. Each check adds its findings with add(check, text).
import { contrastingPixels } from './pagehelpers.mjs';

export const axeTags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'];
export const desktop = { width: 1280, height: 800 };
export const phone = { width: 375, height: 667 };
const narrow = { width: 320, height: 640 };
const focusContrast = 3;

function helper(page, name, ...args) {
    return page.evaluate(([helperName, helperArgs]) => window.__menuCheck[helperName](...helperArgs), [name, args]);
}

export async function injectAxe(page, axeSource) {
    for (const frame of page.frames()) {
        await frame.evaluate(axeSource);
    }
}

// axe-core goes into a page only when a check needs it: most states are judged without it.
async function ensureAxe(page, axeSource) {
    if (!(await page.evaluate(() => Boolean(window.axe)))) {
        await injectAxe(page, axeSource);
    }
}

function describeViolations(violations) {
    return violations.flatMap((violation) => violation.nodes.map((node) => {
        const summary = (node.failureSummary || '').replace(/\s+/g, ' ').trim();
        return `${violation.id} at ${node.target.join(' ')}: ${node.html.slice(0, 160)} (${summary.slice(0, 300)})`;
    }));
}

export async function runAxe(page, axeSource) {
    await ensureAxe(page, axeSource);
    const result = await page.evaluate((tags) => window.axe.run(document,
        { runOnly: { type: 'tag', values: tags }, resultTypes: ['violations'] }), axeTags);
    return describeViolations(result.violations);
}

// The colour contrast of the links at the given indices in the state the page is in now: axe-core
// judges each link that a plain reckoning over the computed colours cannot confirm.
async function linkContrast(page, axeSource, indices) {
    const doubtful = await helper(page, 'unconfirmedContrast', indices);
    if (doubtful.length === 0) {
        return [];
    }
    await ensureAxe(page, axeSource);
    const violations = await page.evaluate(async (linkIndices) => {
        const links = Array.from(document.querySelectorAll('a[href]'));
        const include = linkIndices.map((index) => links[index]);
        const result = await window.axe.run({ include },
            { runOnly: { type: 'rule', values: ['color-contrast'] }, resultTypes: ['violations'] });
        return result.violations;
    }, doubtful);
    return describeViolations(violations);
}

function clipAround(box, viewport) {
    const margin = 4;
    const x = Math.max(0, Math.floor(box.x - margin));
    const y = Math.max(0, Math.floor(box.y - margin));
    const right = Math.min(viewport.width, Math.ceil(box.x + box.width + margin));
    const bottom = Math.min(viewport.height, Math.ceil(box.y + box.height + margin));
    return right > x && bottom > y ? { x, y, width: right - x, height: bottom - y } : null;
}

function union(one, two) {
    const x = Math.min(one.x, two.x);
    const y = Math.min(one.y, two.y);
    return {
        x, y,
        width: Math.max(one.x + one.width, two.x + two.width) - x,
        height: Math.max(one.y + one.height, two.y + two.height) - y,
    };
}

function sameBox(one, two) {
    return Boolean(one && two) && Math.abs(one.x - two.x) < 0.5 && Math.abs(one.y - two.y) < 0.5 &&
        Math.abs(one.width - two.width) < 0.5 && Math.abs(one.height - two.height) < 0.5;
}

function sameScroll(one, two) {
    return one.x === two.x && one.y === two.y;
}

async function shoot(page, clip) {
    return { data: (await page.screenshot({ clip, caret: 'initial' })).toString('base64'), origin: clip };
}

// The focus indicator of every link the way forward reaches: the link with the focus against the
// same place one step before, when the focus was on what precedes it (so a drop-down that its
// parent's focus opened is open in both), or else one step after, when the focus has moved on
// and the link is still where it was, or else against the step before replayed from a fresh
// load. The pixels on the link and around it that change by at least 3:1, leaving out what the
// focus opened, must add up to a line of one CSS pixel around the link.
function focusIndicatorCheck(page, comparer, names, add) {
    let ahead = null; // the next link without the focus, shot at the step before it
    let pending = null; // a link with the focus that still waits for its picture without it
    const late = [];
    const compare = async (entry, unfocused) => {
        const { count } = await comparer.evaluate(contrastingPixels,
            { before: unfocused, after: entry.focused, clip: entry.clip, leftOut: entry.leftOut, minimum: focusContrast });
        const needed = Math.round(2 * (entry.box.width + entry.box.height));
        if (count < needed) {
            add('focus indicator', `${names[entry.index]}: ${count} pixels change by ${focusContrast}:1 or more ` +
                `when it gets the focus, ${needed} needed (a 1 px line around it)`);
        }
    };
    // The place of entry as the page shows it now, scrolled back to where it was shot with the focus.
    const scrolledBackShot = async (entry) => {
        const now = await page.evaluate(() => ({ x: window.scrollX, y: window.scrollY }));
        await page.evaluate((to) => window.scrollTo(to.x, to.y), entry.scroll);
        const box = await helper(page, 'linkBox', entry.index);
        const active = await helper(page, 'active');
        const shot = sameBox(box, entry.box) && active.index !== entry.index ? await shoot(page, entry.clip) : null;
        await page.evaluate((to) => window.scrollTo(to.x, to.y), now);
        return shot;
    };
    // One picture of the focused link's place and of the next link's, when they are close.
    const shootPlaces = async (clips) => {
        const present = clips.filter(Boolean);
        if (present.length === 0) {
            return [];
        }
        const whole = present.reduce(union);
        if (present.length > 1 && whole.width * whole.height < 200000) {
            const shot = await shoot(page, whole);
            return clips.map((clip) => (clip ? shot : null));
        }
        return Promise.all(clips.map((clip) => (clip ? shoot(page, clip) : null)));
    };
    return {
        watched: () => (pending ? pending.index : -1),
        // Before the first step, with the page's state at the start.
        async start(state) {
            const next = state.next;
            const clip = next?.box && clipAround(next.box, desktop);
            ahead = clip ? { index: next.index, box: next.box, clip, scroll: state.scroll, shot: await shoot(page, clip) } : null;
        },
        // After every step of the walk with the page's state (null once the focus left the page)
        // and the links that this step opened.
        async step(state, keys, opened) {
            const active = state?.active;
            let entry = null;
            if (active?.kind === 'link') {
                const clip = state.activeBox && clipAround(state.activeBox, desktop);
                if (clip) {
                    entry = {
                        index: active.index, box: state.activeBox, clip, scroll: state.scroll, keysBefore: keys.slice(0, -1),
                        leftOut: opened.length > 0 ? await helper(page, 'openedAreas', active.index, opened) : [],
                    };
                } else {
                    add('focus indicator', `${names[active.index]} has the focus but is not on the screen`);
                }
            }
            const next = state?.next && state.next.index !== active?.index ? state.next : null;
            const nextClip = next?.box && clipAround(next.box, desktop);
            const pendingStayed = pending && state && sameScroll(state.scroll, pending.scroll) &&
                sameBox(state.watchedBox, pending.box);
            const [focusedShot, nextShot, pendingShot] =
                await shootPlaces([entry?.clip, nextClip, pendingStayed ? pending.clip : null]);
            if (pending) {
                const shot = pendingShot || await scrolledBackShot(pending);
                if (shot) {
                    await compare(pending, shot);
                } else {
                    late.push(pending);
                }
                pending = null;
            }
            if (entry) {
                entry.focused = focusedShot;
                if (ahead && ahead.index === entry.index && sameScroll(ahead.scroll, entry.scroll) &&
                    sameBox(ahead.box, entry.box)) {
                    await compare(entry, ahead.shot);
                } else {
                    pending = entry;
                }
            }
            ahead = nextClip ? { index: next.index, box: next.box, clip: nextClip, scroll: state.scroll, shot: nextShot } : null;
        },
        // The links that could be compared neither way, each against the step before, replayed.
        async finish(replay) {
            for (const entry of late) {
                await replay(entry.keysBefore);
                const shot = await scrolledBackShot(entry);
                if (shot) {
                    await compare(entry, shot);
                } else {
                    add('focus indicator', `${names[entry.index]} is only on the screen while it has the focus: ` +
                        'its focus indicator cannot be told apart from the rest of the page');
                }
            }
        },
    };
}

function describeOrder(names, indices) {
    return indices.map((index) => names[index]).join(', ');
}

// Presses key (Tab or Shift+Tab) until the focus leaves the page or comes round again. With open,
// Enter opens each closed disclosure control on the way. Returns the links reached in order;
// onStep runs after every step with the page's state and the keys so far, and once more with null
// when the walk ends.
async function walk(page, key, { open = false, onStep = null, watched = () => -1 } = {}) {
    const count = await helper(page, 'linkCount');
    const reached = [];
    const keys = [];
    const seen = new Set();
    const limit = 4 * count + 40;
    for (let step = 0; step < limit; ++step) {
        await page.keyboard.press(key);
        keys.push(key);
        let state = await helper(page, 'state', watched());
        const { active } = state;
        if (active.kind === 'none') {
            break;
        }
        const identity = active.kind === 'link' ? `link ${active.index}` : `other ${active.name}`;
        if (seen.has(identity)) {
            break;
        }
        seen.add(identity);
        const opens = active.collapsed && open;
        if (opens) {
            await page.keyboard.press('Enter');
            keys.push('Enter');
            state = await helper(page, 'state', watched());
        }
        if (active.kind === 'link') {
            reached.push(active.index);
        }
        if (onStep) {
            await onStep(state, keys.slice(), opens);
        }
    }
    if (onStep) {
        await onStep(null, keys.slice(), false);
    }
    return { reached, keys };
}

// From the end of the page backwards: the walk starts on a mark after everything else, as the
// focus comes back from the browser's own controls.
async function walkBackward(page) {
    await page.evaluate(() => window.__menuCheck.markEnd());
    const result = await walk(page, 'Shift+Tab');
    await page.evaluate(() => window.__menuCheck.unmarkEnd());
    return result;
}

function checkOrder(check, reached, expected, names, add) {
    const missing = expected.filter((index) => !reached.includes(index));
    if (missing.length > 0) {
        add(check, `never reached: ${describeOrder(names, missing)}`);
    }
    const reachedInOrder = reached.filter((index) => expected.includes(index));
    const expectedReached = expected.filter((index) => reachedInOrder.includes(index));
    if (reachedInOrder.join() !== expectedReached.join()) {
        add(check, `order ${describeOrder(names, reachedInOrder)}; menu order ${describeOrder(names, expectedReached)}`);
    }
}

async function open(page, url, viewport) {
    await page.setViewportSize(viewport);
    await page.goto(url);
    await page.mouse.move(viewport.width - 2, viewport.height - 2);
    await helper(page, 'settle');
}

async function replay(page, url, axeSource, keys) {
    await open(page, url, desktop);
    for (const key of keys) {
        await page.keyboard.press(key);
    }
    await helper(page, 'settle');
}

// Forward once more, pressing Escape at each step whose Tab opened something not opened before:
// what it opened must close. What an Escape closed and the next focus opens again counts as open
// before that focus, so that only what the focus itself opened is asked to close.
async function checkEscapeOnFocus(page, url, names, add) {
    await open(page, url, desktop);
    let shownBefore = new Set(await helper(page, 'shownLinks'));
    const tried = new Set();
    await walk(page, 'Tab', {
        open: true,
        onStep: async (state, keys, pressedEnter) => {
            if (!state) {
                return;
            }
            const opened = state.shown.filter((index) => !shownBefore.has(index));
            const key = opened.join();
            shownBefore = new Set(state.shown);
            if (opened.length === 0 || pressedEnter || tried.has(key)) {
                return;
            }
            tried.add(key);
            await page.keyboard.press('Escape');
            const after = await helper(page, 'state', -1);
            const stillOpen = opened.filter((index) => after.shown.includes(index));
            if (stillOpen.length > 0) {
                add('Escape', `the focus on ${state.active.name} opens ${describeOrder(names, opened)}; Escape leaves ` +
                    `${describeOrder(names, stillOpen)} open`);
            }
        },
    });
}

// Hovers every link that is shown, and those it shows in turn, along the chain of links leading
// to it. What a hover opens must close with Escape and hold its contrast.
async function checkHover(page, url, axeSource, names, add) {
    await open(page, url, desktop);
    // Settles what the last move did, then moves onto the link at index when it is shown.
    const moveTo = async (index) => {
        const box = await page.evaluate(async (at) => {
            await window.__menuCheck.settle();
            return window.__menuCheck.linkBox(at);
        }, index);
        if (box) {
            await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
        }
        return Boolean(box);
    };
    const visited = new Set();
    const visit = async (chain) => {
        await page.mouse.move(desktop.width - 2, desktop.height - 2);
        for (const index of chain.slice(0, -1)) {
            if (!(await moveTo(index))) {
                return;
            }
        }
        const last = chain[chain.length - 1];
        const before = new Set((await helper(page, 'state', -1)).shown);
        if (!(await moveTo(last))) {
            return;
        }
        const opened = (await helper(page, 'state', -1)).shown.filter((index) => !before.has(index));
        for (const finding of await linkContrast(page, axeSource, [last, ...opened])) {
            add('contrast', `hovering ${names[last]}: ${finding}`);
        }
        if (opened.length === 0) {
            return;
        }
        await page.keyboard.press('Escape');
        const shown = new Set((await helper(page, 'state', -1)).shown);
        const stillOpen = opened.filter((index) => shown.has(index));
        if (stillOpen.length > 0) {
            add('Escape', `hovering ${names[last]} opens ${describeOrder(names, opened)}; Escape leaves ` +
                `${describeOrder(names, stillOpen)} open`);
        }
        for (const index of opened) {
            if (!visited.has(index)) {
                visited.add(index);
                await visit([...chain, index]);
            }
        }
    };
    const shownAtStart = await helper(page, 'shownLinks');
    for (const index of shownAtStart) {
        visited.add(index);
    }
    for (const index of shownAtStart) {
        await visit([index]);
    }
}

// Every check of one page at url. Returns the resolved addresses of its links (as the page's own
// encoding resolves them) for the check that every item's page is linked.
export async function checkPage({ page, comparer, url, axeSource, add }) {
    await open(page, url, desktop);
    for (const finding of await runAxe(page, axeSource)) {
        add('axe 1280x800', finding);
    }
    const hrefs = await helper(page, 'linkHrefs');
    const names = await helper(page, 'linkNames');
    const menuOrder = names.map((_, index) => index);

    // Forward at the desktop size, with the focus indicator and the contrast of what each focus opens.
    let focusOpens = false;
    const focusIndicator = focusIndicatorCheck(page, comparer, names, add);
    const startState = await helper(page, 'state', -1);
    await focusIndicator.start(startState);
    let shownBefore = new Set(startState.shown);
    const forward = await walk(page, 'Tab', {
        open: true,
        watched: focusIndicator.watched,
        onStep: async (state, keys, pressedEnter) => {
            let opened = [];
            if (state) {
                opened = pressedEnter ? [] : state.shown.filter((index) => !shownBefore.has(index));
                focusOpens ||= opened.length > 0;
                shownBefore = new Set(state.shown);
                const checked = state.active.kind === 'link' ? [state.active.index, ...opened] : opened;
                for (const finding of await linkContrast(page, axeSource, checked)) {
                    add('contrast', `with the focus on ${state.active.name}: ${finding}`);
                }
            }
            await focusIndicator.step(state, keys, opened);
        },
    });
    checkOrder('Tab order', forward.reached, menuOrder, names, add);
    // Back from the end, with whatever the way forward opened still open.
    const backward = await walkBackward(page);
    checkOrder('Shift+Tab order', backward.reached, [...menuOrder].reverse(), names, add);

    await focusIndicator.finish((keys) => replay(page, url, axeSource, keys));
    if (focusOpens) {
        await checkEscapeOnFocus(page, url, names, add);
    }
    await checkHover(page, url, axeSource, names, add);

    await open(page, url, phone);
    for (const finding of await runAxe(page, axeSource)) {
        add('axe 375x667', finding);
    }
    const atPhoneSize = (check, text) => add(check, `at 375x667: ${text}`);
    const phoneForward = await walk(page, 'Tab', { open: true });
    checkOrder('Tab order', phoneForward.reached, menuOrder, names, atPhoneSize);
    const phoneBackward = await walkBackward(page);
    checkOrder('Shift+Tab order', phoneBackward.reached, [...menuOrder].reverse(), names, atPhoneSize);

    await page.setViewportSize(narrow);
    await page.goto(url);
    await helper(page, 'settle');
    const { scrollWidth, clientWidth } = await helper(page, 'overflow');
    if (scrollWidth > clientWidth) {
        add('reflow 320', `the page is ${scrollWidth} CSS px wide in a window ${clientWidth} px wide`);
    }
    return hrefs;
}
