// A static file server for build-web/site on 127.0.0.1, for trying the page as a static
// host would serve it: node serve.mjs DIRECTORY [PORT]. Prints the address; port 0 (the
// default) takes any free one.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';

const root = path.resolve(process.argv[2] ?? '.');
const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
                '.css': 'text/css', '.wasm': 'application/wasm', '.png': 'image/png', '.txt': 'text/plain; charset=utf-8' };

const server = http.createServer((request, response) => {
    let file;
    try {
        file = path.join(root, decodeURIComponent(new URL(request.url, 'http://localhost').pathname));
    } catch {
        response.writeHead(400).end('bad request');
        return;
    }
    // Only what lies inside the root: not a sibling whose name merely begins the same.
    if (file !== root && !file.startsWith(root + path.sep)) {
        response.writeHead(403).end();
        return;
    }
    if (fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, 'index.html');
    fs.readFile(file, (error, bytes) => {
        if (error) {
            response.writeHead(404).end('not found');
            return;
        }
        response.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream' }).end(bytes);
    });
});
server.listen(Number(process.argv[3] ?? 0), '127.0.0.1', () => {
    console.log(`splinepad is at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
});
