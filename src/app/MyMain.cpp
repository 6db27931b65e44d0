/*
 * Moves the next rating prompt on by a calendar day or month from now, and builds the game object.
 */
#include "app/MyMain.h"

#include "app/MyGame.h"
#include "debug/DebugConsole.h"
#include "engine/host/Application.h"
#include "engine/time/DateTime.h"
#include "screens/prompts/PopupSubSystem.h"

namespace lorimel {

void MyMain::LaterOneDay()
{
    PopupSubSystem::Instance().SetNextPopupTime(PopupSubSystem::PopupType::RateUs, DateTime::Now().AddDays(1));
}

void MyMain::LaterOneMonth()
{
    PopupSubSystem::Instance().SetNextPopupTime(PopupSubSystem::PopupType::RateUs, DateTime::Now().AddMonths(1));
}

std::unique_ptr<Game> MyMain::CreateGame()
{
    // The console is set up before the game exists, and outside development builds not at all.
    if (Application::IsDevelopment())
        DebugConsole::Init();
    return std::make_unique<MyGame>();
}

} // namespace lorimel
