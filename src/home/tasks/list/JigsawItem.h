#pragma once

#include "home/tasks/ItemTemplates.h"
#include "ui/window/UIView.h"

namespace lorimel {

/// A card of the collections tab, with a block for each of its pieces. The game has no collections yet.
class JigsawItem final : public UIView {
public:
    void SetData(int index)
    {
        SetText("BgImage/TargetGroup/DescriptionText", fmt::format("item {}", index));
        for (int block = 0; block < kBlocks; ++block)
            CreateCommonItem("GameTaskListCollectObjectChildItem", Child("BgImage/TargetGroup/CollectObjectGroup"));
    }

private:
    static constexpr int kBlocks = 3;
};

} // namespace lorimel
