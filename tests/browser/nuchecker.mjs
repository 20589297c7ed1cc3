// The Nu Html Checker (vnu.jar from the npm package vnu-jar, run by the system's Java) over many
// files in one run: Java starts slowly, the checker itself is fast.
import { spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

// The checker's jar, or null when the npm package is not installed.
export function findCheckerJar() {
    try {
        const manifest = createRequire(import.meta.url).resolve('vnu-jar/package.json');
        const jar = path.join(path.dirname(manifest), 'build', 'dist', 'vnu.jar');
        return fs.existsSync(jar) ? jar : null;
    } catch {
        return null;
    }
}

// Checks files (absolute paths) and resolves to a Map from each file to its findings, errors and
// warnings alike, as "line L, column C: message"; a file without findings maps to [].
export function runChecker(java, jar, files) {
    return new Promise((resolve, reject) => {
        const checker = spawn(java, ['-Xss8m', '-jar', jar, '--format', 'json', ...files],
            { stdio: ['ignore', 'pipe', 'pipe'] });
        let output = '';
        checker.stdout.on('data', (chunk) => { output += chunk; });
        checker.stderr.on('data', (chunk) => { output += chunk; });
        checker.on('error', reject);
        checker.on('close', () => {
            let report;
            try {
                report = JSON.parse(output);
            } catch {
                reject(new Error(`the Nu Html Checker wrote no report: ${output.slice(0, 2000)}`));
                return;
            }
            const findings = new Map(files.map((file) => [file, []]));
            for (const message of report.messages) {
                // "info" without a subtype is the checker's chatter, not a finding about the file.
                if (message.type === 'info' && message.subType !== 'warning') {
                    continue;
                }
                const file = message.url ? fileURLToPath(message.url) : '';
                const kind = message.type === 'info' ? 'warning' : message.type;
                const where = message.lastLine ? `line ${message.lastLine}, column ${message.firstColumn ?? message.lastColumn}: ` : '';
                const list = findings.get(file);
                const text = `${kind}: ${where}${message.message}`;
                if (list) {
                    list.push(text);
                } else {
                    reject(new Error(`the Nu Html Checker reported on an unchecked file ${file || '(none)'}: ${text}`));
                    return;
                }
            }
            resolve(findings);
        });
    });
}
