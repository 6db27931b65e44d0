#pragma once

#include "match/board/ItemColor.h"
#include "match/board/content/ILiveContent.h"

namespace lorimel {

class ContentAnimator;

/// An effect with logic of its own. It starts once, by itself in its first frame unless its maker is quicker, and is
/// killed when it reports that it is complete.
class IEffect : public ILiveContent {
    LORIMEL_DESCRIBE(IEffect, ILiveContent, killAfterLifetime)

public:
    void Initialize() override;

    void Play();
    void Repaint(ItemColor color);

    virtual bool IsComplete() const = 0;

    bool killAfterLifetime = true;

protected:
    void OnStart() override { Play(); }
    virtual void Launch() = 0;

    /// May be missing.
    Handle<ContentAnimator> animator_;

private:
    Routine KillTimer();

    bool isStarted_ = false;
};

} // namespace lorimel
