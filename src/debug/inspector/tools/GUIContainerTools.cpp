#include "debug/inspector/tools/GUIContainerTools.h"

#include "debug/inspector/TypeTools.h"
#include "debug/inspector/tools/GUITools.h"
#include "engine/time/Time.h"

namespace lorimel::inspection {
namespace {

using KeyList = GUIContainerTools::KeyList;

constexpr double kBurstPauseSeconds = 0.5;
constexpr double kFilterIntervalSeconds = 1;
constexpr double kForgetSeconds = 1;
constexpr int kSmallestBucket = 2;
constexpr std::size_t kLongestName = 27;
constexpr std::size_t kKeptNameEnd = 12;

/// The keys to draw, with what they were worked out from.
struct DictionaryDisplay {
    KeyList keys;
    std::string filter;
    bool sort = false;
    KeyList resultKeys;
};

struct DictionaryGUIState {
    double lastVisit = 0;
    GUIContainerTools::SearchInputState searchInput;
    DictionaryDisplay display;
};

struct GuiCache {
    DictionaryGUIState& GetOrCreateCachedState(const std::string& path, double now)
    {
        DictionaryGUIState& state = states[path];
        state.lastVisit = now;
        return state;
    }

    /// Forgets the containers that are no longer drawn, but for those with a search to come back to.
    void RemoveDeadCache(double now)
    {
        if (now - lastCheck < kForgetSeconds)
            return;
        lastCheck = now;
        std::erase_if(states, [now](const auto& entry) {
            return now - entry.second.lastVisit > kForgetSeconds && entry.second.searchInput.text.empty();
        });
    }

    std::map<std::string, DictionaryGUIState> states;
    double lastCheck = 0;
};

void DrawSearchInput(GUIContainerTools::SearchInputState& search, const std::string& path, double now)
{
    GUITools::IGUITools& tools = GUITools::Tools();
    const GUIScope node = tools.Node(path + "/Search");
    const GUIScope indent = tools.Indent();
    search.Follow(tools.SearchField("Search: ", search.text), now);
}

void RebuildDisplayIfNeed(DictionaryDisplay& display, KeyList keys, const std::string& filter, bool sort)
{
    if (display.keys == keys && display.filter == filter && display.sort == sort)
        return;
    display = {keys, filter, sort, keys};
    std::erase_if(display.resultKeys, [&](const std::string& key) { return key.find(filter) == std::string::npos; });
    if (sort)
        TypeTools::TrySort(display.resultKeys);
}

/// One container, for the time that it is being drawn.
struct ContainerView {
    bool Traversal(std::span<const std::string> keys) const
    {
        const std::size_t fanOut = std::max(inspector.options.listBucketSize, kSmallestBucket);
        bool changed = false;
        if (keys.size() <= fanOut) {
            for (const std::string& key : keys)
                changed |= InspectElement(key);
            return changed;
        }

        std::size_t pageSize = fanOut;
        while (pageSize * fanOut < keys.size())
            pageSize *= fanOut;
        for (std::size_t start = 0; start < keys.size(); start += pageSize)
            changed |= InspectPage(keys.subspan(start, std::min(pageSize, keys.size() - start)));
        return changed;
    }

    bool InspectPage(std::span<const std::string> keys) const
    {
        const std::string range = path + "[" + keys.front() + "~" + keys.back() + "]";
        if (!inspector.Foldout(range, GUIContainerTools::CutName(keys.front()) + ", ..."))
            return false;
        const GUIScope indent = GUITools::Tools().Indent();
        return Traversal(keys);
    }

    bool InspectElement(const std::string& key) const
    {
        return inspector.Inspect(GUIContainerTools::CutName(key), path + "." + key, parser.Get(dict, key), nullptr,
                                 [&](const InspectedValue& value) { parser.Set(dict, key, value); });
    }

    Inspector& inspector;
    const std::string& path;
    const InspectedValue& dict;
    const GUIContainerTools::IDictParser& parser;
};

} // namespace

void GUIContainerTools::SearchInputState::Follow(const std::string& input, double now)
{
    if (input != text) {
        text = input;
        lastTextChange = now;
        inputStart = inputStart.value_or(now);
    } else if (now - lastTextChange > kBurstPauseSeconds) {
        inputStart.reset();
    }

    const bool due = !inputStart || now - std::max(*inputStart, lastFilterChange) > kFilterIntervalSeconds;
    if (text != filter && due) {
        filter = text;
        lastFilterChange = now;
    }
}

bool GUIContainerTools::EditDict(Inspector& inspector, const std::string& path, const InspectedValue& dict,
                                 const IDictParser& parser)
{
    const double now = Time::UnscaledNow();
    GuiCache& cache = Immortal<GuiCache>();
    cache.RemoveDeadCache(now);
    DictionaryGUIState& state = cache.GetOrCreateCachedState(path, now);

    SearchInputState& search = state.searchInput;
    if (parser.Size(dict) < inspector.options.showSearchAtSize)
        search = {};
    else
        DrawSearchInput(search, path, now);

    RebuildDisplayIfNeed(state.display, parser.Keys(dict), search.text.empty() ? "" : search.filter,
                         inspector.options.sortFields);
    return ContainerView{inspector, path, dict, parser}.Traversal(state.display.resultKeys);
}

std::string GUIContainerTools::CutName(const std::string& key)
{
    const std::string name = ReplaceAll(key, "\n", "");

    // Counted in characters: in UTF-8, the bytes that go on with one are 10xxxxxx.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if ((name[i] & 0xC0) != 0x80)
            starts.push_back(i);
    }
    if (starts.size() <= kLongestName)
        return name;
    return name.substr(0, starts[kKeptNameEnd]) + "..." + name.substr(starts[starts.size() - kKeptNameEnd]);
}

} // namespace lorimel::inspection
