/// The most the game takes from a peer. Every number that a server, a file host or the socket channel sends and that
/// sizes memory, disk or time on this side (announced lengths, counts, timings, retry hints) is held to one of these,
/// so that the bounds can be read and changed in one place.
#pragma once

#include "system/SaveVersion.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lorimel::peer_limits {

// Bundles, manifests and fetched files

/// The server's manifest, as it arrives, whether or not its length is announced. In all: one is fetched at a time,
/// and read as JSON it takes about six times its length (12 MB for a manifest of 2 MiB, for the moment of reading).
inline constexpr std::size_t kMaxManifestBytes = std::size_t{2} << 20;
/// Bundles listed in one manifest, over all its groups; those past it are left out. In all: times the largest bundle,
/// 256 GiB, which kMaxManifestTotalBytes holds; times four attempts of 200 seconds each, 38 days, which
/// kMaxRetriesPerStart and kMaxStartDownloadSeconds hold.
inline constexpr std::size_t kMaxManifestBundles = 4096;
/// A bundle's name in a manifest, or one that it depends on, in bytes. In all: the manifest's own bound holds the
/// names of one manifest.
inline constexpr std::size_t kMaxBundleNameBytes = 255;
/// Bundles that one bundle of a manifest depends on. In all: times the bundles, 524,288 names, of which the manifest's
/// text holds at most about 230,000 of the shortest, some 10 MB in memory.
inline constexpr std::size_t kMaxBundleDependencies = 128;
/// A manifest's version, which names a folder on the resource server, in bytes.
inline constexpr std::size_t kMaxManifestVersionBytes = 64;
/// A bundle file, as the manifest or a file host gives its size; nothing longer is written to the download folder.
/// In all: the download folder takes no more than the budgets below, and one bundle is open, and deciphered whole
/// in memory, at a time.
inline constexpr std::int64_t kMaxBundleBytes = std::int64_t{64} << 20;
/// All the bundles of one manifest together, by the sizes that it gives: a few times the game's own, which come to
/// about 70 MB. Entries past it are left out, as those past the count are, so that 4,096 entries of the largest size
/// (256 GiB) cannot fill the download folder.
inline constexpr std::int64_t kMaxManifestTotalBytes = std::int64_t{256} << 20;
/// The files whose size no manifest gives, over one run, as their hosts announce them: a download that would take
/// them past it is refused before its first byte, as a misstated size is. In all: within kMaxDownloadFolderBytes.
inline constexpr std::int64_t kMaxUnlistedDownloadBytes = kMaxManifestTotalBytes;
/// The whole download folder: what its files hold as the start's walk counts them, and what the downloads of the run
/// may add, by the sizes that their hosts announce. Each manifest is held to its own budget, but a server that names
/// new bundles at every start, or files that no manifest sizes, would otherwise add to what earlier starts left, run
/// after run. Past it, the downloads that no manifest lists any more make way; a download that would still take the
/// folder past it is refused before its first byte, as a misstated size is, with one line in the log for the run, and
/// a copy at hand stays in use.
inline constexpr std::int64_t kMaxDownloadFolderBytes = std::int64_t{512} << 20;
/// The failed attempts of one start's downloads that are tried again, over all its bundles. A manifest of 4,096
/// bundles that no host has would otherwise be tried 16,384 times before the first of them gave up; past it the next
/// failure ends that bundle's download, and the start shows the failed-download box. A host that falls silent ends the
/// batch at its first wait: another attempt would wait as long again.
inline constexpr int kMaxRetriesPerStart = 8;
/// How long the downloads of one start may take in all, in seconds: a manifest of 4,096 bundles, each given 200
/// seconds, could keep the loading bar still for days. At the bound the failed-download box ends them; what has
/// arrived is kept, and OK goes on from there.
inline constexpr double kMaxStartDownloadSeconds = 300;
/// A file fetched by its address into the file caches. In all: the caches' own bounds, 50 MiB in memory and 100 MiB
/// on disk.
inline constexpr std::size_t kMaxFetchedFileBytes = std::size_t{32} << 20;
/// How long a fetched file may be taken as fresh without asking again, whatever its host says.
inline constexpr std::int64_t kMaxFreshSeconds = std::int64_t{7} * 24 * 60 * 60;

// HTTP

/// The longest body that an exchange holds whole in memory, unless its request names another bound; a body that may
/// be longer goes to a sink as it arrives. It bounds every API reply; gzipped ones are held to the same when they are
/// unpacked, by the protocol's own bound. In all: at most six connections to a host transfer at once, so 96 MiB may
/// arrive together; a reply waits for its callback no longer than its request would.
inline constexpr std::size_t kMaxHeldBodyBytes = std::size_t{16} << 20;
/// The longest line of a reply's head, the status line included. libcurl refuses a line past its own, larger bound
/// before it reaches the client, which reports that as a line past this one. In all: see kMaxHeadBytes.
inline constexpr std::size_t kMaxHeaderLineBytes = std::size_t{64} << 10;
/// The most lines of heads in one exchange, counting those of redirects and interim replies.
inline constexpr std::size_t kMaxHeaderLines = 200;
/// All the heads of one exchange together, in bytes: 200 lines of the longest would be 12.5 MiB, and six exchanges at
/// once 75 MiB. No server of the game sends more than a few hundred bytes of head.
inline constexpr std::size_t kMaxHeadBytes = std::size_t{256} << 10;
// The values of one message that a reply or a push brings, nested ones included, are held by the protocol's own
// reader to proto::kMaxMessageValues, which holds the server's requests too.

/// The most redirects that a request which may follow them follows. In all: the request's own time-out covers them.
inline constexpr long kMaxRedirects = 5;

// The server's clock

/// The latest time that a server's clock may give, in milliseconds since 1970: the end of the year 9999, where the
/// game's calendar ends. A later one is no time, as none is, and leaves the clock as it was.
inline constexpr std::uint64_t kMaxServerClockMillis = 253'402'300'799'999;

// What a reply or a push carries, once it is read. An entry of a list that holds a value past its bound is left out,
// and the rest of the reply kept; a value past its bound anywhere else refuses the whole reply.

/// The entries of one list or map of a reply or a push; those past it are left out. No list that the game takes
/// from a server, a mailbox, the activities, a conversation with support or the unfulfilled payments, is meant to be
/// longer, and each entry may cost a row drawn, a record written or a request sent. In all: the entries of one reply,
/// and their texts, are held by the reply's own length.
inline constexpr std::size_t kMaxReplyEntries = 1000;
/// A text of a reply or a push, in bytes, unless its field is named below: a mail's text, a name, a picture's
/// address, a token.
inline constexpr std::size_t kMaxReplyTextBytes = std::size_t{16} << 10;
/// An identifier, a text whose field's name ends in "_id", in bytes. The game keeps many of them in its save and
/// preferences, and searches lists of them.
inline constexpr std::size_t kMaxReplyIdBytes = 256;
/// A JSON document of settings that a reply carries: an activity's, or the game's configuration.
inline constexpr std::size_t kMaxReplyDocumentBytes = std::size_t{1} << 20;
/// The server's copy of the save, which may be as long as a reply is. In all: one is kept, the latest.
inline constexpr std::size_t kMaxReplySaveBytes = kMaxHeldBodyBytes;
/// The highest version of the save that the game takes from a server.
using lorimel::kMaxSaveVersion;
/// The most of one kind of goods that one reward of a server may give: as many as the player's counters hold, so
/// that adding them can never wrap round. A mail or a coupon that gives more is left out whole.
inline constexpr std::uint64_t kMaxRewardAmount = 2'147'483'647;

// The socket channel

/// The longest WebSocket message, and the most bytes that one packet and its attachments bring together: a reply of
/// the longest allowed and the text around it. In all: see kMaxWaitingPushes.
inline constexpr std::size_t kMaxSocketPacketBytes = kMaxHeldBodyBytes + (std::size_t{64} << 10);
/// The most binary attachments that one packet may announce; the channel's own carry one.
inline constexpr std::size_t kMaxSocketAttachments = 16;
/// What a server's announced ping interval and ping time-out are held to, in seconds. A server that falls silent is
/// noticed within their sum at most, which is no longer than the shortest wait of an API request, so that the
/// channel is given up, and requests go over HTTP, before the first of them is lost to it. The lower bounds keep a
/// server from having the client ping it, or give it up, on every frame.
inline constexpr double kMinPingIntervalSeconds = 1;
inline constexpr double kMaxPingIntervalSeconds = 5;
inline constexpr double kMinPingTimeoutSeconds = 1;
inline constexpr double kMaxPingTimeoutSeconds = 5;
/// The longest a socket connection may take from its request to being let in.
inline constexpr double kMaxSocketOpeningSeconds = 20;
/// The most WebSocket messages taken in one frame, and the most bytes that they may bring, so that a server that
/// never stops talking can neither hold a frame nor fill the memory. A message of the longest allowed still passes.
inline constexpr int kMaxSocketMessagesPerFrame = 1024;
inline constexpr std::size_t kMaxSocketBytesPerFrame = kMaxSocketPacketBytes;
/// The most messages waiting to go out on a WebSocket; a server that takes none of them, while it goes on sending
/// pings that want an answer, is dropped. In all: the game's own requests and the answers to pings, a few bytes each.
inline constexpr std::size_t kMaxUnsentSocketMessages = 1024;
/// The most pushes waiting for the game, which takes one a frame; a server that pushes faster than that is dropped.
/// In all: a frame takes in no more than kMaxSocketBytesPerFrame, so pushes wait with at most that many bytes more
/// each frame than the one push handled; the game opens no socket channel as it is.
inline constexpr std::size_t kMaxWaitingPushes = 256;
/// The longest answer taken to the question of which revision of the protocol a server speaks.
inline constexpr std::size_t kMaxRevisionAnswerBytes = 4096;

// Logs

/// The most lines that one socket connection puts in the log, so that a server that reports errors without end, or
/// sends one bad push after another, cannot fill it. In all: a connection is made again at most every few seconds,
/// and the measurement log that the lines go to begins anew past its own bound.
inline constexpr std::size_t kMaxLogLinesPerConnection = 16;
/// The most of a peer's own text, such as a name or a reason that it sends, that a log line quotes.
inline constexpr std::size_t kMaxQuotedPeerBytes = 200;

/// A peer's text cut to the bound, at a whole character, with "..." where it was cut.
inline std::string Quote(std::string_view text)
{
    if (text.size() <= kMaxQuotedPeerBytes)
        return std::string{text};
    std::size_t end = kMaxQuotedPeerBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return std::string{text.substr(0, end)} + "...";
}

} // namespace lorimel::peer_limits
