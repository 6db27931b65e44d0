#pragma once

#include "ui/window/UIView.h"

namespace lorimel {

/// The button of one file in the editor of the test tables.
class DebugConfigButtonItem final : public UIView {
public:
    void SetData(const std::string& name, std::function<void(const std::string&)> callback)
    {
        Owner().SetName(name);
        SetText("Text", name);
        OnClick(".", [name, callback = std::move(callback)] { callback(name); });
    }
};

} // namespace lorimel
