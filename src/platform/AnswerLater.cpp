#include "platform/AnswerLater.h"

#include "engine/core/Fault.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Immortal.h"
#include "engine/core/RunSingletons.h"

namespace lorimel {

namespace {

struct WaitingAnswers {
    WaitingAnswers()
    {
        FrameLoop::On(FramePhase::Input, [this] {
            for (const auto& answer : std::exchange(answers, {}))
                Guard(answer);
        });
    }

    std::vector<std::function<void()>> answers;
};

/// The frame loop keeps its systems for the whole process.
WaitingAnswers& Waiting()
{
    return Immortal<WaitingAnswers>();
}

/// What was due to a game that has ended never reaches the next one.
void DropAnswers()
{
    Waiting().answers.clear();
}

} // namespace

void AnswerLater(std::function<void()> answer)
{
    std::vector<std::function<void()>>& answers = Waiting().answers;
    if (answers.empty())
        RunSingletons::Enlist(DropAnswers);
    answers.push_back(std::move(answer));
}

} // namespace lorimel
