/// What the server grants one client, and all of them together, so that no client can stall the others or grow the
/// server without bound: neither one that is slow or silent, nor one that floods it with headers or a large body, nor
/// a crowd of connections that never finish a request.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace lorimel::server {

struct ServerLimits {
    /// From accepting a connection to the blank line that ends the request's headers.
    std::chrono::milliseconds headerTime = std::chrono::seconds{5};
    /// From the end of the headers to the last byte of the body.
    std::chrono::milliseconds bodyTime = std::chrono::seconds{10};
    /// The longest that a client may leave a piece of its reply untaken.
    std::chrono::milliseconds eachWrite = std::chrono::seconds{5};
    /// The request line and the header fields together.
    std::size_t headerBytes = std::size_t{16} << 10;
    std::size_t headerFields = 64;
    /// A larger body is read to its end and dropped, and the request refused, so that its sender hears why.
    std::size_t bodyBytes = std::size_t{4} << 20;
    /// Past this the server stops reading and hangs up. It bounds the body as it comes off the wire, chunk sizes and
    /// their extensions included, so that no framing without data holds a connection for longer.
    std::size_t droppedBodyBytes = std::size_t{16} << 20;
    /// Chunks in one body: a body of the largest size in pieces of 64 bytes. Each costs the reading thread a turn, so
    /// a body of a byte a chunk is answered as too large well before its bytes are.
    std::size_t bodyChunks = 65536;
    /// The bodies that the server holds at once over all its connections, from the first byte read until their
    /// handler is done: eight of the largest. A body is read only once it fits, whole (one in chunks counts as the
    /// largest); until then it stays unread, in the kernel's buffers and its sender's, and is answered 503 once it has
    /// waited as long as a body may take.
    std::size_t heldBodies = std::size_t{32} << 20;
    /// The replies that the server holds while their clients take them, over all its connections: eight of the
    /// largest save. A reply that would bring them past this closes the connections whose replies have been written
    /// the longest until it fits, so that clients that take their replies slowly, or not at all, hold no request back.
    std::size_t heldReplies = std::size_t{32} << 20;
    /// A body up to this size is small: a login, a renewal, a purchase. Small ones are handled before
    /// larger ones that came first, and may use the whole of `heldBodies`, the larger ones all but
    /// `heldForSmallBodies`, so that no upload of a save or of a large batch holds a login back.
    std::size_t smallBody = std::size_t{64} << 10;
    std::size_t heldForSmallBodies = std::size_t{4} << 20;
    /// A body that has held its room for longer than this, and is still arriving, gives it up to one that waits: its
    /// connection is closed. A client on any working link sends the largest body in far less, so that clients which
    /// announce bodies and send them slowly hold the room only for this long, never a save's upload for `bodyTime`.
    std::chrono::milliseconds slowBodyTime{2000};
    /// Connections held at once. A new one beyond this closes the one that has been quiet the longest. The process's
    /// limit of open files is raised at start so that this decides; where that limit is lower, it decides instead.
    std::size_t connections = 2048;
    /// Threads that run the handlers of small bodies, apart from the one that reads and writes and one more that
    /// handles larger bodies, so that no login is handled behind a large upload. One, since the API runs a call at a
    /// time under its lock anyway, and threads that contend for the lock serve some calls far later than others.
    std::size_t handlerThreads = 1;

    // What the values inside a request may be, and what one player may keep on the server, so that no logged-in
    // client and no stranger can grow the database without bound.

    /// Each text or byte string of a request: a device id, a product, a support message of the longest that the game
    /// lets a player type (1000 characters of up to 4 bytes). The few that carry a whole document (the save, a store
    /// receipt, an analytics payload) are bounded by the body alone.
    std::size_t textBytes = 4096;
    /// Entries of each list inside a request: thirty times an analytics batch.
    std::size_t listEntries = 4096;
    /// Each id or fact of a request that a row keeps beside a player's own words: a device (the game draws ids of at
    /// most 128 characters), a store's transaction, a product, what a support message says of its device.
    std::size_t shortTextBytes = 128;
    /// Devices that lead to each player, the newest kept: a login that proves its device's id ties that device to the
    /// player. The first one also stays in the player's own row, and leads there whatever came after it.
    std::size_t devicesPerPlayer = 16;
    /// Facebook accounts that a player unbound and that still lead back to it, the newest kept.
    std::size_t unboundFacebookAccountsPerPlayer = 16;
    /// Logins kept for each player, one a device. A login on a device beyond these ends the one renewed longest ago.
    std::size_t sessionsPerPlayer = 16;
    /// Support messages kept for each player; a new one beyond these drops the oldest.
    std::size_t supportMessagesPerPlayer = 100;
    /// Purchases of a player that are open (prepared or paid, not yet delivered). One more is refused until one is
    /// delivered, since a paid one may never be dropped. More than the shop has products.
    std::size_t openPaymentsPerPlayer = 32;
    /// Purchases closed without a receipt, kept for each player so that closing one again still answers; the oldest
    /// beyond these are forgotten. Delivered paid ones are the record of what was bought, and stay.
    std::size_t closedUnpaidPaymentsPerPlayer = 32;
    /// Purchases that one player may begin in a day, the last 24 hours: each delivered one is kept as the record of
    /// what was bought, so this bounds how fast they gather. One more is refused before the store takes any money.
    std::size_t paymentsPerDay = 50;
    /// Past this much of the database in use, no new player is made: anyone who knows the game's secret can make
    /// players, each by the first login of a new device or Facebook account, and the rest of the database's bound is
    /// kept for the players who exist, so that they can still back up their saves. A login that would make one more
    /// is refused.
    std::uint64_t newPlayersBytes = std::uint64_t{384} << 20;
    /// The database file, well below the size at which it would be taken for damaged and set aside with every
    /// player's data. Past it every write is refused, and reading goes on.
    std::uint64_t databaseBytes = std::uint64_t{768} << 20;
};

} // namespace lorimel::server
