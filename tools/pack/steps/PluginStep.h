#pragma once

#include "pack/steps/ContentStep.h"

namespace lorimel::pack {

/// Checks `plugins/PluginsConfig.json`, and packages it enciphered.
class PluginStep final : public ContentStep {
public:
    void Pack(Content& content) override;
};

} // namespace lorimel::pack
