/*
 * Puts templates or atlas sprites on the stage and switches scene objects on or off. The handlers
 * look up what their arguments name and throw Failure when the lookup finds nothing, before they
 * change the scene. After the change they let the game run on briefly, so the next command meets
 * the result.
 */
#include "drive/commands/Command.h"

#include "drive/ObjectSearch.h"
#include "drive/Probe.h"
#include "drive/Stage.h"
#include "engine/assets/Resources.h"
#include "engine/render/SpriteAtlas.h"
#include "sdk/online/bundles/ResourcesManager.h"

namespace lorimel::drive {
namespace {

/// Long enough for a window to finish popping in.
constexpr float kSettleSeconds = 0.6f;

void Show(Driver& driver, const Arguments& arguments)
{
    std::vector<Handle<SceneObject>> templates;
    // Bundled resources come first, and Resources is asked only when they have nothing at that
    // path. The first path found in neither ends the command before ShowTemplates, so a wrong
    // second path also keeps the first template off the stage.
    for (std::size_t index = 0; arguments.Has(index); ++index) {
        const std::string& path = arguments.Text(index);
        const Handle<SceneObject> bundled = ResourcesManager::Instance().LoadResource<SceneObject>(path);
        templates.push_back(bundled ? bundled : Resources::Load<SceneObject>(path));
        if (!templates.back())
            throw Failure("there is no template " + path + "; write its whole run-time path");
    }
    driver.TolerateFaults();
    Stage::ShowTemplates(templates);
    driver.Wait(kSettleSeconds);
}

void Sheet(Driver& driver, const Arguments& arguments)
{
    const AssetRef<SpriteAtlas> atlas = ResourcesManager::Instance().LoadSpriteAtlas(arguments.Text(0));
    if (!atlas)
        throw Failure("no art has that path");
    std::vector<AssetRef<Sprite>> sprites;
    for (const auto& [name, sprite] : atlas->Sprites()) {
        // Without a prefix every sprite passes. With "btn" the sprite "btn_ok" is kept and
        // "big_btn" is not.
        if (!arguments.Has(1) || name.starts_with(arguments.Text(1)))
            sprites.push_back(sprite);
    }
    Stage::ShowSprites(sprites);
    driver.Step(2);
}

template <bool Active>
void Switch(Driver& driver, const Arguments& arguments)
{
    // Inactive objects have to be included, or activate could not find the very objects it is
    // meant to switch on.
    const std::vector<Handle<SceneObject>> objects = FindObjects(arguments.Rest(0), Search::IncludeInactive);
    if (objects.empty())
        throw Failure(WhyAbsent(arguments.Rest(0)));
    for (const Handle<SceneObject>& object : objects)
        object->SetActive(Active);
    driver.Step(2);
}

} // namespace

std::vector<Command> StageCommands()
{
    return {
        {"show TEMPLATE...", "puts templates, by run-time path, on a stage in place of what was shown before", Show},
        {"sheet ATLAS [PREFIX]", "puts the sprites of an art path on the stage, with their names", Sheet},
        {"activate PATH...", "switches objects on, to look at another state of a template", Switch<true>},
        {"deactivate PATH...", "switches them off", Switch<false>},
    };
}

} // namespace lorimel::drive
