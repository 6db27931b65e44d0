#include "drive/commands/Command.h"
#include "platform/SocialLogin.h"
#include "platform/adverts/AdExchange.h"

#include <map>

namespace lorimel::drive {
namespace {

void Adverts(Driver&, const Arguments& arguments)
{
    using enum AdExchange::Supply;
    const std::map<std::string, AdExchange::Supply> supplies{
        {"fill", Fill}, {"no-fill", NoFill}, {"fail", FailingShow}};
    if (!supplies.contains(arguments.Text(0)))
        throw Failure("the choices are fill, no-fill and fail");
    AdExchange::SetSupply(supplies.at(arguments.Text(0)));
}

void SocialToken(Driver&, const Arguments& arguments)
{
    SocialLogin::SetDevelopmentToken(arguments.Text(0));
}

} // namespace

std::vector<Command> ServiceCommands()
{
    return {
        {"adverts SUPPLY", "sets what the networks do from now on: fill, no-fill, or fail when showing", Adverts},
        {"social-token TOKEN", "lets the social login succeed, as the person that the token stands for", SocialToken},
    };
}

} // namespace lorimel::drive
