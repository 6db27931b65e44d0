/// The live events on offer: those of the calendar whose current window is open.
#include "protocol/activity.pb.h"
#include "server/services/ActivityCalendar.h"
#include "server/services/Services.h"

namespace lorimel::server {
namespace {

void List(Call& call, const proto::CGetActivities&, proto::SGetActivities& reply)
{
    const std::chrono::milliseconds now{call.now};
    for (const RepeatingActivity& plan : ActivityCalendar()) {
        const auto window = (now - plan.firstStart) / plan.period;
        const auto start = plan.firstStart + window * plan.period;
        const auto end = start + plan.length;
        if (now < start || now >= end)
            continue;

        proto::Activity& activity = *reply.add_activities();
        activity.set_activity_id(plan.name + "-" + std::to_string(window));
        activity.set_activity_type(plan.type);
        activity.set_start_time(start.count());
        activity.set_end_time(end.count());
        activity.set_reward_end_time(end.count());
        activity.set_config(plan.config);
    }
}

} // namespace

void ServeActivities(Api& api)
{
    api.Serve(List);
}

} // namespace lorimel::server
