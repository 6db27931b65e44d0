#include "platform/AnswerLater.h"

#include "engine/core/Fault.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Immortal.h"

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

} // namespace

void AnswerLater(std::function<void()> answer)
{
    Immortal<WaitingAnswers>().answers.push_back(std::move(answer));
}

} // namespace lorimel
