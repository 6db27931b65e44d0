/*
 * Keeps a list of the addresses asked for and shows each in a notice instead of opening it.
 * OpenStorePage goes through Open, so the store's address joins the list too.
 */
#include "platform/Links.h"

#include "engine/core/Log.h"
#include "engine/core/RunSingletons.h"
#include "engine/host/Application.h"
#include "platform/SimulatedDialog.h"

namespace lorimel::Links {

namespace {

struct History {
    std::vector<std::string> urls;
};

} // namespace

void Open(const std::string& url)
{
    RunSingleton<History>::Instance().urls.push_back(url);
    Log::Info("A phone would now open {}", url);
    SimulatedDialog::ShowNotice("A phone would now open", url);
}

void OpenStorePage()
{
    Open(fmt::format("market://details?id={}", Application::Identifier()));
}

const std::vector<std::string>& Opened()
{
    return RunSingleton<History>::Instance().urls;
}

} // namespace lorimel::Links
