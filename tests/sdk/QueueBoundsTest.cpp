#include "analytics/BIManager.h"
#include "engine/http/Reachability.h"
#include "platform/measurement/AppServices.h"
#include "platform/measurement/MeasurementLog.h"
#include "protocol/Wire.h"
#include "protocol/bi.pb.h"
#include "support/OnlineTest.h"

#include <fstream>
#include <optional>

namespace lorimel {
namespace {

constexpr int kFullQueue = static_cast<int>(BIManager::kMaxQueueSize);

/// What a queue or file held once it had been driven past its bound: how much, and its first and last entries.
struct Held {
    std::size_t amount = 0;
    std::string first;
    std::string last;
};

/// Every queue and file that grows with play, driven well past its bound through the game's own calls, all offline.
class QueueBounds : public OnlineTest {
protected:
    QueueBounds() { restore.Set(Reachability::IsReachable, Reachability::Assume, false); }

    static void SendEvents(int first, int count)
    {
        for (int number = first; number < first + count; ++number) {
            proto::BiEventCommon::DebugEvent event;
            event.add_tags(std::to_string(number));
            BIManager::Instance().SendCommonEvent(event);
        }
    }

    /// The queued events of `kind` ("debug" or "error"), by their number or message.
    static Held AnalyticsQueue(const std::string& kind)
    {
        std::vector<std::string> names;
        for (const auto& event : BIManager::Instance().EventQueue()) {
            const auto payload = proto::Parse<proto::BiEventCommon>(event->payload()).value();
            if (kind == "debug" && payload.has_debug_event())
                names.push_back(payload.debug_event().tags(0));
            if (kind == "error" && payload.has_error_event())
                names.push_back(payload.error_event().errmsg());
        }
        return names.empty() ? Held{} : Held{names.size(), names.front(), names.back()};
    }

public:
    Held AnalyticsOverALongOfflineRun()
    {
        BIManager::Instance();
        RunFrames();
        SendEvents(0, kFullQueue + 1000);
        return AnalyticsQueue("debug");
    }

    /// A start queues events before the backup of the last run is read, and its queue is the next start's backup.
    Held AnalyticsOverManyOfflineStarts()
    {
        BIManager::Instance();
        RunFrames();
        SendEvents(0, kFullQueue);
        RunSeconds(3);
        for (int start = 0; start < 5; ++start) {
            StartDevice("analytics backup");
            SendEvents(kFullQueue + 10 * start, 10);
            RunSeconds(3);
        }
        return AnalyticsQueue("debug");
    }

    Held ErrorsInOneWindow()
    {
        RunFrames();
        for (int number = 0; number < 100; ++number)
            BIManager::Instance().SendException(std::runtime_error{std::to_string(number)});
        return AnalyticsQueue("error");
    }

    Held MeasurementsOverALongRun()
    {
        for (int number = 0; number < 40'000; ++number)
            AppServices::LogEvent("level_end", "level", std::to_string(number));
        AppServices::LogException(std::string(std::size_t{1} << 20, 'x'));

        std::ifstream file{MeasurementLog::File()};
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return {std::filesystem::file_size(MeasurementLog::File()), lines.front(), lines.back()};
    }
};

const std::string kCutException = "crash reports: " + std::string(MeasurementLog::kMaxLineBytes - 16, 'x');

struct Case {
    const char* what;
    Held (QueueBounds::*drive)();
    std::size_t bound;
    /// The entry that comes first when the queue holds exactly its bound; nullopt for one that began anew.
    std::optional<std::string> first;
    std::string last;
};

const Case kCases[] = {
    // the oldest events go, one for each new one
    {"analytics queue", &QueueBounds::AnalyticsOverALongOfflineRun, BIManager::kMaxQueueSize, "1000", "5095"},
    // the oldest go, whether they were backed up or queued before the backup was read
    {"analytics backup", &QueueBounds::AnalyticsOverManyOfflineStarts, BIManager::kMaxQueueSize, "4136", "4095"},
    // the newcomers are refused until the next ten seconds
    {"error events", &QueueBounds::ErrorsInOneWindow, 10, "0", "9"},
    // bytes: the log begins anew, and a line of any length is cut
    {"measurement.log", &QueueBounds::MeasurementsOverALongRun, MeasurementLog::kMaxBytes, std::nullopt, kCutException},
};

TEST_F(QueueBounds, EachStopsAtItsBoundWhateverComes)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        StartDevice(c.what);
        const Held held = (this->*c.drive)();
        if (c.first) {
            EXPECT_EQ(held.amount, c.bound);
            EXPECT_EQ(held.first, *c.first);
        } else {
            EXPECT_LE(held.amount, c.bound);
        }
        // The length first: a line that was never cut would fill the screen.
        EXPECT_EQ(held.last.size(), c.last.size());
        EXPECT_EQ(held.last.substr(0, 80), c.last.substr(0, 80));
    }
}

} // namespace
} // namespace lorimel
