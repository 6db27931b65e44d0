#pragma once

#include "protocol/Fwd.h"
#include "ui/window/PopWindow.h"

namespace lorimel {

class BoundChildren;
class InputField;

/// The conversation with support, which lives on the server, and a field to add to it.
class GameContactUsPanelController final : public PopWindow {
public:
    /// What it binds by path, for the content check.
    static const BoundChildren kBoundChildren;

    void Initialize() override;
    void Show(const IntentData& objs) override { ReloadUi(); }

    void ReloadUi();
    void OnGetMessageListResult();
    void AddCell(const proto::UserComplainMessage& itemData);
    void GotoScrollviewEnd() const;

    void OnClickSendButton();
    void OnSendMessageResult();
    void OnSendMessageError();

    Handle<InputField> inputText_;
    std::vector<Handle<SceneObject>> bubbles_;
    bool sending_ = false;
};

} // namespace lorimel
