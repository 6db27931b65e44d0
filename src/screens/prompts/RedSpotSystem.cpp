/*
 * Works out from the saved mail states whether a mail is unread, and tells the listeners at once.
 */
#include "screens/prompts/RedSpotSystem.h"

#include "framework/systems/StorageSubSystem.h"
#include "sdk/core/storage/records/StorageMain.h"

namespace lorimel {

void RedSpotSystem::SetEmailRedSpot(const EmailSubSystem::MailBox& mails)
{
    constexpr int kUnread = 0;
    const auto& states = StorageSubSystem::Instance().mStorageMain().mailData.mailState;
    // A mail without a saved state counts as unread, and an empty box turns the dot off.
    emailRedSpotState_ =
        std::ranges::any_of(mails, [&](const auto& mail) { return states.GetOr(mail.first, kUnread) == kUnread; });
    GetEmailRedSpot();
}

} // namespace lorimel
