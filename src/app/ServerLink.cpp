#include "app/ServerLink.h"

#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/http/Http.h"
#include "engine/http/Reachability.h"
#include "engine/time/Time.h"
#include "sdk/core/ConfigurationController.h"
#include "server/LocalServer.h"

namespace lorimel {
namespace {

/// No client speaks this scheme, so whatever is fetched without asking for the network first fails at once.
constexpr char kNowhere[] = "offline://nowhere";

void PointSettingsAt(std::string url)
{
    while (url.ends_with('/'))
        url.pop_back();
    ConfigurationController& settings = ConfigurationController::Instance();
    settings.API_Server_URL_Release = settings.API_Server_URL_Beta = url;
    settings.Res_Server_URL_Release = settings.Res_Server_URL_Beta = url + server::LocalServer::kAssetPath;
}

} // namespace

ServerLink::ServerLink(const ServerChoice& choice)
{
    if (choice.offline) {
        PointSettingsAt(kNowhere);
        Reachability::Assume(false);
    } else if (!choice.url.empty()) {
        PointSettingsAt(choice.url);
        Reachability::Watch(choice.url);
    } else {
        server::ServerOptions options = DefaultOptions();
        if (!choice.assetFolder.empty())
            options.assetFolder = choice.assetFolder;
        StartOwnServer(std::move(options));
    }
}

ServerLink::ServerLink(server::ServerOptions options)
{
    StartOwnServer(std::move(options));
}

ServerLink::~ServerLink()
{
    Reachability::Assume(false);
    // An exchange left open would keep the server waiting as it stops.
    Http::DropAll();
}

server::ServerOptions ServerLink::DefaultOptions()
{
    return {.dataFolder = Application::DataFolder() / "server",
            .assetFolder = Application::PackagedFolder(),
            .secret = ConfigurationController::Instance().APIServerSecret(),
            .clock = Time::UtcMillis};
}

void ServerLink::StartOwnServer(server::ServerOptions options)
{
    try {
        server_ = std::make_unique<server::LocalServer>(std::move(options));
    } catch (const std::exception& error) {
        // On a full disk or in a read-only folder its database cannot be opened; the game is still worth playing.
        Log::Error("The built-in server cannot start ({}); playing offline", error.what());
        PointSettingsAt(kNowhere);
        Reachability::Assume(false);
        return;
    }
    PointSettingsAt(server_->Url());
    Reachability::Assume(true);
}

} // namespace lorimel
