#pragma once

#include <map>
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

namespace lorimel::pack {

/// The values that one variant of a drawing gives to its `${...}` blanks.
using Variant = std::map<std::string, std::string>;

/// Throws std::runtime_error for a blank that the variant has no value for.
std::string FillBlanks(std::string text, const Variant& variant);

/// What a drawing may refer to: elements by id, sets of variants, and style sheets.
class SvgDefinitions {
public:
    /// What is not found here is looked for in `shared`.
    explicit SvgDefinitions(const SvgDefinitions* shared = nullptr) : shared_(shared) {}

    /// Takes in everything under a node. Returns the ids that were taken already.
    std::vector<std::string> Collect(pugi::xml_node node);

    /// The styles, and every element that the markup refers to, directly or not. A drawing carries only these, so that
    /// a change to a shared file redraws only the sprites that it touches.
    std::string NeededBy(const std::string& markup, const Variant& variant) const;

    /// Every combination of the named sets; one empty variant for no names.
    std::vector<Variant> Variants(const std::string& setNames) const;

private:
    const std::string* FindElement(const std::string& id) const;
    const std::vector<Variant>& FindVariants(const std::string& name) const;

    const SvgDefinitions* shared_;
    std::map<std::string, std::string> elements_;
    std::map<std::string, std::vector<Variant>> variants_;
    std::string styles_;
};

std::string Markup(pugi::xml_node node);

} // namespace lorimel::pack
