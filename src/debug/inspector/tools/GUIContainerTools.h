#pragma once

#include "debug/inspector/Inspector.h"

namespace lorimel::inspection {

/// Draws the elements of any keyed container, with a search field when there are many, and in nested pages so that no
/// level has more than `listBucketSize` rows.
class GUIContainerTools {
public:
    using KeyList = std::vector<std::string>;

    /// The container's side.
    class IDictParser {
    public:
        virtual ~IDictParser() = default;

        virtual int Size(const InspectedValue& collection) const = 0;
        virtual KeyList Keys(const InspectedValue& collection) const = 0;
        /// Empty for a key that is gone.
        virtual InspectedValue Get(const InspectedValue& collection, const std::string& key) const = 0;
        /// After an edit of what `Get` gave. Only a container that hands out copies has anything left to do.
        virtual void Set(const InspectedValue& collection, const std::string& key, const InspectedValue& value) const {}
    };

    /// A search field's text, and the filter that follows it: at most once a second while the typing goes on, and half
    /// a second after it stops.
    struct SearchInputState {
        /// Takes what the field holds at `now`, in seconds.
        void Follow(const std::string& input, double now);

        std::string text;
        std::string filter;
        /// When the present burst of typing began.
        std::optional<double> inputStart;
        double lastTextChange = 0;
        double lastFilterChange = 0;
    };

    /// True when an element was edited.
    static bool EditDict(Inspector& inspector, const std::string& path, const InspectedValue& dict,
                         const IDictParser& parser);

    /// A key as its row shows it: on one line, and without its middle when it is long.
    static std::string CutName(const std::string& key);
};

} // namespace lorimel::inspection
