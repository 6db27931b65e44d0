/// The texts that ToastManager shows. Their clip "Show" also takes them away again.
#pragma once

#include "ui/window/UIView.h"

namespace lorimel {

class TipMessage : public UIView {
    LORIMEL_DESCRIBE(TipMessage, Component, Hide)

public:
    void setTip(std::string_view tips);
    void Hide() { Owner().SetActive(false); }
};

/// Where on its bubble a tip has the arrow.
enum class TipArrow { Bottom, Left, Right, Top };

/// A bubble whose arrow points at something.
class CustomMessage final : public TipMessage {
    LORIMEL_DESCRIBE(CustomMessage, TipMessage)

public:
    void SetArrow(TipArrow side);

    /// Slides the bubble sideways, under its arrow, until it is wholly on screen.
    void KeepOnScreen();
};

} // namespace lorimel
