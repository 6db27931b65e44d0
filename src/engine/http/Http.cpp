/*
 * Keeps the list of exchanges and moves them forward on one shared libcurl multi handle. Sending
 * appends a transfer; once a frame the pump lets libcurl work, notes which transfers have ended,
 * and then has each one report to its callbacks. Settling runs only the network half of that in a
 * loop, so what it gathers is reported by the next pump.
 */
#include "engine/http/Http.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Immortal.h"
#include "engine/core/Strings.h"
#include "engine/http/HttpTransfer.h"

#include <algorithm>

namespace lorimel {
namespace {

/// Further requests to a host wait their turn, which spares a small server's backlog.
constexpr long kMaxConnectionsPerHost = 6;
constexpr int kSettlePollMilliseconds = 50;

class Client {
public:
    Client()
    {
        curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, kMaxConnectionsPerHost);
        FrameLoop::On(FramePhase::Input, [this] { Pump(); });
    }

    // Marks ended transfers but runs neither onDone nor onData, which wait for Report; a request's
    // sink does run in here.
    void Advance()
    {
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            if (message->msg == CURLMSG_DONE)
                HttpTransfer::Of(message->easy_handle).Complete(message->data.result);
        }
    }

    CURLM* const multi = curl_multi_init();
    std::vector<std::shared_ptr<HttpTransfer>> transfers;
    std::optional<float> timeoutLimit;

private:
    void Pump()
    {
        if (transfers.empty())
            return;
        Advance();
        // Over a copy, since callbacks send and drop.
        for (const auto& transfer : std::vector{transfers}) {
            // A callback earlier in this pass may have dropped this transfer, which the copy still
            // keeps alive; without the look-up it would report after DropAll.
            if (std::ranges::count(transfers, transfer) > 0 && transfer->Report())
                std::erase(transfers, transfer);
        }
    }
};

} // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const
{
    for (const auto& [key, value] : headers) {
        if (ToLower(key) == ToLower(name))
            return value;
    }
    return std::nullopt;
}

bool HttpResponse::IsSuccess() const
{
    return (status >= 200 && status <= 299) || status == 304;
}

void HttpCall::Abort()
{
    // Only the state changes here. The transfer sees it when more of the body arrives, or at its
    // next Report, and a call that has already ended keeps its outcome.
    if (!IsDone())
        state_ = HttpState::Aborted;
}

std::shared_ptr<HttpCall> Http::Send(HttpRequest request, Callback onDone, Callback onData)
{
    Client& client = Immortal<Client>();
    // With a limit of 5, a time-out of 60 becomes 5 and one of 3 stays 3.
    if (client.timeoutLimit)
        request.timeout = std::min(request.timeout, *client.timeoutLimit);
    client.transfers.push_back(
        std::make_shared<HttpTransfer>(client.multi, std::move(request), std::move(onDone), std::move(onData)));
    return client.transfers.back()->Call();
}

std::size_t Http::InFlight()
{
    return std::ranges::count_if(Immortal<Client>().transfers, &HttpTransfer::IsInFlight);
}

void Http::Settle()
{
    Client& client = Immortal<Client>();
    while (InFlight() > 0) {
        curl_multi_poll(client.multi, nullptr, 0, kSettlePollMilliseconds, nullptr);
        client.Advance();
    }
}

void Http::DropAll()
{
    for (const auto& transfer : std::exchange(Immortal<Client>().transfers, {}))
        transfer->Call()->Abort();
}

void Http::LimitTimeouts(std::optional<float> seconds)
{
    Immortal<Client>().timeoutLimit = seconds;
}

} // namespace lorimel
