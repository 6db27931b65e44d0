// A protocol-buffer codec written by others, reading the game's schema files as they stand. It fills every message
// of the protocol and judges what the game makes of those bytes.
//
//     node protobuf-peer.js SCHEMA_DIR samples    one line "NAME HEX" for each top-level message, every field set
//     node protobuf-peer.js SCHEMA_DIR check      reads lines "NAME SENT_HEX BACK_HEX READ_LENGTHS" and prints one
//                                                 line for each disagreement, then "checked N"
//
// BACK_HEX is what the game wrote after reading SENT_HEX, which must be those very bytes for a message without maps;
// READ_LENGTHS lists, comma-separated or "-" for none, the lengths of the cut-short prefixes of SENT_HEX that the game
// read without an error.
'use strict';

const fs = require('fs');
const path = require('path');
const protobuf = require('protobufjs');

const [schemaDir, mode] = process.argv.slice(2);
const kNamespace = 'QuorvinSDK.Network.API.Protocol';

function loadSchema() {
    const files = [];
    const walk = (dir) => {
        for (const entry of fs.readdirSync(dir, {withFileTypes: true})) {
            const full = path.join(dir, entry.name);
            if (entry.isDirectory())
                walk(full);
            else if (entry.name.endsWith('.proto'))
                files.push(path.relative(schemaDir, full));
        }
    };
    walk(schemaDir);
    const root = new protobuf.Root();
    root.resolvePath = (origin, target) => path.join(schemaDir, target);
    root.loadSync(files.sort(), {keepCase: true});
    root.resolveAll();
    return root.lookup(kNamespace);
}

function topLevelTypes(namespace) {
    return namespace.nestedArray.filter((member) => member instanceof protobuf.Type).sort((a, b) =>
        a.name < b.name ? -1 : a.name > b.name ? 1 : 0);
}

// Values far from the defaults: the widest numbers, a negative number in a signed field and in an enum (which also
// names no member), text past ASCII and bytes that are no text.
const kScalars = {
    string: 'é猫\u{1F408}',
    bytes: Buffer.from([0x00, 0xff, 0x80]),
    bool: true,
    uint64: '18446744073709551615',
    int64: '-9223372036854775808',
    uint32: 4294967295,
    int32: -2147483648,
    sint32: -5,
    double: -0.25,
    float: 1.5,
};

function scalar(field) {
    if (field.resolvedType instanceof protobuf.Enum)
        return -1;
    if (!(field.type in kScalars))
        throw new Error(`no sample value for the type ${field.type} of ${field.fullName}`);
    const value = kScalars[field.type];
    return /64$/.test(field.type) ? protobuf.util.Long.fromString(value, field.type.startsWith('u')) : value;
}

function value(field, depth) {
    return field.resolvedType instanceof protobuf.Type ? fill(field.resolvedType, depth + 1) : scalar(field);
}

function fill(type, depth = 0) {
    const fields = {};
    if (depth > 4)
        return type.create(fields);
    const chosen = new Set(type.oneofsArray.map((oneof) => oneof.fieldsArray[0].name));
    for (const field of type.fieldsArray) {
        if (field.partOf && !chosen.has(field.name))
            continue;
        if (field.map) {
            const empty = field.resolvedType ? field.resolvedType.create({}) : '';
            fields[field.name] = {k: value(field, depth), '': empty, e: empty};
        } else if (field.repeated) {
            const empty = field.resolvedType ? field.resolvedType.create({}) : field.type === 'string' ? '' : null;
            fields[field.name] = empty === null ? [value(field, depth)] : [value(field, depth), empty];
        } else {
            fields[field.name] = value(field, depth);
        }
    }
    return type.create(fields);
}

// The same content reads as the same text, whatever the order of map entries.
function canonical(type, message) {
    const object = type.toObject(message, {longs: String, enums: Number, bytes: String, defaults: true, arrays: true,
                                           objects: true, oneofs: true});
    const sorted = (item) => {
        if (Array.isArray(item))
            return item.map(sorted);
        if (item && typeof item === 'object')
            return Object.fromEntries(Object.keys(item).sort().map((key) => [key, sorted(item[key])]));
        return item;
    };
    return JSON.stringify(sorted(object));
}

// Where a map entry leaves out an empty key or text value, the game's bytes differ from the peer's on purpose.
function holdsMap(type, seen = new Set()) {
    if (seen.has(type))
        return false;
    seen.add(type);
    return type.fieldsArray.some((field) => field.map ||
        (field.resolvedType instanceof protobuf.Type && holdsMap(field.resolvedType, seen)));
}

function decodes(type, bytes) {
    try {
        type.decode(bytes);
        return true;
    } catch (error) {
        return false;
    }
}

const namespace = loadSchema();
if (mode === 'samples') {
    for (const type of topLevelTypes(namespace))
        console.log(`${type.name} ${Buffer.from(type.encode(fill(type)).finish()).toString('hex')}`);
} else if (mode === 'check') {
    let checked = 0;
    const lines = fs.readFileSync(0, 'utf8').split('\n').filter((line) => line.length > 0);
    for (const line of lines) {
        const [name, sentHex, backHex, readLengths] = line.split(' ');
        const type = namespace.lookupType(name);
        const sent = Buffer.from(sentHex, 'hex');
        const expected = canonical(type, type.decode(sent));
        let back;
        try {
            back = canonical(type, type.decode(Buffer.from(backHex, 'hex')));
        } catch (error) {
            back = `unreadable: ${error.message}`;
        }
        if (back !== expected)
            console.log(`${name} written back as ${back}, sent as ${expected}`);
        else if (!holdsMap(type) && backHex !== sentHex)
            console.log(`${name} written back as the bytes ${backHex}, sent as ${sentHex}`);
        const read = new Set(readLengths === '-' ? [] : readLengths.split(',').map(Number));
        for (let length = 0; length < sent.length; ++length) {
            const peerReads = decodes(type, sent.subarray(0, length));
            if (peerReads !== read.has(length))
                console.log(`${name} cut to ${length} bytes: the peer ${peerReads ? 'reads' : 'refuses'} it`);
        }
        ++checked;
    }
    console.log(`checked ${checked}`);
} else {
    throw new Error(`unknown mode ${mode}`);
}
