/*
 * Holds the mail by id and gives the whole box to the red dot after each change. A request leaves
 * through ServerCMD, and its reply comes back into RefreshData.
 */
#include "gamedata/online/EmailSubSystem.h"

#include "framework/systems/NetworkSubSystem.h"
#include "gamedata/online/ServerCMD.h"
#include "protocol/mail.pb.h"
#include "screens/prompts/RedSpotSystem.h"

namespace lorimel {

void EmailSubSystem::C2SGetGetEmailList()
{
    if (NetworkSubSystem::Instance().UseNetwork())
        ServerCMD::GetEmailList();
}

void EmailSubSystem::RefreshData(const proto::SListMail& list)
{
    dicMail_.clear();
    // Each mail is copied, so the box does not depend on the reply's lifetime.
    for (const proto::Mail& mail : list.mails())
        dicMail_.try_emplace(mail.mail_id(), std::make_shared<proto::Mail>(mail));
    RedSpotSystem::Instance().SetEmailRedSpot(dicMail_);
}

void EmailSubSystem::SetMailReaded(const std::string& mailId)
{
    // Marks the local copy and sends nothing. An unknown id changes no mail.
    if (const auto mail = dicMail_.find(mailId); mail != dicMail_.end())
        mail->second->set_mail_status(proto::Mail::CLAIMED);
    RedSpotSystem::Instance().SetEmailRedSpot(dicMail_);
}

} // namespace lorimel
