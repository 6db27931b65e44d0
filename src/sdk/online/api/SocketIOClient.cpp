#include "sdk/online/api/SocketIOClient.h"

#include "engine/core/Strings.h"
#include "engine/http/WebSocket.h"
#include "engine/time/Time.h"

#include <cctype>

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

constexpr double kConnectTimeoutSeconds = 20;
constexpr double kMillisecondsPerSecond = 1000;

std::string Escaped(std::string_view text)
{
    std::string escaped;
    for (const unsigned char letter : text) {
        const bool plain = std::isalnum(letter) || letter == '-' || letter == '.' || letter == '_';
        escaped += plain ? std::string(1, static_cast<char>(letter)) : fmt::format("%{:02X}", letter);
    }
    return escaped;
}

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

std::optional<int> TakeNumber(std::string_view& text)
{
    const std::size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
    const auto number = ParseNumber<int>(text.substr(0, digits));
    text.remove_prefix(digits);
    return number;
}

} // namespace

SocketIOClient::SocketIOClient(const std::string& url, const Query& query)
    : socket_{std::make_unique<WebSocket>(AddressOf(url, query))}, deadline_{Time::RealNow() + kConnectTimeoutSeconds}
{
}

SocketIOClient::~SocketIOClient() = default;

int SocketIOClient::Emit(const std::string& event, const std::string& attachment, const Json& secondArgument,
                         OnAcknowledged onAcknowledged)
{
    const int id = nextId_++;
    acknowledgements_[id] = std::move(onAcknowledged);
    const Json placeholder = {{"_placeholder", true}, {"num", 0}};
    const std::string arguments = ToText(Json::array({event, placeholder, secondArgument}));
    socket_->SendText(fmt::format("{}{}1-{}{}", frame::kMessage, packet::kBinaryEvent, id, arguments));
    socket_->SendBinary(frame::kBinaryMessage + attachment);
    return id;
}

void SocketIOClient::Disconnect()
{
    socket_->SendText({frame::kMessage, packet::kDisconnect});
    End({}, "the client hung up");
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
            else if (event.kind != WebSocket::Event::Kind::Opened)
                Lose(event.data);
        } catch (const std::exception&) {
            notices_.push_back({Kind::Error, "the server sent a packet that cannot be read"});
        }
    }
    KeepAlive();
    if (state_ == State::Closed)
        socket_.reset();
    return std::exchange(notices_, {});
}

void SocketIOClient::OnText(std::string_view text)
{
    const char type = text.at(0);
    text.remove_prefix(1);
    if (type == frame::kOpen) {
        const Json handshake = ParseJson(text);
        pingTimeout_ = handshake.at("pingTimeout").get<double>() / kMillisecondsPerSecond;
        pingInterval_ = handshake.at("pingInterval").get<double>() / kMillisecondsPerSecond;
        nextPingTime_ = Time::RealNow() + pingInterval_;
        greeted_ = true;
    } else if (type == frame::kClose) {
        Lose("the server closed the connection");
    } else if (type == frame::kPing) {
        socket_->SendText(frame::kPong + std::string{text});
    } else if (type == frame::kMessage) {
        OnPacket(text);
    }
    if (IsOpen() && pingInterval_ > 0)
        deadline_ = Time::RealNow() + pingInterval_ + pingTimeout_;
}

/// A packet reads: type, "attachment count-" for the binary types, "/namespace," unless the root, id, JSON.
void SocketIOClient::OnPacket(std::string_view text)
{
    Packet read{.type = text.at(0)};
    text.remove_prefix(1);
    if (read.type == packet::kBinaryEvent || read.type == packet::kBinaryAck) {
        read.attachmentCount = TakeNumber(text).value();
        text = text.substr(1);
    }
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
        if (IsOpen())
            notices_.push_back({Kind::Error, "the server reports an error: " + why});
        else
            End("the server refused the connection: " + why);
    } else {
        read.payload.arguments = ParseJson(text).get<Json::array_t>();
        incoming_ = std::move(read);
        DispatchIfWhole();
    }
}

void SocketIOClient::OnAttachment(std::string_view bytes)
{
    if (!incoming_ || !bytes.starts_with(frame::kBinaryMessage))
        return;
    incoming_->payload.attachments.emplace_back(bytes.substr(1));
    DispatchIfWhole();
}

void SocketIOClient::DispatchIfWhole()
{
    if (incoming_->payload.attachments.size() < incoming_->attachmentCount)
        return;
    Packet whole = *std::exchange(incoming_, {});
    if (whole.type == packet::kEvent || whole.type == packet::kBinaryEvent) {
        auto name = whole.payload.arguments.at(0).get<std::string>();
        whole.payload.arguments.erase(0);
        notices_.push_back({Kind::Event, std::move(name), std::move(whole.payload)});
    } else if (whole.type == packet::kAck || whole.type == packet::kBinaryAck) {
        if (const auto waiting = acknowledgements_.extract(whole.id.value()))
            waiting.mapped()(whole.payload);
    }
}

void SocketIOClient::KeepAlive()
{
    const double now = Time::RealNow();
    if (state_ == State::Open && now > deadline_)
        End("the server stopped answering");
    else if (state_ == State::Connecting && now > deadline_)
        End(greeted_ ? "the server greeted the client but never let it in" : "the server did not answer in time");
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
    if (std::exchange(state_, State::Closed) == State::Open)
        notices_.push_back({Kind::Disconnected, error.value_or(std::move(reason))});
}

} // namespace lorimel
