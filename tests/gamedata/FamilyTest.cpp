/*
 * Checks how the game's shared services behave together on a booted game: music after an advert,
 * cues, reported positions, account binding and the panel that starts a level. The tests reach the
 * services through their singletons and let time pass with RunUntil or RunSeconds wherever an
 * effect needs frames to show. Since singletons outlive a single check, a replaced part or switch
 * goes through `restore`. The level panel tests also need development mode before the boot,
 * because their table has to be in place before the first read.
 */
#include "debug/menu/DebugModel.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Files.h"
#include "engine/host/Application.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/family/MatchCue.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/online/FaceBookSubSystem.h"
#include "sdk/core/TableLoader.h"
#include "sdk/core/audio/AudioManager.h"
#include "sdk/core/events/EventManager.h"
#include "sdk/core/events/SDKEvents.h"
#include "sdk/online/bundles/FilePathTools.h"
#include "support/GameTest.h"
#include "support/Restorer.h"
#include "ui/window/UIManager.h"

namespace lorimel {

namespace {

using Family = GameTest;

TEST_F(Family, TheHomeMusicStartsAgainAfterAnAdvert)
{
    const AssetRef<AudioClip> music = AubrellCommon::Instance().m_Music->LoadAudio(Sound::HomeMusic, false);
    ASSERT_TRUE(music);
    AubrellCommon::Instance().m_Music->StopAllMusic();
    // Waits until the old playback is really gone; otherwise the last check could pass on music
    // that had never stopped.
    ASSERT_TRUE(RunUntil([&] { return !AudioManager::GetAudio(music); }));

    EventManager::Instance().Raise<AdsCloseEvent>();
    // No frame runs in between, so the music has to be back by the time Raise returns.
    EXPECT_TRUE(AudioManager::GetAudio(music));
}

TEST_F(Family, ACueWithoutARowIsSilent)
{
    // No row has this id. The cue can still be used: playing it must do no harm, and its effect
    // name is empty.
    const MatchCue kUnknown = MatchCue::FromRow(-1);
    kUnknown.PlaySound();
    EXPECT_FALSE(kUnknown.Exists());
    EXPECT_EQ(kUnknown.EffectName(), "");
}

TEST_F(Family, AMatchPositionIsReportedWithTheLevel)
{
    struct Listener final : AubrellBIBase {
        void BIListening(const AubrellPosData& pos) override { heard.push_back(pos.ParamText(0)); }
        std::vector<std::string> heard;
    };
    AubrellCommon& family = AubrellCommon::Instance();
    // The family keeps the listener, so the cast below is valid only while this replacement
    // stands.
    restore.Replace(family.m_BI, std::make_unique<Listener>());
    MUserInfoManager::Instance().SetLevel(4);

    family.InvokeMatchBI(AubrellPos::MatchLevel4_DiscoUsed);
    family.InvokeDecoCommonPosEvent(AubrellPos::OpenShop);
    // The match position carries the level set above as its first parameter. The shop position has
    // none, which reads as an empty text.
    EXPECT_EQ(static_cast<Listener&>(*family.m_BI).heard, (std::vector<std::string>{"4", ""}));
}

TEST_F(Family, BindingWithoutANetworkFailsOnceAndStartsNothing)
{
    FaceBookSubSystem& facebook = FaceBookSubSystem::Instance();
    std::vector<bool> answers;
    // The subscription is held in a variable so that it lasts until the answer has come.
    const Subscription listening = facebook.OnLogin().Subscribe([&](bool bound) { answers.push_back(bound); });

    facebook.Login(FaceBookSubSystem::PositionSetting);
    RunSeconds(1);
    // A list and not a flag, so a second answer within that second would fail as well.
    EXPECT_EQ(answers, std::vector{false});
    EXPECT_FALSE(facebook.BindingMark());
}

/// A development build, whose tables can be replaced before they are first read.
class StartRequest : public GameTest {
protected:
    void BeforeBoot() override { restore.Set(Application::IsDevelopment, Application::SetDevelopment, true); }

    Restorer restore;

    /// A level table with a normal level 1 and a hard level 2, and nothing for level 3.
    static void UseLevelTable()
    {
        const std::string bundle = FilePathTools::GetBundleLoadPath("configs.ab");
        if (!std::filesystem::exists(bundle))
            FilePathTools::CopyFile(FilePathTools::PackagedAssetsPathPlatform() + "/configs.ab", bundle);
        ASSERT_TRUE(DebugModel::Instance().CheckTestConfigDir());
        // Level 2 is hard through its difficulty of 2; level 1 leaves the field out. A failed
        // ASSERT leaves only this function, not the test that called it.
        ASSERT_TRUE(WriteFile(TableLoader::TestConfigFolder() / "levelinfo.json",
                              R"([{"id": 1, "fileId": 1}, {"id": 2, "fileId": 2, "difficulty_Easy": 2}])"));
    }
};

TEST_F(StartRequest, OpensThePanelOfTheLevelsRowAndNoneForALevelWithout)
{
    // A null panel means that neither of the two may open.
    const struct {
        int level;
        const char* panel;
    } kCases[] = {{3, nullptr}, {2, "GameStartPanelDifficult"}, {1, "GameStartPanel"}};
    UseLevelTable();
    UIManager& windows = UIManager::Instance();
    // Fixed here so that the outcome does not hang on the energy that a fresh save happens to
    // hold.
    MUserInfoManager::Instance().SetGoodsCount(GoodId::Energy, 5);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.level);
        MUserInfoManager::Instance().SetLevel(c.level);
        AubrellCommon::Instance().m_UI->ShowMatchStartPanel();
        RunSeconds(1);
        for (const char* panel : {"GameStartPanel", "GameStartPanelDifficult"}) {
            // True for the expected panel alone, so opening both, or the wrong one, fails. The
            // null check comes first because a string_view must not be made from a null pointer.
            EXPECT_EQ(static_cast<bool>(windows.GetUIWindow(panel)), c.panel && std::string_view{c.panel} == panel)
                << panel;
            // Both are closed and given a second to go, so that the next level does not find a
            // panel left over from this one.
            windows.CloseWindow(panel);
        }
        RunSeconds(1);
    }
}

} // namespace

} // namespace lorimel
