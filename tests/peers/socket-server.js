// A socket.io server of the major version given, on a free loopback port, which it prints. It answers one request,
// pushes one message to every client, and lets in only the client that brings the token. It ends when its standard
// input does, or after two minutes.
//
//     node socket-server.js MAJOR (compatible|default) TOKEN REPLY_HEX PUSH_HEX
'use strict';

const http = require('http');

const [major, mode, token, replyHex, pushHex] = process.argv.slice(2);
const compatible = mode === 'compatible';
// Whatever the socket.io server does not take, such as the game's probe of the network.
const server = http.createServer((request, response) => response.writeHead(404).end());
const io = major === '2' ? require('sio2')(server) : new (require('sio' + major).Server)(server, {allowEIO3: compatible});

io.use((socket, next) => {
    next(socket.handshake.query['x-token'] === token ? undefined : new Error('unknown token'));
});

io.on('connection', (socket) => {
    socket.on('CGetConfig', (body, gzipped, acknowledge) => {
        const fine = Buffer.isBuffer(body) && gzipped === false;
        acknowledge(fine ? 0 : 2, fine ? 'ok' : 'no attachment', Buffer.from(replyHex, 'hex'), false);
    });
    socket.emit('/push', 'SHeartBeat', Buffer.from(pushHex, 'hex'));
});

server.listen(0, '127.0.0.1', () => console.log(server.address().port));
process.stdin.on('end', () => process.exit(0));
process.stdin.resume();
setTimeout(() => process.exit(0), 120000).unref();
