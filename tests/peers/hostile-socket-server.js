// A socket.io server of the major version given, on a free loopback port, which it prints, that lets in the client that
// brings the token and then misbehaves as MODE says:
//
//   many-attachments  pushes a message with a thousand attachments to every client
//   bodiless-push     pushes a message without its body, and then the one of PUSH_HEX
//   far-pings         announces pings a billion milliseconds apart, and answers CGetConfig with REPLY_HEX
//
// It ends when its standard input does, or after two minutes.
//
//     node hostile-socket-server.js MAJOR MODE TOKEN [REPLY_HEX|PUSH_HEX]
'use strict';

const http = require('http');

const [major, mode, token, hex = ''] = process.argv.slice(2);
// Short enough for the timers of node, which take no more than 2^31 - 1 milliseconds, even added up.
const farPings = {pingInterval: 1e9, pingTimeout: 1e9};
const options = Object.assign(major === '2' ? {} : {allowEIO3: true}, mode === 'far-pings' ? farPings : {});
const server = http.createServer((request, response) => response.writeHead(404).end());
const io = major === '2' ? require('sio2')(server, options) : new (require('sio' + major).Server)(server, options);

io.use((socket, next) => {
    next(socket.handshake.query['x-token'] === token ? undefined : new Error('unknown token'));
});

io.on('connection', (socket) => {
    if (mode === 'many-attachments') {
        socket.emit('/push', 'SHeartBeat', ...Array.from({length: 1000}, () => Buffer.alloc(1)));
    } else if (mode === 'bodiless-push') {
        socket.emit('/push', 'SHeartBeat');
        socket.emit('/push', 'SHeartBeat', Buffer.from(hex, 'hex'));
    } else if (mode === 'far-pings') {
        socket.on('CGetConfig', (body, gzipped, acknowledge) => {
            acknowledge(0, 'ok', Buffer.from(hex, 'hex'), false);
        });
    }
});

server.listen(0, '127.0.0.1', () => console.log(server.address().port));
process.stdin.on('end', () => process.exit(0));
process.stdin.resume();
setTimeout(() => process.exit(0), 120000).unref();
