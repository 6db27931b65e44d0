#include "ui/dialogs/MessageFit.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/LabelBase.h"

#include <algorithm>

namespace lorimel {
namespace {

/// How much wider the board gets at each try; the text is laid out once for each.
constexpr float kWidthStep = 60;

/// Whether it takes its size from its parent's, as a veil over the window or a message stretched over the board does.
bool Stretches(const RectTransform& rect)
{
    return rect.AnchorMin() != rect.AnchorMax();
}

} // namespace

MessageFit::MessageFit(SceneObject& window, SceneObject& board, LabelBase& message)
    : window_{window.GetComponent<RectTransform>()},
      board_{board.GetComponent<RectTransform>()},
      message_{message.Owner().GetComponent<LabelBase>()},
      boardSize_{board_->Size()},
      messageSize_{message_->GetRectTransform().Size()},
      messageStretches_{Stretches(message_->GetRectTransform())}
{
    for (SceneObject* child : window.ChildView()) {
        const Handle<RectTransform> rect = child->GetComponent<RectTransform>();
        // The board and the message grow; a veil stretched over the window stays as it is.
        if (rect && child != &board && child != &message.Owner() && !Stretches(*rect))
            beside_.push_back({rect, rect->AnchoredPosition()});
    }
}

void MessageFit::Fit()
{
    Grow({0, 0});
    LabelBase& message = *message_;
    const float fullSize = message.FontSize();
    message.SetFontSize(message.MinFontSize());
    const float room = message.GetRectTransform().Height();
    Vec2 largest = window_->Size() - 2 * kScreenMargin - boardSize_;
    largest.x = std::min(largest.x, kWidest - boardSize_.x);
    Vec2 growth{0, 0};
    while (message.PreferredHeight() > room && growth.x < largest.x) {
        growth.x = std::min(growth.x + kWidthStep, largest.x);
        Grow(growth);
    }
    growth.y = std::clamp(message.PreferredHeight() - room, 0.0f, std::max(largest.y, 0.0f));
    Grow(growth);
    // At its full size again, it shrinks only as far as it must in the room that it has now.
    message.SetFontSize(fullSize);
}

void MessageFit::Grow(Vec2 by)
{
    board_->SetSize(boardSize_ + by);
    if (!messageStretches_)
        message_->GetRectTransform().SetSize(messageSize_ + by);
    for (const Placed& placed : beside_) {
        const Vec2 away{placed.at.x == 0 ? 0 : std::copysign(by.x / 2, placed.at.x),
                        placed.at.y == 0 ? 0 : std::copysign(by.y / 2, placed.at.y)};
        placed.rect->SetAnchoredPosition(placed.at + away);
    }
}

} // namespace lorimel
