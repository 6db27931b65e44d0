/*
 * Sends the mail requests through APIManager and turns server error numbers into hints. A received
 * list is handed straight to EmailSubSystem, and nothing is kept here.
 */
#include "gamedata/online/ServerCMD.h"

#include "framework/util/Global.h"
#include "gamedata/online/EmailSubSystem.h"
#include "gamedata/text/Localize.h"
#include "protocol/mail.pb.h"
#include "sdk/online/api/APIManager.h"

namespace lorimel {

void ServerCMD::GetEmailList()
{
    APIManager::Instance().Send(
        proto::CListMail{}, [](const proto::SListMail& list) { EmailSubSystem::Instance().RefreshData(list); },
        [](ErrorCode code, const std::string& message, const proto::SListMail*) {
            Global::LogError("获取邮件列表请求失败", DisplayName(code), message);
        });
}

void ServerCMD::ClaimEmailAward(const std::string& emailId)
{
    proto::CClaimMail request;
    request.set_mail_id(emailId);
    // Sent without handlers, so the outcome does not change the mail box from here.
    APIManager::Instance().Send(request);
}

void ServerCMD::ShowServerError(int error)
{
    // The number becomes part of the text key: 7 gives &key.UI_POPUP_SERVERERROR_7.
    Global::ShowHint(Localize(fmt::format("&key.UI_POPUP_SERVERERROR_{}", error)));
}

} // namespace lorimel
