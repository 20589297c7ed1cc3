// A static file server on 127.0.0.1 for the browser tests. HTML goes out without a charset, so the
// page's own declaration decides, as on most simple web spaces.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';

const types = { '.htm': 'text/html', '.html': 'text/html', '.png': 'image/png', '.css': 'text/css' };

export function startServer(root) {
    const server = http.createServer((request, response) => {
        const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        if (name === '/favicon.ico') {
            response.writeHead(204).end();
            return;
        }
        const file = path.join(root, path.normalize(name));
        if (!file.startsWith(root + path.sep)) {
            response.writeHead(403).end();
            return;
        }
        fs.readFile(file, (error, bytes) => {
            if (error) {
                response.writeHead(404).end();
                return;
            }
            response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
            response.end(bytes);
        });
    });
    return new Promise((resolve) => {
        server.listen(0, '127.0.0.1', () => {
            resolve({
                url: `http://127.0.0.1:${server.address().port}`,
                close: () => new Promise((done) => server.close(done)),
            });
        });
    });
}
