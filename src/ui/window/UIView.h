#pragma once

#include "engine/object/Component.h"
#include "ui/window/ChildBinder.h"

namespace lorimel {

/// A component that binds children of its own object: a bar, a cell, a screen that is no window.
class UIView : public Component, public ChildBinder {
protected:
    /// Localises every plain label in the tree, inactive ones too. Rich labels are left to a LocalizeLabel or to code.
    void LocalizePlainLabels() const;

private:
    const Handle<SceneObject>& BindingRoot() const final { return OwnerHandle(); }
};

} // namespace lorimel
