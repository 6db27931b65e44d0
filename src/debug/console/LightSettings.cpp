/*
 * Tunes one light through four sliders. OnStart records the light's values for Reset, copies them
 * into colorValue_ and opens the window; each later Draw edits that array and writes it back to
 * the light. The array therefore drives the light, and whatever else changes the light's colour or
 * intensity is overwritten by the next Draw.
 */
#include "debug/console/LightSettings.h"

#include "debug/gui/DevGui.h"
#include "engine/object/Scene.h"
#include "framework/shell/GameBase.h"
#include "sdk/core/DebugUtil.h"

#include <imgui.h>

namespace lorimel {
namespace {

constexpr Vec2 kBackSize{100, 50};
constexpr Vec2 kSliderSize{250, 50};

struct Channel {
    const char* name;
    float most;
    /// The number beside the slider is the value times this.
    float shownScale;
};

constexpr Channel kChannels[] = {{"Red", 1, 255}, {"Green", 1, 255}, {"Blue", 1, 255}, {"Intensity", 10, 1}};

void DrawSlider(const Channel& channel, float& value)
{
    // With a 22-unit font this is (50 - 22) / 2 = 14, which makes the slider and the number field
    // 50 units tall.
    const float padding = (kSliderSize.y - ImGui::GetFontSize()) / 2;
    ImGui::PushID(channel.name);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {ImGui::GetStyle().FramePadding.x, padding});

    ImGui::SetNextItemWidth(kSliderSize.x);
    ImGui::SliderFloat("##slider", &value, 0, channel.most, channel.name,
                       ImGuiSliderFlags_NoInput | ImGuiSliderFlags_NoRoundToFormat);
    // A red of 0.5 shows as 127.5, while an intensity of 0.63 stays 0.63.
    std::string shown = fmt::format("{:.4g}", value * channel.shownScale);
    DevGui::Name(channel.name, shown);

    ImGui::SameLine();
    ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x);
    ImGui::InputText("##shown", shown.data(), shown.size() + 1, ImGuiInputTextFlags_ReadOnly);

    ImGui::PopStyleVar();
    ImGui::PopID();
}

} // namespace

void LightSettings::OpenOnTheSun()
{
    for (Light* light : Light::Running()) {
        if (light->type == LightType::Directional) {
            light->Owner().GetOrAddComponent<LightSettings>()->light1 = light;
            return;
        }
    }
}

void LightSettings::OnStart()
{
    oldColor_ = light1->color;
    oldIntensity_ = light1->intensity;
    ReadLight();
    started_ = true;
    window_.Dismissed().Add(this, [this] { Destroy(this); });
    window_.Open();
}

void LightSettings::OnEnable()
{
    // An enable that comes before OnStart must not open the window: colorValue_ is still all
    // zeros, and UpdateLight would black out the light.
    if (started_)
        window_.Open();
}

void LightSettings::Draw()
{
    if (DevGui::Button("back", kBackSize))
        GameBase::Instance().SwitchScene(GameBase::Scenes::Home);

    for (std::size_t index = 0; index < colorValue_.size(); ++index)
        DrawSlider(kChannels[index], colorValue_[index]);

    if (DevGui::Button("Reset")) {
        DebugUtil::Log("click reset button");
        light1->color = oldColor_;
        light1->intensity = oldIntensity_;
        // Without this, UpdateLight below would write the slider values straight back over the
        // restored ones.
        ReadLight();
    }
    UpdateLight();
}

void LightSettings::ReadLight()
{
    colorValue_ = {light1->color.r, light1->color.g, light1->color.b, light1->intensity};
}

void LightSettings::UpdateLight()
{
    const auto [red, green, blue, intensity] = colorValue_;
    light1->color = {red, green, blue, 1};
    light1->intensity = intensity;
}

} // namespace lorimel
