// HTML Tidy over one file: its warnings and errors, each "line L column C - Warning: ...".
import { execFile } from 'node:child_process';

// Tidy 5.6 (Debian 12) predates aria-current (ARIA 1.1) and calls it proprietary on every element;
// the menus must carry it, and the Nu Html Checker checks where it stands and what it holds.
const unknownToTidy = /^line \d+ column \d+ - Warning: <[a-z0-9]+> proprietary attribute "aria-current"$/;

export function runTidy(tidy, file, encoding) {
    const encodingOption = encoding === 'utf-8' ? '-utf8' : '-win1252';
    return new Promise((resolve, reject) => {
        execFile(tidy, ['-q', '-e', encodingOption, file], (error, stdout, stderr) => {
            // Exit 1 means warnings, 2 errors; both are listed on standard error.
            if (error && typeof error.code !== 'number') {
                reject(error);
                return;
            }
            const findings = stderr.split('\n').filter((line) => line.trim() !== '' && !unknownToTidy.test(line));
            if (error && error.code !== 1 && findings.length === 0) {
                findings.push(`tidy ended with ${error.code} without a message`);
            }
            resolve(findings);
        });
    });
}
