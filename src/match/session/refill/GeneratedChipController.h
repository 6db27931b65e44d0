/// Masks that say, cell by cell, whether a piece may be generated there.
#pragma once

#include "engine/core/Random.h"
#include "engine/object/Handle.h"
#include "match/board/grid/int2.h"
#include "match/board/kit/KitUtils.h"
#include "match/pieces/PieceRoles.h"

#include <algorithm>
#include <unordered_map>

namespace lorimel {

/// A piece that is generated only while it agrees.
class IGeneratedWithCondition : public IGenerated {
public:
    virtual bool GenerationCondition() const = 0;
};

class GeneratedChipController {
public:
    virtual ~GeneratedChipController() = default;

    virtual bool CanItBeGenerated(int2 position) const = 0;
};

/// Allows a piece in the marked cells, while the piece itself agrees.
class GeneratedWithCondition final : public GeneratedChipController {
public:
    /// The generator's parameter for a piece of that name.
    static constexpr char keyFormat[] = "condition_{0}";

    explicit GeneratedWithCondition(Handle<IGeneratedWithCondition> chip) : chip_(std::move(chip)) {}

    void SetConditionMask(int2 position, bool enable) { mask_[position] = enable; }
    bool GetMask(int2 position) const { return GetValue(mask_, position); }
    bool CanItBeGenerated(int2 position) const override { return GetMask(position) && chip_->GenerationCondition(); }

private:
    Handle<IGeneratedWithCondition> chip_;
    std::unordered_map<int2, bool> mask_;
};

/// Allows a piece by each cell's own chance.
class GeneratedWithProbability final : public GeneratedChipController {
public:
    static constexpr char keyFormat[] = "probability_{0}";

    void SetProbabilityMask(int2 position, float chance) { mask_[position] = std::clamp(chance, 0.0f, 1.0f); }
    float GetMask(int2 position) const { return GetValue(mask_, position); }
    bool CanItBeGenerated(int2 position) const override { return Random::Value() < GetMask(position); }

private:
    std::unordered_map<int2, float> mask_;
};

} // namespace lorimel
