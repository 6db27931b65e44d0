#include "sdk/online/account/AccountManager.h"

namespace lorimel {

// TODO(AccountManager): the login.
void AccountManager::Init() {}
bool AccountManager::HasBindFacebook() const
{
    return false;
}
std::string AccountManager::GetFacebookId() const
{
    return {};
}
void AccountManager::Login(Callback) {}
void AccountManager::BindFacebook(Callback) {}
void AccountManager::LogoutWithFacebook(Callback) {}
void AccountManager::Clear() {}
void AccountManager::InitImmediately() {}
void AccountManager::OnUpdate() {}

} // namespace lorimel
