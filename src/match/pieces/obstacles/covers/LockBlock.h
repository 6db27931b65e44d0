#pragma once

#include "engine/object/Asset.h"
#include "match/pieces/obstacles/covers/ChipCover.h"

namespace lorimel {

class Sprite;
class SpriteRenderer;

/// A padlock that holds a chip in its cell and lends the cell its own colour. Each blast, and each cleared group that
/// takes in the cell, counts its number down.
class LockBlock final : public ChipCover, public ILayered, public IColored, public INeedToBeSetup {
    LORIMEL_DESCRIBE(LockBlock, ChipCover, tens_, units_, digits_)

public:
    void OnSetupByContentInfo(const Handle<Slot>& cell, const SlotContent& info) override;
    int GetLayerCount() const override { return kMostLayers; }
    void OnChangeLayer(int layer) override;
    int DestroyLayerReward() const override { return 1; }
    Routine Destroying() override;

private:
    static constexpr int kMostLayers = 99;

    void ShowCounter();

    Handle<SpriteRenderer> tens_;
    Handle<SpriteRenderer> units_;
    /// The pictures of 0 to 9.
    std::vector<AssetRef<Sprite>> digits_;
};

} // namespace lorimel
