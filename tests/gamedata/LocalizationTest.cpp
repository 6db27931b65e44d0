/*
 * Checks how keys turn into text, how values fill placeholders, and how a label picks up its
 * translation. Text with the "&key." prefix is looked up and other text passes through, so a
 * missing row shows as the bare key. Tables have to be loaded before real texts appear.
 */
#include "gamedata/GameDataTest.h"

#include "engine/ui/graphics/Label.h"
#include "gamedata/text/Localize.h"
#include "gamedata/text/LocalizeLabel.h"

namespace lorimel {

namespace {

using Localization = GameDataTest;

TEST_F(Localization, KeysResolveFromThePackagedAndTheDownloadedTable)
{
    // Before a table is loaded the key falls back to its own name.
    EXPECT_EQ(Localize("&key.Game_Name"), "Game_Name");

    const std::pair<const char*, const char*> kCases[] = {
        {"&key.Game_Name", "Lorimel"},
        {"&key.NoSuchKey", "NoSuchKey"},
        {"Game_Name", "Game_Name"},
        {"&key", ""},
        {"", ""},
    };
    for (const bool packaged : {true, false}) {
        ASSERT_TRUE(LocalizationManager::LoadText("global_localization", packaged));
        LocalizationManager::Instance().InitConfig(packaged);
        for (const auto& [key, text] : kCases)
            EXPECT_EQ(Localize(key), text);
    }
    // An unsupported locale is refused through the return value.
    EXPECT_FALSE(LocalizationManager::Instance().SetCurrentLocale("fr"));
}

// Values are taken in order by %s in either case, or by index in braces. A third %s with two
// values turns into {2}, doubled braces stand for literal ones, and text without the prefix is
// left as written.
TEST_F(Localization, PlaceholdersTakeTheirValues)
{
    // A key without a row is its own text, which lets the cases stand here.
    const std::pair<const char*, const char*> kCases[] = {
        {"&key.%s of %S", "3 of {0}"}, // a value is never read as a placeholder
        {"&key.{1}, {0}", "{0}, 3"},       {"&key.%s %s %s", "3 {0} {2}"},
        {"&key.{{0}} {x} {", "{0} {x} {"}, {"Plain %s", "Plain %s"},
    };
    for (const auto& [key, text] : kCases)
        EXPECT_EQ(Localize(key, 3, "{0}"), text);
}

TEST_F(Localization, ALabelShowsItsKeyOrItsTermAndKeepsAPlainText)
{
    LocalizationManager::Instance().InitConfig(true);
    for (const auto& [written, shown] : {std::pair{"&key.Game_Name", "Lorimel"}, std::pair{"12", "12"}}) {
        const Handle<Label> label = SceneObject::Create("Title")->AddComponent<Label>();
        label->SetText(written);
        // Adding the component translates the text already on the label at once; no frame has to
        // run.
        const Handle<LocalizeLabel> localizer = label->Owner().AddComponent<LocalizeLabel>();
        EXPECT_EQ(label->Text(), shown);

        localizer->SetTerm("&key.UI_BUTTON_OK");
        EXPECT_EQ(label->Text(), "OK");
    }
}

} // namespace

} // namespace lorimel
