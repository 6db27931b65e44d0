/// What players write to customer support.
#include "protocol/Wire.h"
#include "protocol/user_complain.pb.h"
#include "server/PlayerShare.h"
#include "server/services/Services.h"

namespace lorimel::server {
namespace {

using proto::UserComplainMessage;

void Send(Call& call, const proto::CSendUserComplainMessage& request, proto::SSendUserComplainMessage&)
{
    UserComplainMessage message = request.message();
    if (message.message().empty())
        throw Refusal{ErrorCode::ParameterError, "no message"};
    // Who wrote it follows from the token, whatever the message claims.
    message.set_player_id(call.player);
    message.set_message_type(UserComplainMessage::COMPLAIN);
    // And when, from the server's clock: a device's may be set to any year.
    message.set_created_at(static_cast<std::uint64_t>(call.now));
    call.database.Run("INSERT INTO support VALUES (?, ?)", call.player, proto::Serialize(message));
    KeepNewest(call, "support", "1", call.options.limits.supportMessagesPerPlayer);
}

void List(Call& call, const proto::CListUserComplainMessage&, proto::SListUserComplainMessage& reply)
{
    Rows rows = call.database.Query("SELECT message FROM support WHERE player = ? ORDER BY rowid", call.player);
    while (rows.Next())
        *reply.add_messages() = proto::Parse<UserComplainMessage>(rows.Text(0)).value();
}

} // namespace

void ServeSupport(Api& api)
{
    api.CreateTables(R"(CREATE TABLE IF NOT EXISTS support (player INTEGER, message BLOB);
        CREATE INDEX IF NOT EXISTS support_by_player ON support (player);)");
    api.Serve(Send);
    api.Serve(List);
}

} // namespace lorimel::server
