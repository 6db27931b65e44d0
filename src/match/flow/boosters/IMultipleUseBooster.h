#pragma once

#include "match/flow/boosters/IBooster.h"

#include <vector>

namespace lorimel {

class Slot;

/// A booster that lights up the cells that it may hit and waits for a tap on one. Until then it can be called off.
class IMultipleUseBooster : public IBooster {
public:
    void Initialize() override;
    void Cancel() { canceled_ = true; }
    bool IsCanceled() const { return canceled_; }

protected:
    virtual bool IsTarget(const Slot& slot) const = 0;
    virtual void OnClick(const Handle<Slot>& slot) { slot_ = slot; }

    /// Ends when `slot_` is one of `targets_`, or the booster has been called off.
    Routine PickTarget();
    bool IsLit(const Handle<Slot>& slot) const;

    /// Moves on the guide that introduces a booster at that level, if it waits for the booster to be used.
    static void AdvanceGuide(int level);

    Handle<Slot> slot_;
    std::vector<Handle<Slot>> targets_;

private:
    bool canceled_ = false;
};

} // namespace lorimel
