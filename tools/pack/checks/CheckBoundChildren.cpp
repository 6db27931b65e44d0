/*
 * Makes sure that every child the game binds by path exists in the packed templates. For each
 * binding it finds the template, parses its JSON, walks to the binding's root and tries each path
 * from there.
 */
#include "engine/assets/TemplateAsset.h"
#include "pack/Content.h"
#include "pack/checks/Checks.h"
#include "ui/window/BoundChildren.h"

namespace lorimel::pack {
namespace {

/// The node at a path of child names below `node`, as the game's look-up would find it; null when there is none.
const Json* Walk(const Json& node, std::string_view path)
{
    if (path == ".")
        return &node;
    const Json* at = &node;
    for (const auto part : std::views::split(path, '/')) {
        const std::string_view name{part.begin(), part.end()};
        const auto children = at->find("children");
        if (children == at->end())
            return nullptr;
        // Takes the first child of that name and never turns back: with two children "a", the path
        // "a/b" fails if only the second has a "b".
        const auto child =
            std::ranges::find_if(*children, [&](const Json& each) { return each.value("name", "") == name; });
        if (child == children->end())
            return nullptr;
        at = &*child;
    }
    return at;
}

void Check(Content& content, const BoundChildren& bound)
{
    const std::string file{bound.File()};
    const std::string name{bound.TemplateName()};
    const PackedAsset* asset = content.Find(kTemplateKind, name);
    if (!asset) {
        // Without the template, or below without its root, one report stands for all the paths.
        content.problems.Report("templates", name,
                                fmt::format("the game needs a template of that name: {} binds its children", file));
        return;
    }
    const Json tree = Json::parse(asset->bytes);
    const Json* root = Walk(tree, bound.Root());
    if (!root) {
        content.problems.Report(asset->source, std::string(bound.Root()),
                                fmt::format("there is no such child, and {} binds children below it", file));
        return;
    }
    // Paths start at the bound root, not at the top of the template, and each missing one is
    // reported.
    for (const std::string_view path : bound.Paths()) {
        if (!Walk(*root, path))
            content.problems.Report(asset->source, std::string(path),
                                    fmt::format("there is no such child, and {} binds it", file));
    }
}

} // namespace

void CheckBoundChildren(Content& content)
{
    for (const BoundChildren* bound : BoundChildren::All())
        content.problems.Catch("templates", [&] { Check(content, *bound); });
}

} // namespace lorimel::pack
