/*
 * Works a toggle group, a slider and an input field through pointer and keys, as a player would,
 * and then checks their values, their callbacks and the objects they show or hide. Each test
 * builds its widget with Show, and the helpers here run frames after each input so that the widget
 * has acted before the next check. Typed text names no receiver: it goes to the field that a tap
 * has chosen.
 */
#include "engine/ui/CanvasTest.h"

#include "engine/ui/graphics/Label.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"

namespace lorimel {
namespace {

class ControlsTest : public CanvasTest {
protected:
    static void Type(std::string text)
    {
        Input::TypeText(std::move(text));
        RunFrames();
    }

    static void Hit(Key key)
    {
        Input::PressKey(key);
        Input::ReleaseKey(key);
        RunFrames(2);
    }
};

TEST_F(ControlsTest, ExactlyOneTabOfAGroupIsOn)
{
    const auto tabs = Show(R"({"ToggleGroup": {}, "RowLayout": {}, "children": [
        {"name": "A", "RectTransform": {"size": 100}, "Toggle": {"isOn": true, "group": "..", "on": "Mark"},
         "children": [{"name": "Mark"}]},
        {"name": "B", "RectTransform": {"size": 100}, "Toggle": {"group": ".."}}]})");
    std::string heard;
    // The name is captured by copy, as the loop's own string is gone by the time a tap calls back.
    for (const std::string name : {"A", "B"})
        tabs->Require<Toggle>(name)->onValueChanged.Add([&, name](bool on) { heard += (on ? "+" : "-") + name; });
    // Two tabs of 100 in a centred row meet at 0, so 50 is the middle of B. The second tap finds B
    // on already and must change nothing.
    Tap({50, 0});
    Tap({50, 0});
    EXPECT_EQ(heard, "-A+B");
    EXPECT_FALSE(tabs->Require("A/Mark")->ActiveSelf());
    EXPECT_EQ(tabs->GetComponent<ToggleGroup>()->ActiveToggle(), tabs->Require<Toggle>("B"));
}

TEST_F(ControlsTest, ASliderFollowsThePointerInStepsAndStopsAtItsEnds)
{
    const auto bar = Show(R"({"RectTransform": {"size": [200, 20]},
        "Slider": {"fill": "Fill", "handle": "Knob", "max": 10, "wholeNumbers": true},
        "children": [{"name": "Fill", "Image": {}}, {"name": "Knob", "Image": {"sprite": "disc"}}]})");
    const auto slider = bar->GetComponent<Slider>();
    // The bar runs from -100 to 100, so 43 is 143 / 200 of 10, or 7.15, which rounds to 7. The
    // fill is then 140 wide and the knob's middle is at 40.
    Press({43, 0});
    EXPECT_EQ(slider->Value(), 7);
    EXPECT_EQ(BoxOf(bar->Require("Fill")), (Box{-100, -10, 140, 20}));
    EXPECT_EQ(BoxOf(bar->Require("Knob")), (Box{8, -32, 64, 64}));
    MoveTo({500, 200});
    Release();
    EXPECT_EQ(slider->Value(), 10);

    slider->SetValue(NAN);
    EXPECT_EQ(slider->Value(), 0);
    slider->SetInteractable(false);
    Tap({});
    EXPECT_EQ(slider->Value(), 0);
}

TEST_F(ControlsTest, AnInputFieldEditsWholeCharactersAtItsCaret)
{
    const auto box =
        Show(R"({"RectTransform": {"size": [400, 200]}, "InputField": {"multiLine": true, "characterLimit": 8},
        "children": [{"name": "Text", "Label": {"align": "top-left"}}, {"name": "Placeholder", "Label": {}}]})");
    const auto field = box->GetComponent<InputField>();
    Type("unheard");
    Tap({});
    Type("aé猫");
    Hit(Key::Left);
    // The caret stands between é and 猫, so this takes out é whole, though it is two bytes in
    // UTF-8.
    Hit(Key::Backspace);
    Hit(Key::Enter);
    EXPECT_EQ(field->Text(), "a\n猫");
    EXPECT_FALSE(box->Require("Placeholder")->ActiveSelf());

    Hit(Key::Up);
    Type("1");
    Tap({150, 45});
    // The text has 4 characters, the line break included, so only 4 of these 8 digits fit the
    // limit.
    Type("23456789");
    EXPECT_EQ(box->Require<Label>("Text")->Text(), "1a\n猫2345");

    int ended = 0;
    field->onEndEdit.Add([&](const std::string&) { ++ended; });
    // The box ends at 200, so this tap leaves the field, and the key after it must do nothing.
    Tap({300, 0});
    Hit(Key::Backspace);
    EXPECT_EQ(field->Text(), "1a\n猫2345");
    EXPECT_EQ(ended, 1);
    field->SetText("");
    EXPECT_TRUE(box->Require("Placeholder")->ActiveSelf());
}

} // namespace
} // namespace lorimel
