/*
 * Flattens object trees into lists of handles and makes class names readable. Both list functions
 * pass one vector down through AppendChildren, which adds a child before that child's own
 * children.
 */
#include "match/board/kit/KitUtils.h"

namespace lorimel {
namespace {

void AppendChildren(const SceneObject& object, bool all, std::vector<Handle<SceneObject>>& found)
{
    for (SceneObject* child : object.ChildView()) {
        found.emplace_back(child);
        if (all)
            AppendChildren(*child, all, found);
    }
}

} // namespace

std::vector<Handle<SceneObject>> AllChild(const SceneObject& object, bool all)
{
    std::vector<Handle<SceneObject>> found;
    AppendChildren(object, all, found);
    return found;
}

std::vector<Handle<SceneObject>> AndAllChild(const Handle<SceneObject>& object, bool all)
{
    std::vector found{object};
    // The handle is dereferenced unchecked, so it must refer to an object.
    AppendChildren(*object, all, found);
    return found;
}

std::string NameFormat(std::string_view name, std::string_view prefix, std::string_view suffix, bool addSpaces)
{
    if (name.starts_with(prefix))
        name.remove_prefix(prefix.size());
    // The suffix is sought in what the prefix left over, so the two can't claim the same letters.
    if (name.ends_with(suffix))
        name.remove_suffix(suffix.size());

    std::string text;
    for (const char letter : name) {
        if (addSpaces && !text.empty() && letter >= 'A' && letter <= 'Z')
            text += ' ';
        text += letter;
    }
    return text;
}

} // namespace lorimel
