#include "drive/commands/Command.h"

#include "drive/ObjectSearch.h"
#include "drive/Probe.h"
#include "engine/host/Application.h"
#include "engine/http/Reachability.h"

#include <fmt/format.h>

namespace lorimel::drive {
namespace {

/// What a new player taps on the way from a start to the home, in the order in which they may show. Where the game
/// offers a choice of saves, the one of more progress is taken (ChosenSave); where it offers a room's download again on
/// the map of rooms, the room is downloaded and entered; where a win on the way filled the piggy bank, its notice is
/// passed.
constexpr const char* kWayToHome[] = {
    "PrivacyDialog/Panel/AgreeButton",
    "UILogin/BtnPlaygame",
    "ProfileSelectPanel/BgImage0",
    "ProfileSelectPanel/BgImage1",
    "GameLevelSelection/**/DownloadState/DownloadButton",
    "GameLevelSelection/**/GameLevelSelectionItem(Clone)/Background/MainGroup/SelectButton",
    "GamePigBankEndGamePanel/content1/ContinueButton/GreenImage",
};
constexpr const char* kHome = "UIDecorationMain/**/BtnNextGoToLevel";
constexpr const char* kBoxMessage = "CommonDialogPanel/**/Message";
constexpr const char* kBoxOk = "CommonDialogPanel/**/OkBtn";

std::optional<Vec2> Reachable(std::string_view path)
{
    for (const Handle<SceneObject>& object : FindObjects(path)) {
        if (const Aim aim = AimAt(*object); aim.objection.empty())
            return aim.point;
    }
    return std::nullopt;
}

/// The digits of a card's label, as a number: "level12" and "4,321" read 12 and 4321.
long long NumberOn(const std::string& path)
{
    for (const Handle<SceneObject>& object : FindObjects(path)) {
        if (const std::optional<std::string> text = TextOf(*object)) {
            std::string digits;
            std::ranges::copy_if(*text, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
            return digits.empty() || digits.size() > 15 ? 0 : std::stoll(digits);
        }
    }
    return 0;
}

/// Of the two saves that the choice offers, the server's and the device's, the card of the one that holds more
/// progress, by its level and then its coins, as a player would choose; the server's where they are even.
std::string_view ChosenSave()
{
    const auto standing = [](std::string_view card) {
        return std::pair{NumberOn(fmt::format("ProfileSelectPanel/{}/level", card)),
                         NumberOn(fmt::format("ProfileSelectPanel/{}/coins/999", card))};
    };
    return standing("BgImage1") > standing("BgImage0") ? "ProfileSelectPanel/BgImage1" : "ProfileSelectPanel/BgImage0";
}

std::optional<std::string> BoxMessage()
{
    for (const Handle<SceneObject>& object : FindObjects(kBoxMessage)) {
        if (std::optional<std::string> text = TextOf(*object))
            return text;
    }
    return std::nullopt;
}

/// Whether a message names the file: by its whole path, or by its path in the data folder.
bool Names(const std::string& message, const std::string& file)
{
    const std::string inFolder = (Application::DataFolder() / file).lexically_normal().string();
    return message.find(inFolder) != std::string::npos || message.find(file) != std::string::npos;
}

/// A start as a new player makes it, tapping through the windows on the way. It ends at a home whose buttons take taps
/// and that plays online, or at a message box that names the file, if one is given, and that offers a way on.
void StartUp(Driver& driver, const Arguments& arguments)
{
    constexpr float kSettleSeconds = 0.5f;
    const float seconds = arguments.Number(0);
    const std::string file = arguments.Has(1) ? arguments.Text(1) : "";
    std::optional<Vec2> homeBefore;
    for (float waited = 0; waited < seconds; waited += Driver::kFrameSeconds) {
        if (const std::optional<std::string> message = BoxMessage(); message && Reachable(kBoxOk)) {
            if (file.empty() || !Names(*message, file))
                throw Failure(fmt::format("a message box says \"{}\"", *message));
            fmt::print("box: {}\n", *message);
            return;
        }
        // Still for a moment: a button that is sliding in cannot be aimed at yet.
        const std::optional<Vec2> home = Reachable(kHome);
        if (home && homeBefore && glm::distance(*home, *homeBefore) < 1) {
            // Without its server the game would keep the save from the cloud and sell nothing.
            if (!Reachability::IsReachable())
                throw Failure("the home plays offline: the built-in server is not there");
            fmt::print("home\n");
            return;
        }
        homeBefore = home;
        const std::string_view chosen = ChosenSave();
        for (const char* step : kWayToHome) {
            if (std::string_view{step}.starts_with("ProfileSelectPanel/") && step != chosen)
                continue;
            if (const std::optional<Vec2> point = Reachable(step)) {
                driver.Tap(*point);
                driver.Wait(kSettleSeconds);
                break;
            }
        }
        driver.Step();
    }
    throw Failure(fmt::format("neither the home nor a message box after {} seconds", seconds));
}

} // namespace

std::vector<Command> StartCommands()
{
    return {
        {"start-up SECONDS [FILE]",
         "taps a new player's way to a home that plays online; a message box passes only if it names FILE and offers a "
         "way "
         "on",
         StartUp},
    };
}

} // namespace lorimel::drive
