/// The candidates of a weighted draw of pieces. Each stands for one element.
#pragma once

#include "match/board/generation/ColorWeights.h"

#include <memory>

namespace lorimel {

class IGeneratorGroup {
public:
    virtual ~IGeneratorGroup() = default;

    virtual std::unique_ptr<IGeneratorGroup> Clone() const = 0;
    virtual void Init() {}
    /// An element id, coloured or plain.
    virtual int GenerateSingle() { return elementId; }

    /// The element's name in its table.
    std::string GetName() const;

    int elementId = 0;
    int number = 0;
    /// Its weight against the other candidates.
    int ExtWeight = 0;
};

/// The element as it is.
class EleInnerWeightGroup final : public IGeneratorGroup {
public:
    std::unique_ptr<IGeneratorGroup> Clone() const override { return std::make_unique<EleInnerWeightGroup>(*this); }
};

/// The element in weighted colours.
class EleColorWeightGroup final : public IGeneratorGroup, public ColorWeights {
public:
    std::unique_ptr<IGeneratorGroup> Clone() const override { return std::make_unique<EleColorWeightGroup>(*this); }
    void Init() override { Prepare(0); }
    int GenerateSingle() override;
};

/// An element that comes either open or closed.
class EleLayerWeightGroup final : public IGeneratorGroup {
public:
    std::unique_ptr<IGeneratorGroup> Clone() const override { return std::make_unique<EleLayerWeightGroup>(*this); }

    /// 1 for open, 0 for closed, -1 when neither has a weight.
    int GetLayerWeight() const;

    int OpenWeight = 0;
    int CloseWeight = 0;
};

} // namespace lorimel
