/*
 * Makes the UI classes known to the class registry and hooks events and layout into the frame
 * loop.
 */
#include "engine/ui/RegisterCanvas.h"

#include "engine/core/FrameLoop.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Mask.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/RichLabel.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayout.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"

namespace lorimel {

void RegisterCanvas()
{
    // Lists the components that objects carry; their common base, UiComponent, is not among them.
    RegisterClasses<RectTransform, Canvas, CanvasScaler, CanvasGroup, Mask, RectMask>();
    RegisterClasses<HitArea, Image, RawImage, Label, RichLabel>();
    RegisterClasses<RowLayout, ColumnLayout, GridLayout, LayoutElement, ContentSizeFitter>();
    RegisterClasses<Button, Toggle, ToggleGroup, Slider, InputField, ScrollView>();
    // Pointer handlers run in the input phase and may move or resize rectangles. Such changes mark
    // layouts dirty, and the hook in the layout phase deals with them.
    FrameLoop::On(FramePhase::Input, EventSystem::Update);
    FrameLoop::On(FramePhase::Layout, Layout::Update);
    // Once more, for what end-of-frame routines and destruction changed.
    FrameLoop::On(FramePhase::Finished, Layout::RebuildDirty);
}

} // namespace lorimel
