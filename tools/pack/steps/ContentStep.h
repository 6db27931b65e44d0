#pragma once

#include <memory>
#include <vector>

namespace lorimel::pack {

class Content;

/// Turns the sources of one kind into assets. A step reports a broken file and goes on with the others.
class ContentStep {
public:
    virtual ~ContentStep() = default;

    virtual void Pack(Content& content) = 0;
};

/// Every step, in the order in which they run.
std::vector<std::unique_ptr<ContentStep>> MakeSteps();

} // namespace lorimel::pack
