/// The players' mailboxes.
#include "protocol/Wire.h"
#include "protocol/mail.pb.h"
#include "server/services/Services.h"

namespace lorimel::server {
namespace {

void List(Call& call, const proto::CListMail&, proto::SListMail& reply)
{
    Rows rows = call.database.Query("SELECT mail, claimed FROM mails WHERE player = ? ORDER BY rowid", call.player);
    while (rows.Next()) {
        proto::Mail& mail = *reply.add_mails() = proto::Parse<proto::Mail>(rows.Text(0)).value();
        mail.set_mail_status(rows.Number(1) ? proto::Mail::CLAIMED : proto::Mail::SENT);
    }
}

void Claim(Call& call, const proto::CClaimMail& request, proto::SClaimMail& reply)
{
    const std::string& id = request.mail_id();
    Rows rows = call.database.Query("SELECT claimed FROM mails WHERE player = ? AND id = ?", call.player, id);
    if (!rows.Next())
        throw Refusal{ErrorCode::HomeNoMailError, "no such mail"};
    if (rows.Number(0))
        throw Refusal{ErrorCode::HomeAlreadyClaimedError, "the mail was claimed before"};
    call.database.Run("UPDATE mails SET claimed = 1 WHERE player = ? AND id = ?", call.player, id);
    reply.set_mail_id(id);
}

} // namespace

void ServeMail(Api& api)
{
    api.CreateTables(R"(CREATE TABLE IF NOT EXISTS mails (
        player INTEGER, id BLOB, mail BLOB, claimed INTEGER, PRIMARY KEY (player, id)))");
    api.Serve(List);
    api.Serve(Claim);
    // A mail is kept claimed where either copy says so, so that its goods are never given twice.
    api.KeepOfEachKey("mails", [](const TableRow& row) {
        const std::int64_t claimed = Api::WholeNumberIn(row, "claimed").value_or(-1);
        return std::vector<std::int64_t>{claimed == 0 || claimed == 1, claimed == 1};
    });
}

void StoreMail(Call& call, const proto::Mail& mail)
{
    call.database.Run("INSERT INTO mails VALUES (?, ?, ?, 0)", static_cast<std::int64_t>(mail.player_id()),
                      mail.mail_id(), proto::Serialize(mail));
}

} // namespace lorimel::server
