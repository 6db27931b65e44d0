/*
 * Keeps the registry of live board content and compares pieces by template; Add puts a clone in,
 * and Kill takes it out.
 */
#include "match/board/content/ILiveContent.h"

#include "engine/object/Scene.h"

namespace lorimel {

void ILiveContent::Kill()
{
    std::erase(all, Handle{this});
    OnKill();
    Destroy(OwnerHandle());
}

bool ILiveContent::EqualContent(const Handle<ILiveContent>& content) const
{
    if (!content)
        return false;
    if (content.Get() == this)
        return true;
    if (original_ && content->original_)
        return original_ == content->original_;
    return content->original_ == OwnerHandle() || original_ == content->OwnerHandle();
}

void ILiveContent::Add(const Handle<ILiveContent>& clone)
{
    // Initialised before it is registered, so a search made from Initialize does not find it.
    clone->Initialize();
    all.push_back(clone);
}

void ILiveContent::KillEverything()
{
    // A copy, because Kill erases from the registry during the loop.
    for (const Handle<ILiveContent>& content : std::vector{all}) {
        if (content)
            content->Kill();
    }
}

void ILiveContent::ClearList()
{
    KillEverything();
    all.clear();
}

} // namespace lorimel
