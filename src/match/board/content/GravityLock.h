#pragma once

#include "engine/object/Handle.h"

namespace lorimel {

class ILiveContent;

/// Keeps `holder` among `ISlotContent::gravityLockers` while it lives, so that the level does not take the board for
/// settled. It stops no chip from falling: that takes a SlotClaim.
class [[nodiscard]] GravityLock {
public:
    explicit GravityLock(Handle<ILiveContent> holder);
    GravityLock(GravityLock&&) noexcept = default;
    ~GravityLock() { Release(); }

    void Release();

private:
    Handle<ILiveContent> holder_;
};

} // namespace lorimel
