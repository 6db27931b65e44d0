#pragma once

#include "engine/ui/graphics/LabelBase.h"
#include "ui/widgets/AnimEnd.h"

namespace lorimel {

/// A line of text that hides itself when its clip calls Act0.
class MessageView final : public Component {
    LORIMEL_DESCRIBE(MessageView, Component, strText_, animEnd_)

public:
    void Show(std::string_view str)
    {
        strText_->SetText(str);
        Owner().SetActive(false);
        Owner().SetActive(true);
    }

    void Hide() { Owner().SetActive(false); }

private:
    void OnCreate() override
    {
        animEnd_->Action0 = WhileAlive(this, [this] { Hide(); });
    }

    Handle<LabelBase> strText_;
    Handle<AnimEnd> animEnd_;
};

} // namespace lorimel
