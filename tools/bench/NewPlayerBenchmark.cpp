/// What a new player costs `lorimel-server`: the processor time, over all its threads, of the first login of a new
/// device, beside no players and beside 100,000 who each hold a device, a login and a save. It should be the same.
#include "bench/Benchmark.h"
#include "bench/ServerProcess.h"
#include "engine/host/Application.h"
#include "protocol/Body.h"
#include "protocol/Routes.h"
#include "protocol/Sha1.h"
#include "protocol/account.pb.h"
#include "sdk/core/ConfigurationController.h"
#include "server/Database.h"
#include "server/LocalServer.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include <memory>

namespace lorimel::bench {
namespace {

constexpr int kPlayersBeside[] = {0, 100'000};
constexpr int kNewPlayers = 100;
constexpr long kPatienceSeconds = 60;
/// A small save, so that the players stay well within the room that the server keeps for them.
constexpr std::size_t kSaveBytes = 512;

/// The players, each as a login by its device leaves it, written straight into the database of a server that made
/// its tables and stopped: making them through the server would take as long as the figure is meant to show.
void FillPlayers(const std::filesystem::path& folder, const std::string& secret, int count)
{
    {
        const server::LocalServer made{{.dataFolder = folder, .secret = secret}};
    }
    if (count == 0)
        return;
    server::Database database{server::Database::FileIn(folder)};
    server::Transaction transaction{database};
    const std::string each =
        fmt::format("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {}) ", count);
    const auto fill = [&](const char* insert) { database.Run(each + insert); };
    fill("INSERT INTO players (id, created, device) SELECT i, 0, 'bench player ' || i FROM n");
    fill("INSERT INTO devices SELECT 'bench player ' || i, i FROM n");
    fill("INSERT INTO player_devices SELECT 'bench player ' || i, i FROM n");
    fill("INSERT INTO sessions (player, device, token, refresh_token, expires) SELECT i, 'bench player ' || i, "
         "'token ' || i, 'refresh ' || i, 9e15 FROM n");
    database.Run(each + "INSERT INTO profiles SELECT i, 1, ? FROM n", std::string(kSaveBytes, 's'));
    transaction.Commit();
}

std::size_t Ignore(char* /*bytes*/, std::size_t size, std::size_t count, void* /*user*/)
{
    return size * count;
}

/// The server's error number for the device's first login, "0" when it logged it in.
std::string LogIn(int port, const std::string& device, const std::string& secret)
{
    proto::CLogin login;
    login.set_device_id(device);
    login.set_checksum(Sha1::HashEx(device + secret));
    const std::string body = proto::Body::Seal(login, secret, false).bytes;
    const auto route = std::ranges::find(BaseRoutes(), "CLogin", &Route::request)->entry;

    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    curl_slist* headers = nullptr;
    for (const std::string& header : {fmt::format("{}: protobuf", proto::header::kType),
                                      fmt::format("{}: {}", proto::header::kMethod, route.method),
                                      fmt::format("Content-Type: {}", proto::kBodyContentType)})
        headers = curl_slist_append(headers, header.c_str());
    const std::string url = fmt::format("http://127.0.0.1:{}{}", port, route.uri);
    std::string errorNumber;
    const auto readHeader = +[](char* bytes, std::size_t size, std::size_t count, void* found) {
        const std::string_view line{bytes, size * count};
        const std::string prefix = fmt::format("{}: ", proto::header::kErrorNumber);
        if (line.starts_with(prefix))
            *static_cast<std::string*>(found) = line.substr(prefix.size(), line.find_first_of("\r\n") - prefix.size());
        return size * count;
    };
    curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy.get(), CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(easy.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT, kPatienceSeconds);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, Ignore);
    curl_easy_setopt(easy.get(), CURLOPT_HEADERFUNCTION, readHeader);
    curl_easy_setopt(easy.get(), CURLOPT_HEADERDATA, &errorNumber);
    const CURLcode result = curl_easy_perform(easy.get());
    curl_slist_free_all(headers);
    return result == CURLE_OK ? errorNumber : curl_easy_strerror(result);
}

} // namespace

void MeasureNewPlayers()
{
    rlimit openFiles{};
    ::getrlimit(RLIMIT_NOFILE, &openFiles);
    const std::filesystem::path folder = Application::DataFolder() / "server-new-players";
    const std::string secret = ConfigurationController::Instance().APIServerSecret();
    for (const int players : kPlayersBeside) {
        std::filesystem::remove_all(folder);
        FillPlayers(folder, secret, players);
        const ServerProcess server{folder, openFiles.rlim_cur};
        std::vector<double> millis;
        for (int newcomer = 0; newcomer < kNewPlayers; ++newcomer) {
            const double before = server.CpuSeconds();
            if (const std::string answer = LogIn(server.Port(), fmt::format("bench newcomer {}", newcomer), secret);
                answer != "0")
                throw std::runtime_error{"lorimel-server refused a new player: " + answer};
            millis.push_back((server.CpuSeconds() - before) * 1000);
        }
        double total = 0;
        for (const double each : millis)
            total += each;
        Report(fmt::format("server_new_player_cpu_ms_beside_{}_players", players), total / kNewPlayers);
        Report(fmt::format("server_new_player_cpu_ms_p99_beside_{}_players", players), Percentile(millis, 99));
    }
}

} // namespace lorimel::bench
