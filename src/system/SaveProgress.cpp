/*
 * Reads from a save's JSON text three numbers that tell how far it has come, and compares two such
 * sets. ProgressOf parses the text once and hands the tree to small lookup helpers, which give 0
 * or an empty object wherever the shape differs, so a damaged save ends up as zeros instead of an
 * exception. HoldsLess works on the resulting numbers alone.
 */
#include "system/SaveProgress.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace lorimel {
namespace {

using nlohmann::json;

/// The whole number at that path, or 0 where there is none.
std::int64_t NumberAt(const json& save, std::initializer_list<const char*> path)
{
    const json* at = &save;
    for (const char* key : path) {
        if (!at->is_object() || !at->contains(key))
            return 0;
        at = &(*at)[key];
    }
    // Only whole numbers count: 12 gives 12, while 12.0 or "12" gives 0.
    return at->is_number_integer() ? at->get<std::int64_t>() : 0;
}

const json& ObjectAt(const json& parent, const char* key)
{
    // Static because a reference to it is returned; that also lets calls be chained when a level
    // is missing.
    static const json kNone = json::object();
    if (!parent.is_object())
        return kNone;
    const auto member = parent.find(key);
    return member != parent.end() && member->is_object() ? *member : kNone;
}

/// Whether the list holds that whole number.
bool Lists(const json& day, const char* list, const json& id)
{
    const auto member = day.find(list);
    return member != day.end() && member->is_array() && std::ranges::find(*member, id) != member->end();
}

std::int64_t TasksDone(const json& save)
{
    std::int64_t done = 0;
    for (const json& day : ObjectAt(ObjectAt(ObjectAt(save, "StorageMain"), "homeData"), "dayTasks")) {
        for (const json& task : ObjectAt(day, "tasks")) {
            if (!task.is_object())
                continue;
            const auto finished = task.find("finished");
            const auto id = task.find("id");
            // One task adds at most 1, even when it is flagged finished and its id is also in the
            // day's doneTaskIds.
            done += (finished != task.end() && finished->is_boolean() && finished->get<bool>()) ||
                    (id != task.end() && Lists(day, "doneTaskIds", *id));
        }
    }
    return done;
}

} // namespace

SaveProgress ProgressOf(std::string_view text)
{
    // Only the first levels of the save say how far it has come; what lies deeper is left unbuilt, however deep.
    constexpr int kDeepest = 8;
    // The final false turns parse errors into a discarded value, which the object check below
    // rejects.
    const json save = json::parse(text, [](int depth, json::parse_event_t, json&) { return depth <= kDeepest; }, false);
    if (!save.is_object())
        return {};
    return {
        .level = NumberAt(save, {"StorageDeco", "aubrellCommonProtect", "level"}),
        .tasks = TasksDone(save),
        .delivered = NumberAt(save, {"StorageCommon", "revenueCount"}),
    };
}

bool HoldsLess(const SaveProgress& save, const SaveProgress& other)
{
    // This is no ordering: with level 5 and 3 tasks against level 4 and 6 tasks, each save holds
    // less than the other.
    return save.level < other.level || save.tasks < other.tasks || save.delivered < other.delivered;
}

} // namespace lorimel
