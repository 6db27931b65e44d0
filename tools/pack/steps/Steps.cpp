/*
 * Lists the steps in running order. Tables come before levels, which look up element ids in
 * `content.tables`, and models come before art, whose drawings may show the pictures that
 * `ModelStep` adds to the content.
 */
#include "pack/steps/ArtStep.h"
#include "pack/steps/DocumentStep.h"
#include "pack/steps/LevelStep.h"
#include "pack/steps/ModelStep.h"
#include "pack/steps/PluginStep.h"
#include "pack/steps/SoundStep.h"
#include "pack/steps/TableStep.h"

namespace lorimel::pack {

std::vector<std::unique_ptr<ContentStep>> MakeSteps()
{
    std::vector<std::unique_ptr<ContentStep>> steps;
    steps.push_back(std::make_unique<TableStep>());
    steps.push_back(std::make_unique<LevelStep>());
    steps.push_back(std::make_unique<ModelStep>());
    steps.push_back(std::make_unique<ArtStep>());
    steps.push_back(std::make_unique<SoundStep>());
    steps.push_back(std::make_unique<PluginStep>());
    steps.push_back(std::make_unique<DocumentStep>());
    return steps;
}

} // namespace lorimel::pack
