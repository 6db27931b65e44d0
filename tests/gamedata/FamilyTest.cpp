#include "engine/audio/AudioClip.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/family/MatchCue.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/online/FaceBookSubSystem.h"
#include "sdk/core/audio/AudioManager.h"
#include "sdk/core/events/EventManager.h"
#include "sdk/core/events/SDKEvents.h"
#include "support/GameTest.h"

namespace lorimel {

namespace {

using Family = GameTest;

TEST_F(Family, TheHomeMusicStartsAgainAfterAnAdvert)
{
    const AssetRef<AudioClip> music = AubrellCommon::Instance().m_Music->LoadAudio(Sound::HomeMusic, false);
    ASSERT_TRUE(music);
    AubrellCommon::Instance().m_Music->StopAllMusic();
    ASSERT_TRUE(RunUntil([&] { return !AudioManager::GetAudio(music); }));

    EventManager::Instance().Raise<AdsCloseEvent>();
    EXPECT_TRUE(AudioManager::GetAudio(music));
}

TEST_F(Family, ACueWithoutARowIsSilent)
{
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
    family.SetInstances(std::make_unique<Listener>());
    MUserInfoManager::Instance().SetLevel(4);

    family.InvokeMatchBI(AubrellPos::MatchLevel4_DiscoUsed);
    family.InvokeDecoCommonPosEvent(AubrellPos::OpenShop);
    EXPECT_EQ(static_cast<Listener&>(*family.m_BI).heard, (std::vector<std::string>{"4", ""}));
}

TEST_F(Family, BindingWithoutANetworkFailsOnceAndStartsNothing)
{
    FaceBookSubSystem& facebook = FaceBookSubSystem::Instance();
    std::vector<bool> answers;
    const Subscription listening = facebook.OnLogin().Subscribe([&](bool bound) { answers.push_back(bound); });

    facebook.Login(FaceBookSubSystem::PositionSetting);
    RunSeconds(1);
    EXPECT_EQ(answers, std::vector{false});
    EXPECT_FALSE(facebook.BindingMark());
}

} // namespace

} // namespace lorimel
