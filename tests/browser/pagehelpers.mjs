// Functions the checks run inside a checked page, installed as window.__menuCheck before the
// page's own scripts run. They only read the page, except the end mark that a backward walk
// starts from, which is removed again at once.
export const pageHelpersScript = `
window.__menuCheck = (() => {
    const links = () => Array.from(document.querySelectorAll('a[href]'));
    // Shown on the screen: rendered, not transparent, larger than a pixel and not moved off the page.
    const isShown = (element) => {
        if (!element.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true })) {
            return false;
        }
        const box = element.getBoundingClientRect();
        const page = document.documentElement;
        return box.width > 1 && box.height > 1 && box.right > 0 && box.bottom > 0 &&
            box.left < Math.max(page.scrollWidth, window.innerWidth) &&
            box.top < Math.max(page.scrollHeight, window.innerHeight);
    };
    const describe = (element) => {
        const text = (element.textContent || '').replace(/\\s+/g, ' ').trim();
        const name = text || element.getAttribute('aria-label') || element.getAttribute('href') || '';
        return element.tagName.toLowerCase() + ' "' + name.slice(0, 60) + '"';
    };
    // A control that opens something when pressed and is closed now: the summary of a closed
    // details element, or a button that says it is collapsed.
    const isCollapsedControl = (element) => {
        if (element.tagName === 'SUMMARY' && element.parentElement && element.parentElement.tagName === 'DETAILS') {
            return !element.parentElement.open;
        }
        const isButton = element.tagName === 'BUTTON' || element.getAttribute('role') === 'button';
        return isButton && element.getAttribute('aria-expanded') === 'false';
    };
    const endMarkId = '__menu-check-end';
    return {
        markEnd: () => {
            const mark = document.createElement('span');
            mark.id = endMarkId;
            mark.tabIndex = 0;
            document.body.append(mark);
            mark.focus({ preventScroll: true });
        },
        unmarkEnd: () => document.getElementById(endMarkId)?.remove(),
        linkCount: () => links().length,
        linkNames: () => links().map(describe),
        shownLinks: () => links().flatMap((link, index) => (isShown(link) ? [index] : [])),
        linkBox: (index) => {
            const link = links()[index];
            if (!link || !isShown(link)) {
                return null;
            }
            const box = link.getBoundingClientRect();
            return { x: box.x, y: box.y, width: box.width, height: box.height };
        },
        // The boxes (viewport coordinates) of what the focus has just opened: the links at opened,
        // up to the element they share with the focused link, with everything inside. A drop-down
        // that opens below a link is no part of its focus indicator.
        openedAreas: (index, opened) => {
            const all = links();
            const link = all[index];
            const boxes = [];
            for (const openedIndex of opened) {
                let root = all[openedIndex];
                while (root.parentElement && !root.parentElement.contains(link)) {
                    root = root.parentElement;
                }
                for (const element of [root, ...root.querySelectorAll('*')]) {
                    for (const box of element.getClientRects()) {
                        boxes.push({ x: box.x, y: box.y, width: box.width, height: box.height });
                    }
                }
            }
            return boxes;
        },
        // The first link after what has the focus (or the first of all), with its box when shown.
        nextLink: () => {
            const all = links();
            const focused = document.activeElement;
            const from = focused && focused !== document.body && focused.id !== endMarkId ? focused : null;
            const index = from
                ? all.findIndex((link) => link !== from &&
                    (from.compareDocumentPosition(link) & Node.DOCUMENT_POSITION_FOLLOWING) !== 0)
                : (all.length > 0 ? 0 : -1);
            return index < 0 ? null : { index, box: window.__menuCheck.linkBox(index) };
        },
        linkHrefs: () => links().map((link) => link.href),
        active: () => {
            const element = document.activeElement;
            if (!element || element === document.body || element === document.documentElement ||
            element.id === endMarkId) {
                return { kind: 'none' };
            }
            const index = links().indexOf(element);
            return {
                kind: index >= 0 ? 'link' : 'other',
                index,
                collapsed: isCollapsedControl(element),
                name: describe(element),
            };
        },
        // Waits until every finite transition or animation has ended.
        settle: async () => {
            const finite = document.getAnimations().filter((animation) => {
                const timing = animation.effect && animation.effect.getComputedTiming();
                return timing && Number.isFinite(timing.endTime);
            });
            if (finite.length > 0) {
                await Promise.race([
                    Promise.all(finite.map((animation) => animation.finished.catch(() => {}))),
                    new Promise((done) => setTimeout(done, 2000)),
                ]);
            }
            // Style and layout are brought up to date by every query that reads them; no frame
            // needs to be drawn for that.
        },
        // After settling: what has the focus, the links shown, the scroll position and the boxes
        // of the focused link and of the link at watched (-1 for none).
        state: async (watched) => {
            await window.__menuCheck.settle();
            const check = window.__menuCheck;
            const active = check.active();
            return {
                active,
                shown: check.shownLinks(),
                scroll: { x: window.scrollX, y: window.scrollY },
                activeBox: active.kind === 'link' ? check.linkBox(active.index) : null,
                watchedBox: watched >= 0 ? check.linkBox(watched) : null,
                next: check.nextLink(),
            };
        },
        // The links whose text contrast cannot be confirmed here: too low, or on a background this
        // simple reckoning cannot judge (an image, a gradient, transparency, a shadow, a filter).
        unconfirmedContrast: (indices) => {
            const all = links();
            const parse = (text) => {
                const parts = text.match(/[\d.]+/g);
                if (!text.startsWith('rgb') || !parts) {
                    return null;
                }
                return { r: +parts[0], g: +parts[1], b: +parts[2], a: parts.length > 3 ? +parts[3] : 1 };
            };
            const channel = (value) => {
                const c = value / 255;
                return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
            };
            const luminance = (c) => 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
            // The opaque background behind element, or null when it is not plain colour.
            const background = (element) => {
                const layers = [];
                for (let at = element; at; at = at.parentElement) {
                    const style = getComputedStyle(at);
                    if (style.backgroundImage !== 'none' || style.opacity !== '1' || style.filter !== 'none' ||
                        style.mixBlendMode !== 'normal') {
                        return null;
                    }
                    const colour = parse(style.backgroundColor);
                    if (!colour) {
                        return null;
                    }
                    if (colour.a > 0) {
                        layers.push(colour);
                    }
                    if (colour.a === 1) {
                        break;
                    }
                    if (style.position === 'absolute' || style.position === 'fixed') {
                        return null; // a layer taken out of the flow may lie over anything
                    }
                }
                let result = { r: 255, g: 255, b: 255 };
                for (const layer of layers.reverse()) {
                    result = {
                        r: layer.r * layer.a + result.r * (1 - layer.a),
                        g: layer.g * layer.a + result.g * (1 - layer.a),
                        b: layer.b * layer.a + result.b * (1 - layer.a),
                    };
                }
                return result;
            };
            return indices.filter((index) => {
                const link = all[index];
                if (!link) {
                    return false;
                }
                const texts = [link, ...link.querySelectorAll('*')].filter((element) =>
                    Array.from(element.childNodes).some((node) => node.nodeType === 3 && node.textContent.trim() !== ''));
                return texts.some((element) => {
                    const style = getComputedStyle(element);
                    const colour = parse(style.color);
                    const behind = background(element);
                    if (!colour || colour.a !== 1 || !behind || style.textShadow !== 'none') {
                        return true;
                    }
                    const one = luminance(colour);
                    const two = luminance(behind);
                    const ratio = (Math.max(one, two) + 0.05) / (Math.min(one, two) + 0.05);
                    const size = parseFloat(style.fontSize);
                    const large = size >= 24 || (size >= 18.66 && Number(style.fontWeight) >= 700);
                    return ratio < (large ? 3 : 4.5);
                });
            });
        },
        overflow: () => {
            const page = document.scrollingElement || document.documentElement;
            return { scrollWidth: page.scrollWidth, clientWidth: page.clientWidth };
        },
    };
})();
`;

// Reads the file's own HTML without running it and lists what the HTML itself says: every
// element with aria-current, every target attribute and every link with its resolved address.
export function rawHtmlFacts({ text, fileUrl }) {
    const parsed = new DOMParser().parseFromString(text, 'text/html');
    const resolve = (value) => {
        try {
            return new URL(value, fileUrl).href;
        } catch {
            return null;
        }
    };
    const describe = (element) => `${element.tagName.toLowerCase()} "${(element.textContent || '').trim().slice(0, 60)}"`;
    return {
        current: Array.from(parsed.querySelectorAll('[aria-current]')).map((element) => ({
            name: describe(element),
            value: element.getAttribute('aria-current'),
            isLink: element.matches('a[href]'),
            href: element.hasAttribute('href') ? resolve(element.getAttribute('href')) : null,
        })),
        targets: Array.from(parsed.querySelectorAll('[target]')).map((element) => ({
            name: describe(element),
            value: element.getAttribute('target'),
        })),
        baseTarget: parsed.querySelector('base[target]')?.getAttribute('target') ?? null,
    };
}

// Compares the same place in two screenshots (PNG, base64, each with the position of its top left
// corner) pixel by pixel and counts the pixels outside the boxes left out whose colours differ by a
// contrast ratio of at least minimum.
export async function contrastingPixels({ before, after, clip, leftOut, minimum }) {
    const load = async (shot) => {
        const bytes = Uint8Array.from(atob(shot.data), (c) => c.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext('2d');
        context.drawImage(bitmap, 0, 0);
        return context.getImageData(clip.x - shot.origin.x, clip.y - shot.origin.y, clip.width, clip.height).data;
    };
    const isLeftOut = (x, y) => leftOut.some((box) =>
        x + 0.5 >= box.x && x + 0.5 < box.x + box.width && y + 0.5 >= box.y && y + 0.5 < box.y + box.height);
    const [first, second] = await Promise.all([load(before), load(after)]);
    const channel = (value) => {
        const c = value / 255;
        return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    };
    const luminance = (data, at) =>
        0.2126 * channel(data[at]) + 0.7152 * channel(data[at + 1]) + 0.0722 * channel(data[at + 2]);
    let count = 0;
    for (let at = 0; at < first.length; at += 4) {
        const pixel = at / 4;
        if (leftOut.length > 0 && isLeftOut(clip.x + (pixel % clip.width), clip.y + Math.floor(pixel / clip.width))) {
            continue;
        }
        const one = luminance(first, at);
        const two = luminance(second, at);
        const ratio = (Math.max(one, two) + 0.05) / (Math.min(one, two) + 0.05);
        if (ratio >= minimum) {
            ++count;
        }
    }
    return { count };
}
