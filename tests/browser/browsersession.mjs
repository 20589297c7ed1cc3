// What every browser test needs before its first check: its settings from CTest, a way to end as
// skipped when a tool is missing, and a headless Chromium with a profile of its own.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

export function requireEnv(name) {
    const value = process.env[name];
    if (!value) {
        throw new Error(`${name} is not set (run this test through ctest)`);
    }
    return value;
}

// The exit code CTest takes for a skip.
const skipCode = Number(requireEnv('PAVONET_TEST_SKIP_CODE'));

// Ends the test run as skipped, before any test is registered.
export function skipAll(reason) {
    console.log(`SKIPPED: ${reason}`);
    process.exit(skipCode);
}

// The first of names that is an executable on PATH, or null.
export function findProgram(names) {
    for (const folder of (process.env.PATH || '').split(path.delimiter)) {
        for (const name of names) {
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

// The browser: PAVONET_CHROMIUM, else chromium on PATH, or null when there is none.
export function findChromium() {
    return process.env.PAVONET_CHROMIUM || findProgram(['chromium', 'chromium-browser']);
}

// playwright-core's chromium launcher; skips the run when the package is missing.
export async function importChromium() {
    try {
        return (await import('playwright-core')).chromium;
    } catch {
        skipAll('playwright-core is not installed (scripts/install-deps.sh runs npm ci in tests/browser)');
    }
    return null;
}

// The source of axe-core, to be run inside a page; skips the run when the package is missing.
export function readAxeSource() {
    try {
        return fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
    } catch {
        skipAll('axe-core is not installed (scripts/install-deps.sh runs npm ci in tests/browser)');
    }
    return null;
}

// Starts headless Chromium in a fresh profile folder with extraArgs added to the usual switches.
// Returns the browser context and the profile folder, which closeBrowser removes again.
export async function launchBrowser({ chromium, executablePath, extraArgs = [], viewport }) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pavonet-chromium-'));
    const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', ...extraArgs];
    if (process.getuid?.() === 0) {
        args.push('--no-sandbox'); // Chromium refuses to start as root otherwise
    }
    const options = { executablePath, headless: true, args };
    if (viewport) {
        options.viewport = viewport;
    }
    const context = await chromium.launchPersistentContext(profile, options);
    return { context, profile };
}

// Closes what launchBrowser started and removes its profile folder; either may be missing.
export async function closeBrowser({ context, profile }) {
    await context?.close();
    if (profile) {
        fs.rmSync(profile, { recursive: true, force: true });
    }
}
