#pragma once

#include "engine/object/Asset.h"
#include "engine/object/Component.h"

namespace lorimel {

class Material;
class Sprite;

/// What a page indicator tells of taps on its dots.
class IPageScrollView {
public:
    virtual ~IPageScrollView() = default;
    virtual void ShowPage(int index) = 0;
};

/// A centred row of dots, one for each page.
class PageIndicator final : public Component {
    LORIMEL_DESCRIBE(PageIndicator, Component, defaultState, selectedState, interactive, space, material)

public:
    /// In place of the dots that it had. It needs both sprites.
    void Build(int count);
    void ShowPage(int pageIndex);

    AssetRef<Sprite> defaultState;
    AssetRef<Sprite> selectedState;
    AssetRef<Material> material;
    bool interactive = true;
    float space = 0;

    Handle<IPageScrollView> pageScrollView;

private:
    std::vector<Handle<SceneObject>> dots_;
    int page_ = 0;
};

} // namespace lorimel
