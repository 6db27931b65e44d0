/// The server's clock and the client configuration.
#include "protocol/others.pb.h"
#include "server/services/Services.h"

#include <nlohmann/json.hpp>

namespace lorimel::server {
namespace {

void HeartBeat(Call& call, const proto::CHeartBeat&, proto::SHeartBeat& reply)
{
    reply.set_timestamp(call.now);
}

void GetConfig(Call& call, const proto::CGetConfig& request, proto::SGetConfig& reply)
{
    const auto config = nlohmann::json::parse(call.options.clientConfig);
    const std::string& entry = request.route();
    if (!entry.empty() && !config.contains(entry))
        throw Refusal{ErrorCode::ParameterError, "no such configuration entry"};
    reply.mutable_config()->set_json((entry.empty() ? config : config.at(entry)).dump());
}

} // namespace

void ServeConfiguration(Api& api)
{
    api.Serve(HeartBeat);
    api.Serve(GetConfig);
}

} // namespace lorimel::server
