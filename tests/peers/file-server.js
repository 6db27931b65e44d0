// A static file server of a widely used package, on a free loopback port, which it prints. It serves the files of
// FOLDER under "/assets/", as the resource server does, with validators and "Cache-Control: max-age=0", and with
// ranges unless told to send every file whole. It ends when its standard input does, or after two minutes.
//
//     node file-server.js FOLDER [ranges|whole]
'use strict';

const http = require('http');
const send = require('send');

const [folder, ranges = 'ranges'] = process.argv.slice(2);
const prefix = '/assets/';

const server = http.createServer((request, response) => {
    const path = new URL(request.url, 'http://localhost').pathname;
    if (!path.startsWith(prefix))
        return response.writeHead(404).end();
    send(request, path.slice(prefix.length - 1), {root: folder, acceptRanges: ranges !== 'whole'}).pipe(response);
});

server.listen(0, '127.0.0.1', () => console.log(server.address().port));
process.stdin.on('end', () => process.exit(0));
process.stdin.resume();
setTimeout(() => process.exit(0), 120000).unref();
