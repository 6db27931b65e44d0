/*
 * Styles the current Dear ImGui context, which must exist before either function runs. The style
 * does not depend on the screen's scale, while the font is rasterised anew for each scale; text
 * keeps its size in units because the global font scale undoes the enlargement.
 */
#include "debug/gui/DevGuiLook.h"

#include "engine/text/FontFiles.h"

#include <imgui.h>

namespace lorimel {
namespace {

constexpr float kFontSize = 22;
/// The fallback's letters fill their line, so it is set smaller to match.
constexpr float kFallbackSize = 20;
constexpr float kRounding = 4;
constexpr int kAtlasWidth = 4096;

// Alpha 0xF7 is 247 of 255, so the game shows faintly through window backgrounds.
constexpr ImU32 kNight = IM_COL32(0x14, 0x21, 0x37, 0xF7);
constexpr ImU32 kNavy = IM_COL32(0x23, 0x39, 0x5B, 0xFF);
constexpr ImU32 kLightNavy = IM_COL32(0x33, 0x52, 0x80, 0xFF);
constexpr ImU32 kDeepTeal = IM_COL32(0x17, 0x76, 0x7C, 0xFF);
constexpr ImU32 kTeal = IM_COL32(0x1F, 0xA5, 0xA8, 0xFF);
constexpr ImU32 kCream = IM_COL32(0xFF, 0xF4, 0xDE, 0xFF);
constexpr ImU32 kSlate = IM_COL32(0x93, 0xA6, 0xC2, 0xFF);
constexpr ImU32 kGold = IM_COL32(0xFF, 0xC5, 0x31, 0xFF);

void Paint(ImU32 color, std::initializer_list<ImGuiCol> parts)
{
    for (const ImGuiCol part : parts)
        ImGui::GetStyle().Colors[part] = ImGui::ColorConvertU32ToFloat4(color);
}

} // namespace

void ApplyDevGuiStyle()
{
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 2 * kRounding;
    style.FrameRounding = style.GrabRounding = style.ChildRounding = style.PopupRounding = kRounding;
    style.FramePadding.y = 1;

    Paint(kNight, {ImGuiCol_WindowBg, ImGuiCol_PopupBg});
    Paint(kNavy, {ImGuiCol_FrameBg, ImGuiCol_TitleBg, ImGuiCol_Tab, ImGuiCol_Header});
    Paint(kLightNavy, {ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive, ImGuiCol_HeaderHovered, ImGuiCol_HeaderActive,
                       ImGuiCol_ScrollbarGrab, ImGuiCol_Border, ImGuiCol_Separator});
    Paint(kDeepTeal, {ImGuiCol_TitleBgActive, ImGuiCol_Button, ImGuiCol_TabActive});
    Paint(kTeal, {ImGuiCol_ButtonHovered, ImGuiCol_ButtonActive, ImGuiCol_TabHovered, ImGuiCol_SliderGrab});
    Paint(kGold, {ImGuiCol_CheckMark, ImGuiCol_SliderGrabActive});
    Paint(kCream, {ImGuiCol_Text});
    Paint(kSlate, {ImGuiCol_TextDisabled});
}

void LoadDevGuiFont(float scale)
{
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    // Drops the fonts of the previous scale, which would otherwise stay in the atlas beside the
    // new ones.
    atlas.Clear();
    atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    atlas.TexDesiredWidth = kAtlasWidth;

    ImFontConfig config;
    atlas.AddFontFromFileTTF(FontFileOfWeight("Medium").c_str(), kFontSize * scale, &config);
    // Set only after the first font, since merging adds glyphs to the font before it. The fallback
    // fills in just the characters that the first font lacks.
    config.MergeMode = true;
    config.OversampleH = 1;
    atlas.AddFontFromFileTTF(kFallbackFontFile, kFallbackSize * scale, &config, atlas.GetGlyphRangesChineseFull());
    atlas.Build();
    // At scale 1.5 the font is rasterised at 33 pixels and laid out as 33 / 1.5 = 22 units.
    ImGui::GetIO().FontGlobalScale = 1 / scale;
}

} // namespace lorimel
