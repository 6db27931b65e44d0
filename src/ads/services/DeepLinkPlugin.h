#pragma once

namespace lorimel {

/// Announces the links that the game is opened with as `DeepLinkEvent`, and remembers the last one's query.
class DeepLinkPlugin {
public:
    static constexpr char kStoredQueryKey[] = "DeepLinkRawQueryString";

    static void Init();
};

} // namespace lorimel
