/// Logins beside work that costs the server far more than it costs its senders: saves that unpack to megabytes from a
/// few kilobytes, half-sent bodies that hold the room kept for bodies, one player's large copy asked for again and
/// again with one token, and a stream of new players. Each runs on `lorimel-server` in a process of its own, on a
/// quiet machine and again beside busy loops on the cores that the server and its clients do not need.
#include "bench/Benchmark.h"
#include "bench/HostileClients.h"
#include "bench/ServerCalls.h"
#include "bench/ServerProcess.h"
#include "engine/host/Application.h"
#include "protocol/Sha1.h"
#include "protocol/account.pb.h"
#include "protocol/profile.pb.h"
#include "sdk/core/ConfigurationController.h"

#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace lorimel::bench {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kSaveUploaders = 64;
constexpr int kHalfSentBodies = 2048;
constexpr std::size_t kHalfSentBodyBytes = std::size_t{64} << 10;
constexpr int kCopyReaders = 2000;
constexpr int kNewPlayersASecond = 200;
constexpr auto kNewPlayersFor = 60s;
/// Enough senders that 200 new players a second keep their pace while each waits for its answer.
constexpr int kNewPlayerSenders = 16;
constexpr auto kHeadStart = 3s;
constexpr auto kLoginsFor = 12s;
constexpr auto kPauseBetweenLogins = 20ms;
/// A login that is not answered within this has failed, and counts as this long.
constexpr auto kLoginPatience = 20s;

/// A load that runs until it goes.
using Load = std::shared_ptr<void>;

/// Threads that each run `work` until the load goes, with their index and a flag that says when to stop.
Load Threads(int count, std::function<void(int index, const std::atomic<bool>& stop)> work)
{
    struct Running {
        std::atomic<bool> stop = false;
        std::vector<std::jthread> threads;
        ~Running()
        {
            stop = true;
            threads.clear();
        }
    };
    auto running = std::make_shared<Running>();
    for (int index = 0; index < count; ++index)
        running->threads.emplace_back([running = running.get(), work, index] { work(index, running->stop); });
    return running;
}

/// The x-errno of a whole reply and its body, or -1 when it has none.
std::pair<int, std::string> Outcome(const std::string& reply)
{
    const std::string field = fmt::format("\r\n{}: ", proto::header::kErrorNumber);
    const std::size_t body = reply.find("\r\n\r\n");
    const std::size_t number = reply.find(field);
    if (body == std::string::npos || number == std::string::npos || number > body)
        return {-1, {}};
    return {std::atoi(reply.c_str() + number + field.size()), reply.substr(body + 4)};
}

std::string TokenOf(int port, const std::string& device, const std::string& secret)
{
    proto::CLogin login;
    login.set_device_id(device);
    login.set_checksum(Sha1::HashEx(device + secret));
    const auto player = Call<proto::SLogin>(port, login, {}, secret);
    if (!player)
        throw std::runtime_error{"lorimel-server does not answer a login"};
    return player->token();
}

/// A save as the game writes it, of a player far into the game: its records, their rooms, tasks and levels, as many
/// levels as bring it just under `bytes`.
std::string LargeGameSave(std::size_t bytes)
{
    using nlohmann::json;
    json save = {
        {"StorageCommon", {{"revenueCount", 3}, {"revenueUSDCents", 1497}, {"installedAt", 1'700'000'000'000}}},
        {"StorageDeco", {{"aubrellCommonProtect", {{"level", 1}, {"coin", 4200}, {"life", 5}}}}},
    };
    json& main = save["StorageMain"];
    for (int day = 1; day <= 30; ++day) {
        json& tasks = main["homeData"]["dayTasks"][std::to_string(day)];
        for (int task = 1; task <= 12; ++task)
            tasks["tasks"][std::to_string(task)] = {{"id", day * 100 + task}, {"finished", task % 3 != 0}, {"star", 2}};
        tasks["doneTaskIds"] = json::array({day * 100 + 3, day * 100 + 6});
    }
    // Levels are added while the save, as it is written, stays within the bytes.
    std::size_t size = save.dump().size() + std::string_view{R"(,"levels":{})"}.size();
    json& levels = main["levels"];
    for (int level = 1;; ++level) {
        json record = {{"stars", level % 4},
                       {"bestScore", 10'000 + level * 7},
                       {"tries", level % 9 + 1},
                       {"boostersUsed", json::array({1, 3})},
                       {"won", true},
                       {"playedAt", 1'700'000'000'000 + level}};
        const std::string key = std::to_string(level);
        const std::size_t more = (level > 1 ? 1 : 0) + key.size() + 3 + record.dump().size();
        if (size + more > bytes)
            break;
        size += more;
        levels[key] = std::move(record);
    }
    std::string text = save.dump();
    if (text.size() > bytes)
        throw std::logic_error{"the bench's save is larger than it is to be"};
    return text;
}

/// Players that each upload `save`, compressed as the game compresses it, and another as soon as it is answered.
Load SaveUploads(int port, const std::string& secret, const std::string& save)
{
    return Threads(kSaveUploaders, [port, secret, save](int index, const std::atomic<bool>& stop) {
        const std::string token = TokenOf(port, fmt::format("bench uploader {}", index), secret);
        proto::CCreateProfile create;
        create.mutable_profile()->set_json("{}");
        create.mutable_profile()->set_version(1);
        Call<proto::SCreateProfile>(port, create, token, secret);
        proto::CUpdateProfile update;
        update.mutable_profile()->set_json(save);
        for (std::uint64_t stored = 1; !stop;) {
            update.set_old_version(stored);
            update.mutable_profile()->set_version(stored + 1);
            LoopbackConnection connection{port, kLongestCall};
            connection.Send(RequestFor(update, token, secret, true));
            const auto [number, body] = Outcome(connection.Receive());
            if (number == 0)
                ++stored;
            else if (number < 0)
                std::this_thread::sleep_for(kPauseBetweenLogins);
        }
    });
}

/// Players that each upload a save of 4 MiB of one letter, which unpacks to megabytes from a few kilobytes.
Load CompressedSaveUploads(int port, const std::string& secret)
{
    return SaveUploads(port, secret, std::string(kLargestSaveBytes, 'x'));
}

/// Players that each upload a real save of 4 MiB, which the server reads for what it holds.
Load CompressedGameSaveUploads(int port, const std::string& secret)
{
    return SaveUploads(port, secret, LargeGameSave(kLargestSaveBytes));
}

/// Connections that each announce a body of 64 KiB, send half of it and then nothing, and connect again when cut.
Load HalfSentBodies(int port, const std::string&)
{
    const std::string head =
        fmt::format("POST /bi HTTP/1.1\r\nHost: 127.0.0.1\r\n{}: POST\r\nContent-Length: {}\r\n\r\n",
                    proto::header::kMethod, kHalfSentBodyBytes);
    return std::make_shared<HostileClients>(port, Hostility::HeldHeaders, kHalfSentBodies,
                                            head + std::string(kHalfSentBodyBytes / 2, 'x'));
}

/// Requests for one player's save of nearly 4 MiB, all with one token, each read as fast as it comes.
Load RequestsForOneCopy(int port, const std::string& secret)
{
    return std::make_shared<HostileClients>(port, Hostility::LargeBodies, kCopyReaders,
                                            LargestSaveRequest(port, secret));
}

/// A new player every 5 ms, each by the first login of a device never seen before, for a minute.
Load NewPlayers(int port, const std::string& secret)
{
    const auto start = Clock::now();
    const auto next = std::make_shared<std::atomic<int>>(0);
    constexpr int kCount = kNewPlayersASecond * static_cast<int>(kNewPlayersFor.count());
    return Threads(kNewPlayerSenders, [=](int, const std::atomic<bool>& stop) {
        for (int player = (*next)++; player < kCount && !stop; player = (*next)++) {
            std::this_thread::sleep_until(start + player * 1s / kNewPlayersASecond);
            LoopbackConnection connection{port, kLongestCall};
            connection.Send(LoginRequest(1'000'000 + player, secret));
            connection.Receive();
        }
    });
}

/// Cores left to the server and the clients that measure it: its reading thread, its two handlers, and the client.
constexpr unsigned kCoresLeft = 4;

/// Busy loops in a process of their own, one for each core that the server and its clients do not need, until they
/// go.
class BusyCores {
public:
    BusyCores()
    {
        const unsigned cores = std::max(kCoresLeft + 1, std::thread::hardware_concurrency()) - kCoresLeft;
        process_ = ::fork();
        if (process_ != 0)
            return;
        std::vector<std::thread> loops;
        for (unsigned core = 1; core < cores; ++core)
            loops.emplace_back(Spin);
        Spin();
    }
    BusyCores(const BusyCores&) = delete;
    BusyCores& operator=(const BusyCores&) = delete;
    ~BusyCores()
    {
        if (process_ <= 0)
            return;
        ::kill(process_, SIGKILL);
        ::waitpid(process_, nullptr, 0);
    }

private:
    [[noreturn]] static void Spin()
    {
        for (volatile std::uint64_t turns = 0;; turns = turns + 1) {
        }
    }

    pid_t process_ = -1;
};

struct Case {
    const char* name;
    std::function<Load(int port, const std::string& secret)> start;
    std::chrono::seconds loginsFor = kLoginsFor;
};

/// One login after another beside the load, on a server of its own, with the server's memory meanwhile.
void MeasureLoginsBeside(const std::filesystem::path& folder, rlim_t openFiles, const Case& each, bool busy)
{
    std::filesystem::remove_all(folder);
    const ServerProcess server{folder, openFiles};
    const std::string secret = ConfigurationController::Instance().APIServerSecret();
    const std::string request = LoginRequest(0, secret);
    if (!LogIn(server.Port(), request))
        throw std::runtime_error{"lorimel-server does not answer a login"};
    const double idle = server.Megabytes();

    const std::string name = fmt::format("{}{}", each.name, busy ? "_with_cores_busy" : "");
    std::optional<BusyCores> cores;
    if (busy)
        cores.emplace();
    std::vector<double> millis;
    int failures = 0;
    const MemoryWatch memory{server};
    {
        const Load load = each.start(server.Port(), secret);
        const Clock::time_point logins = Clock::now() + kHeadStart;
        while (Clock::now() < logins && !memory.TooLarge())
            std::this_thread::sleep_for(kMemoryInterval);
        const Clock::time_point end = Clock::now() + each.loginsFor;
        while (Clock::now() < end && !memory.TooLarge()) {
            const std::optional<double> answered = LogIn(server.Port(), request, kLoginPatience);
            failures += answered ? 0 : 1;
            millis.push_back(answered.value_or(std::chrono::duration<double, std::milli>(kLoginPatience).count()));
            std::this_thread::sleep_for(kPauseBetweenLogins);
        }
    }
    Report(fmt::format("server_login_p99_ms_beside_{}", name), millis.empty() ? 0 : Percentile(millis, 99));
    Report(fmt::format("server_failed_logins_beside_{}", name), failures);
    Report(fmt::format("server_logins_beside_{}", name), static_cast<double>(millis.size()));
    Report(fmt::format("server_idle_mb_before_{}", name), idle);
    Report(fmt::format("server_mb_growth_beside_{}", name), memory.PeakMegabytes() - idle);
}

} // namespace

void MeasureLoginsBesideCostlyWork()
{
    const rlim_t openFiles = RaiseOpenFileLimit();
    const std::filesystem::path folder = Application::DataFolder() / "server-costly-work";
    const Case cases[] = {
        {"64_compressed_save_uploads", CompressedSaveUploads},
        {"64_compressed_game_save_uploads", CompressedGameSaveUploads},
        {"2048_half_sent_64_kib_bodies", HalfSentBodies},
        {"2000_requests_for_one_copy_with_one_token", RequestsForOneCopy},
        {"200_new_players_a_second", NewPlayers, std::chrono::duration_cast<std::chrono::seconds>(kNewPlayersFor)},
    };
    for (const bool busy : {false, true}) {
        for (const Case& each : cases)
            MeasureLoginsBeside(folder, openFiles, each, busy);
    }
}

} // namespace lorimel::bench
