/*
 * Steers the simulated outside services and checks what reached them. Adverts and the social login
 * are set through static calls that take effect at once. The two checks read from different
 * places: analytics events come from the built-in server's stored batches, decoded into lines of
 * words, while the other services are checked against the text of the measurement log.
 */
#include "drive/commands/Command.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "platform/SocialLogin.h"
#include "platform/adverts/AdExchange.h"
#include "platform/measurement/MeasurementLog.h"

#include "protocol/Wire.h"
#include "protocol/bi.pb.h"
#include "protocol/lorimel/lorimel_bi.pb.h"
#include "server/LocalServer.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace lorimel::drive {
namespace {

void Adverts(Driver&, const Arguments& arguments)
{
    using enum AdExchange::Supply;
    const std::map<std::string, AdExchange::Supply> supplies{
        {"fill", Fill}, {"no-fill", NoFill}, {"fail", FailingShow}};
    // Checked before `at`, so an unknown word gets the list of choices as its message, and the
    // supply stays as it was.
    if (!supplies.contains(arguments.Text(0)))
        throw Failure("the choices are fill, no-fill and fail");
    AdExchange::SetSupply(supplies.at(arguments.Text(0)));
}

void SocialToken(Driver&, const Arguments& arguments)
{
    SocialLogin::SetDevelopmentToken(arguments.Text(0));
}

/// Every analytics event that the server holds, each as a line of "field:value" words.
std::vector<std::string> ReceivedEvents(server::LocalServer& server)
{
    std::vector<std::string> lines;
    for (const std::string& bytes : server.AnalyticsBatches()) {
        // `value()` throws on a batch that does not parse, so such a batch stops the command
        // instead of being passed over.
        const auto batch = proto::Parse<proto::CSendEvents>(bytes).value();
        for (const proto::BiEvent& event : batch.bi_events()) {
            // The payload type names the message inside. A payload that is not a `BiEventCommon`
            // is read as a `BiEventLorimel`.
            const bool common = event.payload_type() == proto::NameOf(proto::BiEventCommon{});
            const std::string text = common ? proto::Parse<proto::BiEventCommon>(event.payload())->ShortDebugString()
                                            : proto::Parse<proto::BiEventLorimel>(event.payload())->ShortDebugString();
            // `name: "open" level: 3` becomes ` name:open level:3 `. The blanks at both ends let
            // the first and last words be found in the same way as those between.
            lines.push_back(" " + ReplaceAll(ReplaceAll(text, ": ", ":"), "\"", "") + " ");
        }
    }
    return lines;
}

// Needs `driver.server` to be set. It looks before it waits, so an event that has already arrived
// costs no time; the looks come about 8 seconds apart, which gives uploads time to arrive.
void ExpectReport(Driver& driver, const Arguments& arguments)
{
    constexpr int kUploadsToWait = 3;
    constexpr float kUploadSeconds = 8;
    // One event must hold all the words, in whatever order. The blanks around each make it match
    // whole: "level:1" is not found in "level:12".
    const auto matches = [&](const std::string& line) {
        for (std::size_t index = 0; arguments.Has(index); ++index) {
            if (line.find(" " + arguments.Text(index) + " ") == std::string::npos)
                return false;
        }
        return true;
    };
    for (int upload = 0; upload < kUploadsToWait; ++upload) {
        if (std::ranges::any_of(ReceivedEvents(*driver.server), matches))
            return;
        driver.Wait(kUploadSeconds);
    }
    throw Failure(fmt::format("the server has only:\n{}", fmt::join(ReceivedEvents(*driver.server), "\n")));
}

/// The first line of the log that is not "SERVICE: WHAT", a service being named in small letters; empty where each is.
std::string NotAServicesLine(std::string_view log)
{
    for (const std::string& line : Split(log, '\n')) {
        // The first ": " ends the name, so the text after it may hold more colons.
        const std::size_t colon = line.find(": ");
        const bool named =
            colon != std::string::npos && colon > 0 && std::ranges::all_of(line.substr(0, colon), [](char c) {
                // The cast is needed because `islower` is undefined for negative values, which a
                // plain `char` can have. "social login: x" passes, while "Login: x" and ": x" do
                // not.
                return c == ' ' || std::islower(static_cast<unsigned char>(c));
            });
        // Empty lines are let through, such as the one that splitting leaves after a final line
        // break.
        if (!line.empty() && !named)
            return line;
    }
    return {};
}

/// What the simulated outside services were sent in this run, as the measurement log holds it, and nothing else.
void ExpectMeasured(Driver& driver, const Arguments& arguments)
{
    // Joins the words with single blanks, so the log must have them spaced that way too.
    std::string wanted = arguments.Text(0);
    for (std::size_t index = 1; arguments.Has(index); ++index)
        wanted += " " + arguments.Text(index);
    driver.Insist([&]() -> std::string {
        // A log that does not exist yet reads as empty: it has no stray line, but does not hold
        // the wanted text either.
        const std::string log = ReadFile(MeasurementLog::File()).value_or("");
        // Comes before the search, so a stray line is reported even when the wanted text is there.
        if (const std::string stray = NotAServicesLine(log); !stray.empty())
            return fmt::format("{} holds a line that no service was sent: \"{}\"", MeasurementLog::File().string(),
                               stray);
        if (log.find(wanted) != std::string::npos)
            return {};
        return fmt::format("{} does not hold \"{}\"; it holds:\n{}", MeasurementLog::File().string(), wanted, log);
    });
}

} // namespace

std::vector<Command> ServiceCommands()
{
    return {
        {"adverts SUPPLY", "sets what the networks do from now on: fill, no-fill, or fail when showing", Adverts},
        {"expect-report FIELD:VALUE...", "an analytics event with all these reaches the server", ExpectReport},
        {"expect-measured TEXT",
         "the measurement log of this run holds the text: a line that an outside service was sent", ExpectMeasured},
        {"social-token TOKEN", "lets the social login succeed, as the person that the token stands for", SocialToken},
    };
}

} // namespace lorimel::drive
