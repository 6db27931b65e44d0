#include "sdk/online/api/APIManager.h"

#include "engine/time/Time.h"

namespace lorimel {

// TODO(APIManager): the transport.
class SocketChannel {};
APIManager::APIManager() = default;
APIManager::~APIManager() = default;
void APIManager::Send(const proto::Message&, OnResponse<proto::Message>, OnError<proto::Message>) {}
void APIManager::SendByBestWay(const proto::Message&, OnResponse<proto::Message>, OnError<proto::Message>) {}
bool APIManager::HasNetwork() const
{
    return false;
}
bool APIManager::HasLogin() const
{
    return false;
}
void APIManager::Clear() {}
std::uint64_t APIManager::GetServerTime() const
{
    return Time::UtcMillis();
}
void APIManager::OnCreate() {}
void APIManager::OnUpdate() {}

} // namespace lorimel
