/*
 * Passes the launch link to the handler through AnswerLater, or drops the handler when there is no
 * link.
 */
#include "platform/LinkReceiver.h"

#include "engine/host/Application.h"
#include "platform/AnswerLater.h"

namespace lorimel::LinkReceiver {

void OnLinkActivated(std::function<void(const std::string&, const std::string&)> handler)
{
    const std::string& link = Application::LaunchLink();
    if (link.empty())
        return;
    const std::size_t mark = link.find('?');
    // The first "?" splits: "open?a=1&b=2" gives "a=1&b=2".
    const std::string query = mark == std::string::npos ? "" : link.substr(mark + 1);
    AnswerLater([handler = std::move(handler), link, query] { handler(link, query); });
}

} // namespace lorimel::LinkReceiver
