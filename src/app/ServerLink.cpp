#include "app/ServerLink.h"

#include "app/ShopProducts.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/host/DataFolderEntries.h"
#include "engine/http/Http.h"
#include "engine/http/Reachability.h"
#include "engine/time/Time.h"
#include "sdk/core/ConfigurationController.h"
#include "sdk/online/account/AccountManager.h"
#include "sdk/online/bundles/EncryptDecrypt.h"
#include "server/LocalServer.h"

namespace lorimel {
namespace {

/// No client speaks this scheme, so whatever is fetched without asking for the network first fails at once.
constexpr char kNowhere[] = "offline://nowhere";

std::optional<ServerLink::Failure>& TheStartFailure()
{
    static std::optional<ServerLink::Failure> failure;
    return failure;
}

void PointSettingsAt(std::string url)
{
    while (url.ends_with('/'))
        url.pop_back();
    ConfigurationController& settings = ConfigurationController::Instance();
    settings.API_Server_URL_Release = settings.API_Server_URL_Beta = url;
    settings.Res_Server_URL_Release = settings.Res_Server_URL_Beta = url + server::LocalServer::kAssetPath;
}

/// What the shop's tables in these folders sell, read as the server starts. The game sells what the table that it
/// downloaded lists, or its packaged one before that.
std::function<std::vector<std::string>()> ProductsIn(std::vector<std::filesystem::path> folders)
{
    return [folders = std::move(folders), key = std::string{EncryptDecrypt::Key()}] {
        std::vector<std::string> products;
        for (const std::filesystem::path& folder : folders)
            std::ranges::move(ShopProducts::In(folder, key), std::back_inserter(products));
        return products;
    };
}

} // namespace

ServerLink::Starting ServerLink::BeginStarting(const ServerChoice& choice)
{
    Starting starting;
    if (WantsOwnServer(choice))
        starting.made_ = std::async(std::launch::async, [options = OptionsFor(choice)] {
            return std::make_unique<server::LocalServer>(options);
        });
    return starting;
}

ServerLink::ServerLink(const ServerChoice& choice) : ServerLink(choice, Starting{}) {}

ServerLink::ServerLink(const ServerChoice& choice, Starting starting)
{
    TheStartFailure().reset();
    if (choice.offline) {
        PointSettingsAt(kNowhere);
        Reachability::Assume(false);
    } else if (!choice.url.empty()) {
        PointSettingsAt(choice.url);
        Reachability::Watch(choice.url);
    } else if (starting.made_.valid()) {
        TakeUpOwnServer([&] { return starting.made_.get(); });
    } else {
        TakeUpOwnServer([options = OptionsFor(choice)] { return std::make_unique<server::LocalServer>(options); });
    }
}

ServerLink::ServerLink(server::ServerOptions options)
{
    TheStartFailure().reset();
    TakeUpOwnServer([&] { return std::make_unique<server::LocalServer>(std::move(options)); });
}

ServerLink::~ServerLink()
{
    TheStartFailure().reset();
    Reachability::Assume(false);
    // An exchange left open would keep the server waiting as it stops.
    Http::DropAll();
}

server::ServerOptions ServerLink::DefaultOptions()
{
    return {.dataFolder = DataFolderEntries::PathOf("server"),
            .assetFolder = Application::PackagedFolder(),
            .secret = ConfigurationController::Instance().APIServerSecret(),
            .clock = Time::UtcMillis,
            .products = ProductsIn({Application::PackagedFolder()})};
}

server::ServerOptions ServerLink::OptionsFor(const ServerChoice& choice)
{
    server::ServerOptions options = DefaultOptions();
    if (!choice.assetFolder.empty()) {
        options.assetFolder = choice.assetFolder;
        options.products = ProductsIn({choice.assetFolder, Application::PackagedFolder()});
    }
    return options;
}

const std::optional<ServerLink::Failure>& ServerLink::StartFailure()
{
    return TheStartFailure();
}

void ServerLink::TakeUpOwnServer(const std::function<std::unique_ptr<server::LocalServer>()>& make)
{
    try {
        server_ = make();
    } catch (const std::exception& error) {
        // On a full disk or in a read-only folder its database cannot be made; the game is still worth playing.
        Log::Error("The built-in server cannot start ({}); playing offline", error.what());
        Failure& failure = TheStartFailure().emplace(Failure{.what = error.what()});
        if (const auto* fileError = dynamic_cast<const std::filesystem::filesystem_error*>(&error)) {
            failure.path = fileError->path1();
            failure.error = fileError->code();
        }
        PointSettingsAt(kNowhere);
        Reachability::Assume(false);
        return;
    }
    // A database made afresh knows none of the logins that the device kept: the device logs in anew, and its save
    // goes up as a new player's would, without being told that it logged in elsewhere.
    if (server_->StartedAfresh())
        AccountManager::ForgetStoredLogin();
    PointSettingsAt(server_->Url());
    Reachability::Assume(true);
}

} // namespace lorimel
