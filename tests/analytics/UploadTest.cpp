/*
 * Sends numbered debug events through BIManager and compares them with the batches that the test
 * server holds afterwards. The numbers show order and loss, the batch sizes show how the queue was
 * split. Reachability and the server are switched on and off separately, so that sending is either
 * not possible or tried and failed.
 */
#include "analytics/BIManager.h"
#include "engine/http/Reachability.h"
#include "protocol/Wire.h"
#include "protocol/bi.pb.h"
#include "support/OnlineTest.h"

#include <gmock/gmock.h>

namespace lorimel {
namespace {

class UploadTest : public OnlineTest {
protected:
    static void Send(int first, int count)
    {
        for (int number = first; number < first + count; ++number) {
            proto::BiEventCommon::DebugEvent event;
            event.add_tags(std::to_string(number));
            BIManager::Instance().SendCommonEvent(event);
        }
    }

    /// The numbers of the events above that the server holds, and the size of each batch that it got.
    std::pair<std::vector<int>, std::vector<int>> Received() const
    {
        std::vector<int> numbers;
        std::vector<int> batchSizes;
        for (const std::string& bytes : Server().AnalyticsBatches()) {
            const auto batch = proto::Parse<proto::CSendEvents>(bytes).value();
            batchSizes.push_back(batch.bi_events_size());
            for (const proto::BiEvent& event : batch.bi_events()) {
                const auto payload = proto::Parse<proto::BiEventCommon>(event.payload()).value();
                // Other common events share the batches; they count towards a batch's size but
                // have no number.
                if (payload.has_debug_event())
                    numbers.push_back(std::stoi(payload.debug_event().tags(0)));
            }
        }
        return {numbers, batchSizes};
    }
};

TEST_F(UploadTest, EventsQueuedOfflineSurviveARestartAndArriveInBatches)
{
    restore.Set(Reachability::IsReachable, Reachability::Assume, false);
    Send(0, 200);
    RunSeconds(10);
    EXPECT_THAT(Received().second, testing::IsEmpty());

    StartDevice();
    Reachability::Assume(true);
    // Called for its effect alone: nothing else in this test asks for the manager after the
    // restart.
    BIManager::Instance();
    RunSeconds(18);

    std::vector<int> expected(200);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(Received().first, expected);
    // The first start also reported the end of a sitting.
    EXPECT_THAT(Received().second, testing::ElementsAre(128, 73));
}

TEST_F(UploadTest, AFailedBatchGoesToTheBackOfTheQueue)
{
    Send(0, 130);
    // Stopped before the network is assumed reachable, so that the first batch, 0 to 127, fails
    // and lands behind 128 and 129. A second failure would move 128, 129 and 0 to 125 as well, and
    // 126 would lead.
    StopServer();
    Reachability::Assume(true);
    RunSeconds(10);
    StartServer();
    RunSeconds(18);

    const std::vector<int> numbers = Received().first;
    // Must hold before the first three are taken, since a span may not be asked for more than it
    // has.
    ASSERT_EQ(numbers.size(), 130u);
    EXPECT_THAT(std::span{numbers}.first(3), testing::ElementsAre(128, 129, 0));
}

} // namespace
} // namespace lorimel
