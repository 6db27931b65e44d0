/*
 * Reads the source files once, then builds finished assets from them by laying JSON objects over
 * each other. The constructor sorts files into styles and includable sources; Expand substitutes
 * the parameters of one file and hands each node to Apply. Apply calls itself through includes,
 * styles, overrides and children, and writes into one target, where later layers win over earlier
 * ones. A Site travels along to name the place in errors and to count the nesting. After
 * construction the maps are only read.
 */
#include "pack/templates/Expander.h"

#include "pack/templates/Parameters.h"

#include <algorithm>

namespace lorimel::pack {
namespace {

// A file that includes itself would otherwise recurse until the stack runs out.
constexpr int kDeepestInclude = 32;
constexpr std::string_view kExtension = ".json";

bool IsDirective(const std::string& key)
{
    return key == "include" || key == "with" || key == "style" || key == "override" || key == "children";
}

std::string Join(const std::string& parent, const std::string& child)
{
    return parent.empty() ? child : parent + "/" + child;
}

/// Objects merge key by key, null removes a key, and anything else replaces what was there.
void Merge(const std::string& key, const Json& value, Json& target)
{
    if (value.is_null()) {
        target.erase(key);
    } else if (value.is_object()) {
        // Something that is not an object gives way to an empty one first, so nulls inside a new
        // object are dropped as well. With {"x": 1, "y": 2} in place, {"x": null, "z": 3} leaves
        // {"y": 2, "z": 3}.
        Json& inner = target[key];
        if (!inner.is_object())
            inner = Json::object();
        for (const auto& [innerKey, innerValue] : value.items())
            Merge(innerKey, innerValue, inner);
    } else {
        target[key] = value;
    }
}

/// The list that holds the node at a path, and its place in it; no list when there is no such node.
std::pair<Json*, std::size_t> Locate(Json& root, std::string_view path)
{
    const auto children = root.find("children");
    if (children == root.end())
        return {};
    const std::size_t slash = path.find('/');
    for (std::size_t index = 0; index < children->size(); ++index) {
        Json& child = (*children)[index];
        // Without a slash, `slash` is npos and substr gives the whole path. For "panel/title" this
        // looks for "panel" and then searches inside it for "title". The first child with the name
        // decides; a later one with the same name is not tried.
        if (child.value("name", "") != path.substr(0, slash))
            continue;
        return slash == std::string_view::npos ? std::pair{&*children, index} : Locate(child, path.substr(slash + 1));
    }
    return {};
}

Json Arguments(const Json& declared, const Json& given)
{
    // Refusing undeclared names catches a misspelt argument, which would otherwise leave the
    // default in force unnoticed.
    for (const auto& [name, value] : given.items()) {
        if (!declared.contains(name))
            throw std::runtime_error("there is no parameter \"" + name + "\"");
    }
    Json arguments = Json::object();
    // A null default marks a required parameter. Given values are taken as they are, because the
    // including node has been substituted already, while a default sees only the arguments settled
    // so far.
    for (const auto& [name, fallback] : declared.items()) {
        if (!given.contains(name) && fallback.is_null())
            throw std::runtime_error("the parameter \"" + name + "\" is required");
        // A default may build on the parameters before it.
        Json value = given.contains(name) ? given[name] : Substitute(fallback, arguments);
        arguments[name] = std::move(value);
    }
    return arguments;
}

} // namespace

void Expander::Site::Fail(const std::string& reason) const
{
    throw ContentError(file, node, reason);
}

Expander::Expander(const std::vector<const SourceFile*>& files, Problems& problems)
{
    for (const SourceFile* file : files)
        problems.Catch(file->name, [&] { Read(*file); });
}

void Expander::Read(const SourceFile& file)
{
    Json json = file.ReadJson();
    if (file.Suffix() != ".styles.json") {
        // The JSON is kept unsubstituted, since each include may bring other arguments. The index
        // gets the name without its suffix, so "ui/shop.json" is found as "ui/shop". Elements of a
        // std::map keep their address, so the reference survives later insertions.
        const Source& source = sources_[file.name] = {file.name, std::move(json)};
        includes_.Add(file.name.substr(0, file.name.size() - kExtension.size()), source);
        return;
    }
    for (const auto& [name, style] : json.items()) {
        // Styles are substituted once, here, with no parameters at hand: formulas work in them,
        // but a "$name" throws.
        const auto [entry, added] = styles_.try_emplace(name, Source{file.name, Substitute(style, Json::object())});
        if (!added)
            throw ContentError(file.name, name, "this style is also in " + entry->second.file);
    }
}

std::vector<std::pair<std::string, Json>> Expander::Expand(const SourceFile& file) const
{
    const auto source = sources_.find(file.name);
    // Style sheets are not in `sources_`, and a file with "params" is a part that yields something
    // only when included.
    if (source == sources_.end() || source->second.json.contains("params"))
        return {};
    const Json& json = source->second.json;
    const bool several = json.is_array() || json.contains("repeat");

    std::vector<std::pair<std::string, Json>> assets;
    // A single object is wrapped in an array because Substitute handles "repeat" and "if" only on
    // array elements. A root with "repeat": 2 and the name "card_${n}" gives card_1 and card_2,
    // and one whose "if" is false gives no asset.
    for (const Json& node : Substitute(json.is_array() ? json : Json::array({json}), Json::object())) {
        if (several && !node.contains("name"))
            throw ContentError(file.name, "name", "each of several assets in one file needs one");
        auto& [name, expanded] =
            assets.emplace_back(several ? node["name"].get<std::string>() : file.Stem(), Json::object());
        Apply(node, expanded, {file.name, several ? name : ""});
        // The name of an included root is not this asset's.
        if (!node.contains("name"))
            expanded.erase("name");
    }
    return assets;
}

void Expander::Apply(const Json& node, Json& target, const Site& site) const
{
    if (!node.is_object())
        site.Fail("a node must be an object, not " + node.dump());
    // The depth grows by one for each include or style, so 32 nested levels pass and the next one
    // fails.
    if (site.depth > kDeepestInclude)
        site.Fail("includes or styles go round in a circle");

    // The order of the steps sets the priority: the include is the base, styles go over it, and
    // the node's own keys go over both.
    if (node.contains("include"))
        ApplyInclude(node, target, site);
    else if (node.contains("with"))
        site.Fail("\"with\" needs an \"include\"");
    if (const auto style = node.find("style"); style != node.end()) {
        for (const Json& name : style->is_array() ? *style : Json::array({*style}))
            ApplyStyle(name, target, site);
    }
    for (const auto& [key, value] : node.items()) {
        if (!IsDirective(key))
            Merge(key, value, target);
    }
    // Overrides run before the node's own children are added, so they reach only the children that
    // came from an include or a style.
    if (node.contains("override"))
        ApplyOverrides(node["override"], target, site);
    if (node.contains("children"))
        AddChildren(node["children"], target, site);
}

void Expander::ApplyInclude(const Json& node, Json& target, const Site& site) const
{
    const Json& name = node["include"];
    Json body;
    try {
        const Source* part = includes_.Find(name.get<std::string>());
        if (!part)
            throw std::runtime_error("no such file");
        body = part->json;
        const Json arguments = Arguments(body.value("params", Json::object()), node.value("with", Json::object()));
        // Left in place, "params" would be merged into the target like a plain key. `body` is a
        // copy, so the stored part keeps its declarations.
        body.erase("params");
        body = Substitute(body, arguments);
    } catch (const std::exception& error) {
        site.Fail("include " + name.dump() + ": " + error.what());
    }
    // Outside the try block, so an error deeper down is not wrapped again at each level. The site
    // keeps the file and node of the asset, not of the part, and errors point there.
    Apply(body, target, {site.file, site.node, site.depth + 1});
}

void Expander::ApplyStyle(const Json& name, Json& target, const Site& site) const
{
    if (name == "")
        return;
    const auto style = name.is_string() ? styles_.find(name.get<std::string>()) : styles_.end();
    if (style == styles_.end())
        site.Fail("unknown style " + name.dump());
    // A style is applied like a node, so it may have an include or further styles of its own.
    Apply(style->second.json, target, {site.file, site.node, site.depth + 1});
}

void Expander::ApplyOverrides(const Json& overrides, Json& target, const Site& site) const
{
    // Deepest first, so that renaming a node does not hide the overrides of its children.
    std::vector<std::string> paths;
    for (const auto& [path, change] : overrides.items())
        paths.push_back(path);
    // Sorts by the number of slashes, the most first: "panel/title" is handled before "panel",
    // which may be renamed or removed.
    std::ranges::sort(paths, std::greater{}, [](const std::string& path) { return std::ranges::count(path, '/'); });

    for (const std::string& path : paths) {
        // Looked up afresh for each path, because erasing a child shifts the places of those after
        // it.
        const auto [siblings, index] = Locate(target, path);
        if (!siblings)
            site.Fail("override: there is no child \"" + path + "\"");
        // Null removes the child; anything else is applied over it as a node, so its "children"
        // are added to those already there.
        if (overrides[path].is_null())
            siblings->erase(index);
        else
            Apply(overrides[path], (*siblings)[index], {site.file, Join(site.node, path), site.depth});
    }
}

void Expander::AddChildren(const Json& children, Json& target, const Site& site) const
{
    if (!children.is_array())
        site.Fail("\"children\" must be a list");
    for (const Json& child : children) {
        // A parameter may stand for a whole list of children.
        if (child.is_array()) {
            // Flattens the inner list in place, to any depth, and keeps the order.
            AddChildren(child, target, site);
            continue;
        }
        const std::string name = child.contains("name") && child["name"].is_string() ? child.value("name", "") : "?";
        Json expanded = Json::object();
        // Children keep the depth of their parent instead of starting from 0, so a circle that
        // runs through a child is caught too.
        Apply(child, expanded, {site.file, Join(site.node, name), site.depth});
        // Appends after the children that an include or style brought. The list comes into being
        // with the first child, so an empty "children" adds no key.
        target["children"].push_back(std::move(expanded));
    }
}

} // namespace lorimel::pack
