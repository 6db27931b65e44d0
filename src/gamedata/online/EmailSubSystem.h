/// The player's mail from the server, kept for the run. Every change is passed on to the mail button's red dot.
#pragma once

#include "framework/application/GlobalSystem.h"
#include "protocol/Fwd.h"

#include <map>
#include <memory>
#include <string>

namespace lorimel {

class EmailSubSystem final : public GlobalSystem<EmailSubSystem> {
public:
    /// By mail id.
    using MailBox = std::map<std::string, std::shared_ptr<proto::Mail>>;

    const MailBox& DicMail() const { return dicMail_; }

    /// Asks the server for the list, unless the game is offline.
    void C2SGetGetEmailList();
    /// Replaces the mail. Of several with one id, the first is kept.
    void RefreshData(const proto::SListMail& list);
    void SetMailReaded(const std::string& mailId);

private:
    MailBox dicMail_;
};

} // namespace lorimel
