/*
 * Runs a story line by line in its window, as dialogue between two speakers or as a film. A tap or
 * the film's end leads through TryNext to startStory for the next line or, when the chain ends, to
 * StorySubSystem, which comes back through ExitStory to play Leave. currentStoryConfig_ tells each
 * step which line stood there before, and animating_ holds taps off while a line comes in or the
 * window goes. Whatever stops the routines must set animating_ itself, as a stopped startDialog
 * does not reach its end.
 */
#include "home/tasks/story/UIStoryController.h"

#include "analytics/BIGameEvent.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/animation/video/VideoClip.h"
#include "engine/assets/Resources.h"
#include "engine/object/Scene.h"
#include "engine/ui/RectTransform.h"
#include "framework/assets/AssetLoaderUtils.h"
#include "framework/util/ColorUtils.h"
#include "gamedata/constants/PathManager.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/family/Sound.h"
#include "gamedata/tables/DataUtils.h"
#include "gamedata/tables/DataVisiter.h"
#include "gamedata/tables/GuideTables.h"
#include "gamedata/tables/StoryTables.h"
#include "home/screen/UIDecorationMainController.h"
#include "home/tasks/guide/GuideSubSystem.h"
#include "home/tasks/guide/UIGuidePortraitController.h"
#include "home/tasks/story/StoryMovie.h"
#include "home/tasks/story/StorySubSystem.h"
#include "ui/window/BoundChildren.h"
#include "ui/window/UIManager.h"

namespace lorimel {

namespace {

constexpr char kTopCover[] = "Dialog/TopGroup";
constexpr char kBottomCover[] = "Dialog/BottomGroup";
constexpr char kBackground[] = "Dialog/DialogBgImage";
constexpr char kSkipButton[] = "Dialog/TopGroup/TopMaskImage/SkipButton";

constexpr char kBackgroundAtlas[] = "UIStoryBg/UIStoryBg";
constexpr char kFilm[] = "Video/CG";
constexpr char kAutoPlayKey[] = "AutoPlayStoryValue";

/// Values of `story_type`, and of a guide's `trigger_type`.
constexpr int kLineWithBackground = 1;
constexpr int kMovieLine = 2;
constexpr int kTriggerAfterLine = 2;

/// These two are steps of the onboarding funnel.
constexpr int kOpeningMovie = 1000100;
constexpr int kOpeningLine = 1001001;

constexpr float kAnimCoverDuration = 0.3f;

void Report(bi::GameEventType event)
{
    BIGameEvent::LogEvent(event, true);
}

// Compares the shown name, so two roles with one name count as one speaker. A first line without
// look_id brought in no portrait or box, so the next line has to bring them in even for the same
// role.
bool IsSameSpeaker(const TableStory& first, const TableStory& second)
{
    const auto firstRole = DataVisiter::Instance().GetTableRole(first.role_id);
    const auto secondRole = DataVisiter::Instance().GetTableRole(second.role_id);
    return firstRole && secondRole && firstRole->role_name == secondRole->role_name && !first.look_id.empty() &&
           first.position == second.position;
}

} // namespace

const BoundChildren UIStoryController::kBoundChildren{"UIStory", {kTopCover, kBottomCover, kBackground, kSkipButton}};

void UIStoryController::StartStory(int id)
{
    Report(bi::GameEventType::GameEventStoryNumber);
    UIManager::Instance().OpenWindow<UIStoryController>()->startStory(id);
}

void UIStoryController::ExitStory(std::function<void()> onExit)
{
    if (const auto window = UIManager::Instance().GetOpenedWindow<UIStoryController>()) {
        // The guide is looked up first, as Leave clears currentStoryConfig_. The routines are
        // stopped before Leave starts, which would otherwise be stopped with them.
        Guard([&] { window->CheckGuide(); });
        window->StopAllRoutines();
        window->StartRoutine(window->Leave(std::move(onExit)));
    }
}

void UIStoryController::changeAutoPlay(bool isOn)
{
    ColorUtils::SetColorExtensionData(kAutoPlayKey, isOn ? "true" : "false");
}

void UIStoryController::Initialize()
{
    left_.emplace(Child(kBottomCover), "Left", false);
    right_.emplace(Child(kBottomCover), "Right", true);
    OnClick(kSkipButton, &UIStoryController::Skip);
    OnClick("Dialog/MaskButton", &UIStoryController::OnTap);
    OnClick("Movie/ContinueButton", &UIStoryController::OnTap);
}

void UIStoryController::Show(const IntentData&)
{
    Destroy(movie_ ? movie_->OwnerHandle() : nullptr);
    // With no line before it, the first dialogue line knows that it has to bring the covers in.
    currentStoryConfig_ = nullptr;
    resetDialog();
}

bool UIStoryController::OnBack()
{
    OnTap();
    return true;
}

void UIStoryController::OnTap()
{
    if (movie_)
        movie_->ShowSkipButton();
    else if (!animating_)
        TryNext();
}

void UIStoryController::TryNext()
{
    if (currentStoryConfig_ && DataUtils::IsIdValid(currentStoryConfig_->next_id))
        startStory(currentStoryConfig_->next_id);
    else
        StorySubSystem::Instance().ExitStory();
}

void UIStoryController::Skip()
{
    Report(bi::GameEventType::GameEventStorySkip);
    StorySubSystem::Instance().ExitStory();
}

void UIStoryController::startStory(int id)
{
    const auto line = DataVisiter::Instance().GetTableStory(id);
    if (!line) {
        // A broken chain ends the story rather than leaving the window open, so whoever waits on
        // it still gets the callback.
        DebugUtil::LogError("UIStoryController._startStory, can not find story config of id {}", id);
        StorySubSystem::Instance().ExitStory();
        return;
    }

    const bool isMovie = line->story_type == kMovieLine;
    SetVisible("Dialog", !isMovie);
    SetVisible("Movie", isMovie);
    if (isMovie)
        startMovie(*line);
    else
        StartRoutine(startDialog(line.Get()));
}

void UIStoryController::startMovie(const TableStory& line)
{
    // Kept while the film plays, since TryNext reads next_id from it at the end, and startDialog
    // then sees a movie line before its own and slides the covers in.
    currentStoryConfig_ = &line;
    // Here look_id names the template, not a portrait; the clip is the same for every movie line.
    const auto source =
        AssetLoaderUtils::Instance().GetTemplate(PathManager::uiTemplatePathUnderExport[0], line.look_id);
    movie_ = Instantiate(source, Child("Movie"))->AddComponent<StoryMovie>();
    movie_->Owner().SetName(line.look_id);

    AubrellCommon::Instance().m_Music->StopAllMusic();
    movie_->Play(Resources::Load<VideoClip>(kFilm), [this] {
        resetDialog();
        TryNext();
        PlayMusic(Sound::HomeMusic);
        Report(bi::GameEventType::GameEventStoryNumber);
    });
    if (line.id == kOpeningMovie)
        Report(bi::GameEventType::GameEventCg);
}

// Brings in one line and lets taps through at the end. By the durations, a first line with a
// portrait takes 0.3 for the covers, 0.3 for the portrait, 0.2 for the name and 0.08 for the text,
// 0.88 seconds in all; the same speaker going on takes just the 0.08.
Routine UIStoryController::startDialog(const TableStory* line)
{
    animating_ = true;
    DebugUtil::Log("UIStoryController, set animating true");
    // A faded change of picture takes 0.6 seconds and is not waited for, so it may still be
    // running when the next tap comes.
    left_->Settle();
    right_->Settle();
    if (line->id == kOpeningLine)
        Report(bi::GameEventType::GameEventCg1);

    const auto before = std::exchange(currentStoryConfig_, line);
    const bool followsSpeech = before && before->story_type != kMovieLine;
    const bool continues = followsSpeech && IsSameSpeaker(*before, *line);
    StorySpeaker& speaker = SpeakerOf(*line);

    if (followsSpeech && !continues) {
        StorySpeaker& former = SpeakerOf(*before);
        former.LitPortrait(false);
        former.AnimateDialogText(false, false);
        former.AnimateName(false);
        // On the same side the newcomer uses the very same objects. The slide of 0.3 seconds
        // outlasts the text's 0.08 and the name's 0.2, so the box is hidden before new words go
        // in, and not later on top of them. On the other side the former speaker stays, dimmed.
        if (&former == &speaker)
            co_yield former.AnimatePortrait(false);
    }

    setDialogData(*line, continues);
    if (!followsSpeech)
        co_yield animateCovers(true);
    // Without look_id nobody speaks: the line brings in no words and just waits for a tap.
    if (!line->look_id.empty()) {
        if (!continues) {
            speaker.LitPortrait(true);
            co_yield speaker.AnimatePortrait(true);
            co_yield speaker.AnimateName(true);
        }
        co_yield speaker.AnimateDialogText(true, DataUtils::IsIdValid(line->next_id));
    }
    animating_ = false;
    DebugUtil::Log("UIStoryController, set animating false");
}

void UIStoryController::setDialogData(const TableStory& line, bool fade)
{
    SetVisible(kSkipButton, false);
    SetVisible(kBackground, line.story_type == kLineWithBackground);
    if (line.story_type == kLineWithBackground)
        SetSprite(kBackground, AssetLoaderUtils::Instance().GetSpriteFromAtals(kBackgroundAtlas, line.bgImage));

    if (line.look_id.empty())
        SpeakerOf(line).ShowBox(false);
    else
        SpeakerOf(line).SetLine(line, fade);

    if (ColorUtils::GetColorExtensionData(kAutoPlayKey).empty())
        changeAutoPlay(true);
}

void UIStoryController::resetDialog()
{
    StopAllRoutines();
    // Completed at once, so the covers jump to their outer places without a slide.
    animateCovers(false).Complete();
    left_->Reset();
    right_->Reset();
    SetVisible(kBackground, false);
    animating_ = false;
    DebugUtil::Log("UIStoryController, set animating false");
}

Tween UIStoryController::animateCovers(bool show)
{
    // The covers hang on the screen's edges, like their markers, so that they keep their places when it is resized.
    const auto slide = [&](const char* cover, const std::string& edge, float seconds) {
        const auto marker = Child("Dialog/" + edge + (show ? "TargetlPosition" : "OriginalPosition"));
        return Tweens::AnchoredMove(Child(cover), RectTransform::Of(*marker).AnchoredPosition(), seconds);
    };
    // A slide still under way must not pull the same covers elsewhere. The bottom cover needs only
    // 0.15 seconds, so waiting on the sequence means waiting for the top one's 0.3.
    Tweens::Kill(this);
    return Sequence{}
        .Then(slide(kTopCover, "Top", kAnimCoverDuration))
        .With(slide(kBottomCover, "Bottom", kAnimCoverDuration / 2))
        .BoundTo(this);
}

StorySpeaker& UIStoryController::SpeakerOf(const TableStory& line)
{
    // Position 1 is left; any other value, even 0, falls to the right.
    return PortraitPos{line.position} == PortraitPos::Left ? *left_ : *right_;
}

void UIStoryController::CheckGuide() const
{
    // The line on show at the exit decides: a story left halfway looks for a guide of that line,
    // not of its last.
    if (!currentStoryConfig_)
        return;
    const auto row = DataVisiter::Instance().GetTableGuide(kTriggerAfterLine, std::to_string(currentStoryConfig_->id));
    if (!row || GuideSubSystem::Instance().IsFinished(GuideId{row->id}))
        return;

    const auto screen = UIManager::Instance().GetOpenedWindow<UIDecorationMainController>();
    const GuideId guide{row->id};
    // Any other guide speaks without pointing at anything.
    Handle<SceneObject> target;
    if (guide == GuideId::CatIcon) {
        ColorUtils::SetColorExtensionData("CanCatIconShow", "true");
        screen->SetKittyVisible(true);
        target = screen->KittyButton();
    } else if (guide == GuideId::GalleryIcon) {
        target = screen->GalleryButton();
    }
    UIGuidePortraitController::TryShowGuide(target, guide);
}

Routine UIStoryController::Leave(std::function<void()> onExit)
{
    // The text, the name, the portrait and then the covers go, one after another.
    constexpr float kLeaveSeconds = StorySpeaker::kAnimDialogDuration + StorySpeaker::kAnimNameDuration +
                                    StorySpeaker::kAnimPortraitDuration + kAnimCoverDuration;
    // Comes to 0.88 seconds, the sum of the four waits below; a step added there has to be added
    // to kLeaveSeconds too.
    SwallowTapsWhileLeaving(kLeaveSeconds);
    animating_ = true;
    currentStoryConfig_ = nullptr;
    left_->Settle();
    right_->Settle();

    // Both sides go together, and as their durations are equal, waiting on the left one covers
    // both.
    right_->AnimateDialogText(false, false);
    co_yield left_->AnimateDialogText(false, false);
    right_->AnimateName(false);
    co_yield left_->AnimateName(false);
    right_->AnimatePortrait(false);
    co_yield left_->AnimatePortrait(false);
    co_yield animateCovers(false);

    // The routine holds onExit by value, since the call that started it has long returned, and
    // runs it after the close, so that what waits on the story finds the window gone.
    CloseWindowWithinUIMgr(false);
    onExit();
}

} // namespace lorimel
