/*
 * Runs the client's end of one socket.io connection, driven by Poll. Poll hands text frames to
 * OnText, which cuts off the frame character and passes messages on to OnPacket, and binary frames
 * to OnAttachment. Once a packet has its attachments, DispatchIfWhole runs the acknowledgement or
 * queues the event. Notices gather until Poll gives them out. The state only moves forward, and
 * the Poll that finds it closed releases the socket, so Emit and Disconnect must come before that.
 */
#include "sdk/online/api/SocketIOClient.h"

#include "engine/core/Strings.h"
#include "engine/http/PeerLimits.h"
#include "engine/http/WebSocket.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace lorimel {
namespace {

using Kind = SocketIOClient::Notice::Kind;

/// The first character of a text frame.
namespace frame {
constexpr char kOpen = '0';
constexpr char kClose = '1';
constexpr char kPing = '2';
constexpr char kPong = '3';
constexpr char kMessage = '4';
/// The first byte of a binary one.
constexpr char kBinaryMessage = 4;
} // namespace frame

/// The second character, in a message.
namespace packet {
constexpr char kConnect = '0';
constexpr char kDisconnect = '1';
constexpr char kEvent = '2';
constexpr char kAck = '3';
constexpr char kError = '4';
constexpr char kBinaryEvent = '5';
constexpr char kBinaryAck = '6';
} // namespace packet

constexpr double kMillisecondsPerSecond = 1000;

// Percent-encodes byte by byte: "a b" becomes "a%20b", and a letter of several UTF-8 bytes gets
// one escape for each. The bytes are unsigned because isalnum is undefined for negative values.
std::string Escaped(std::string_view text)
{
    std::string escaped;
    for (const unsigned char letter : text) {
        const bool plain = std::isalnum(letter) || letter == '-' || letter == '.' || letter == '_';
        escaped += plain ? std::string(1, static_cast<char>(letter)) : fmt::format("%{:02X}", letter);
    }
    return escaped;
}

// The question mark is added here, so `url` must come without a query of its own.
std::string AddressOf(const std::string& url, const SocketIOClient::Query& query)
{
    std::string address = url + "?" + SocketIOClient::kRevision + "&transport=websocket";
    for (const auto& [key, value] : query)
        address += "&" + Escaped(key) + "=" + Escaped(value);
    return address;
}

std::string TextOf(const Json& value)
{
    return value.is_string() ? value.get<std::string>() : ToText(value);
}

// Cuts the leading digits off the caller's view: "12-x" gives "12" and leaves "-x". With no digit
// in front, the result is empty.
std::string_view TakeDigits(std::string_view& text)
{
    const std::size_t count = std::min(text.find_first_not_of("0123456789"), text.size());
    const std::string_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

std::optional<int> TakeNumber(std::string_view& text)
{
    return ParseNumber<int>(TakeDigits(text));
}

/// An announced timing in seconds, held to the bounds.
std::optional<double> AnnouncedSeconds(const Json& greeting, const char* key, double least, double most)
{
    if (!greeting.is_object())
        return std::nullopt;
    const auto found = greeting.find(key);
    if (found == greeting.end() || !found->is_number())
        return std::nullopt;
    return std::clamp(found->get<double>() / kMillisecondsPerSecond, least, most);
}

} // namespace

// The deadline spans the whole opening, from the WebSocket's handshake to the connect packet: the
// greeting does not move it.
SocketIOClient::SocketIOClient(const std::string& url, const Query& query)
    : socket_{std::make_unique<WebSocket>(AddressOf(url, query))},
      deadline_{Time::RealNow() + peer_limits::kMaxSocketOpeningSeconds}
{
}

// Defined here because the header only declares WebSocket, and the unique_ptr needs the whole type
// to delete it.
SocketIOClient::~SocketIOClient() = default;

int SocketIOClient::Emit(const std::string& event, const std::string& attachment, const Json& secondArgument,
                         OnAcknowledged onAcknowledged)
{
    const int id = nextId_++;
    acknowledgements_[id] = std::move(onAcknowledged);
    const Json placeholder = {{"_placeholder", true}, {"num", 0}};
    const std::string arguments = ToText(Json::array({event, placeholder, secondArgument}));
    // The first call sends 451-0 and then the array: message, binary event, one attachment, id 0.
    // The bytes must follow in the next frame, since the text holds only a placeholder for them.
    socket_->SendText(fmt::format("{}{}1-{}{}", frame::kMessage, packet::kBinaryEvent, id, arguments));
    socket_->SendBinary(frame::kBinaryMessage + attachment);
    return id;
}

void SocketIOClient::Disconnect()
{
    socket_->SendText({frame::kMessage, packet::kDisconnect});
    End({}, "the client hung up");
}

void SocketIOClient::Drop(std::string reason)
{
    if (IsClosed())
        return;
    // An open connection gives two notices, this error and then the disconnection; before opening,
    // Lose itself makes the one error.
    if (IsOpen())
        notices_.push_back({Kind::Error, reason});
    Lose(std::move(reason));
}

std::vector<SocketIOClient::Notice> SocketIOClient::Poll()
{
    if (!socket_)
        return {};
    for (const WebSocket::Event& event : socket_->Poll()) {
        if (state_ == State::Closed)
            break;
        try {
            if (event.kind == WebSocket::Event::Kind::Text)
                OnText(event.data);
            else if (event.kind == WebSocket::Event::Kind::Binary)
                OnAttachment(event.data);
            else if (event.kind == WebSocket::Event::Kind::Refused)
                Drop(event.data);
            else if (event.kind != WebSocket::Event::Kind::Opened)
                Lose(event.data);
        } catch (const std::exception&) {
            // Only the unreadable packet is lost, and the connection goes on. What at(), substr(),
            // value() and the JSON reading throw further down ends here.
            notices_.push_back({Kind::Error, "the server sent a packet that cannot be read"});
        }
    }
    // After the events, so that a text frame which came in this poll moves the deadline before it
    // is checked.
    KeepAlive();
    // Not earlier, since the handlers above still use the socket. This call gives the last
    // notices; later ones return at the top.
    if (state_ == State::Closed)
        socket_.reset();
    return std::exchange(notices_, {});
}

void SocketIOClient::OnText(std::string_view text)
{
    const char type = text.at(0);
    text.remove_prefix(1);
    if (type == frame::kOpen) {
        OnGreeting(text);
    } else if (type == frame::kClose) {
        Lose("the server closed the connection");
    } else if (type == frame::kPing) {
        socket_->SendText(frame::kPong + std::string{text});
    } else if (type == frame::kMessage) {
        OnPacket(text);
    }
    // Any text frame that was handled counts as a sign of life, not just a pong. With an interval
    // of 25 seconds and a timeout of 5, the server may stay silent for 30.
    if (IsOpen() && pingInterval_ > 0)
        deadline_ = Time::RealNow() + pingInterval_ + pingTimeout_;
}

/// The server's timings are held to the bounds, so that however long it says it may keep silent, a silent one is
/// given up in good time and the channel made anew.
void SocketIOClient::OnGreeting(std::string_view text)
{
    Json greeting;
    try {
        greeting = ParseJson(text);
    } catch (const std::exception&) {
        // Not JSON, so it says nothing of the timings.
    }
    const auto interval = AnnouncedSeconds(greeting, "pingInterval", peer_limits::kMinPingIntervalSeconds,
                                           peer_limits::kMaxPingIntervalSeconds);
    const auto timeout = AnnouncedSeconds(greeting, "pingTimeout", peer_limits::kMinPingTimeoutSeconds,
                                          peer_limits::kMaxPingTimeoutSeconds);
    if (!interval || !timeout)
        return Drop("the server's greeting does not say how often to ping it");
    pingInterval_ = *interval;
    pingTimeout_ = *timeout;
    nextPingTime_ = Time::RealNow() + pingInterval_;
    greeted_ = true;
}

/// A packet reads: type, "attachment count-" for the binary types, "/namespace," unless the root, id, JSON.
void SocketIOClient::OnPacket(std::string_view text)
{
    // Traced for "51-7[...]": type 5, one attachment, the dash cut off, id 7, and the rest is the
    // array of arguments. The size starts with the text, and OnAttachment adds to it.
    Packet read{.type = text.at(0), .bytes = text.size()};
    text.remove_prefix(1);
    if (read.type == packet::kBinaryEvent || read.type == packet::kBinaryAck) {
        const std::string_view count = TakeDigits(text);
        if (count.empty())
            throw std::runtime_error{"a binary packet without its count of attachments"};
        // Digits that cannot be read as a number are too many for one.
        const auto attachments = ParseNumber<std::size_t>(count);
        if (!attachments || *attachments > peer_limits::kMaxSocketAttachments)
            return Drop(fmt::format("the server announced {} attachments to a packet, more than the {} allowed",
                                    peer_limits::Quote(count), peer_limits::kMaxSocketAttachments));
        read.attachmentCount = *attachments;
        text = text.substr(1);
    }
    // Only the root namespace is served, so a packet for another one is passed over without a
    // notice.
    if (text.starts_with('/'))
        return;
    read.id = TakeNumber(text);

    if (read.type == packet::kConnect) {
        state_ = State::Open;
        notices_.push_back({Kind::Connected});
    } else if (read.type == packet::kDisconnect) {
        Lose("the server closed the connection");
    } else if (read.type == packet::kError) {
        // An object with a message in later revisions, a bare string in this one.
        const Json said = ParseJson(text);
        const std::string why = said.is_object() ? TextOf(said.value("message", Json{})) : TextOf(said);
        // Once open, an error is only passed on and the connection lives; before that it is a
        // refusal and ends the attempt.
        if (IsOpen())
            notices_.push_back({Kind::Error, "the server reports an error: " + peer_limits::Quote(why)});
        else
            End("the server refused the connection: " + peer_limits::Quote(why));
    } else {
        // Anything but a JSON array throws. Storing the packet replaces one that still lacked
        // attachments, and one that announces none is dispatched at once.
        read.payload.arguments = ParseJson(text).get<Json::array_t>();
        incoming_ = std::move(read);
        DispatchIfWhole();
    }
}

void SocketIOClient::OnAttachment(std::string_view bytes)
{
    if (!incoming_ || !bytes.starts_with(frame::kBinaryMessage))
        return;
    incoming_->bytes += bytes.size();
    if (incoming_->bytes > peer_limits::kMaxSocketPacketBytes)
        return Drop(fmt::format("the server sent a packet longer than the {} bytes allowed",
                                peer_limits::kMaxSocketPacketBytes));
    incoming_->payload.attachments.emplace_back(bytes.substr(1));
    DispatchIfWhole();
}

void SocketIOClient::DispatchIfWhole()
{
    if (incoming_->payload.attachments.size() < incoming_->attachmentCount)
        return;
    // Emptied first, so that a throw below does not leave a finished packet waiting for more.
    Packet whole = *std::exchange(incoming_, {});
    if (whole.type == packet::kEvent || whole.type == packet::kBinaryEvent) {
        auto name = whole.payload.arguments.at(0).get<std::string>();
        whole.payload.arguments.erase(0);
        notices_.push_back({Kind::Event, std::move(name), std::move(whole.payload)});
    } else if (whole.type == packet::kAck || whole.type == packet::kBinaryAck) {
        // Taken out of the map before it runs, so a handler runs at most once and may itself call
        // Emit or Forget. A forgotten id finds nothing; an answer without an id throws.
        if (const auto waiting = acknowledgements_.extract(whole.id.value()))
            waiting.mapped()(whole.payload);
    }
}

void SocketIOClient::KeepAlive()
{
    const double now = Time::RealNow();
    if (state_ == State::Open && now > deadline_)
        Drop("the server stopped answering");
    else if (state_ == State::Connecting && now > deadline_)
        End(greeted_ ? "the server greeted the client but never let it in" : "the server did not answer in time");
    // The interval is zero until a greeting sets it, and then nothing is pinged. The next ping
    // counts from now, so a long pause between polls does not lead to a burst of them.
    if (IsOpen() && pingInterval_ > 0 && now >= nextPingTime_) {
        nextPingTime_ = now + pingInterval_;
        socket_->SendText({frame::kPing});
    }
}

void SocketIOClient::Lose(std::string reason)
{
    if (IsOpen())
        End({}, std::move(reason));
    else
        End(std::move(reason));
}

void SocketIOClient::End(std::optional<std::string> error, std::string reason)
{
    if (error)
        notices_.push_back({Kind::Error, *error});
    // The exchange sees to it that the disconnection is reported once, and only if the connection
    // had been open. Acknowledgements still waiting are not run.
    if (std::exchange(state_, State::Closed) == State::Open)
        notices_.push_back({Kind::Disconnected, error.value_or(std::move(reason))});
}

} // namespace lorimel
