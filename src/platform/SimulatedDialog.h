#pragma once

#include "engine/object/Listed.h"

#include <string>

namespace lorimel {

/// A screen that a phone's system or an outside service would put over the game: the privacy terms, a store's payment
/// sheet, an advert. It shows a packaged template of content/templates/platform above everything, through a camera of
/// its own and under a tag that says it is simulated. It outlasts scene loads and runs while the game's time stands
/// still.
///
///     const auto dialog = SimulatedDialog::Show("TestStore");
///     dialog->SetText("Panel/Price", price);
///     dialog->OnAnswer("Panel/BuyButton", [] { ... });
class SimulatedDialog final : public Listed<SimulatedDialog> {
    LORIMEL_DESCRIBE(SimulatedDialog, Component)

public:
    /// Throws when there is no such template.
    static Handle<SimulatedDialog> Show(std::string_view templateName);
    /// Two lines at the foot of the screen that go by themselves and take no taps.
    static void ShowNotice(const std::string& heading, const std::string& detail);

    /// While one is open the back key is its own, not the game's.
    static bool IsAnyOpen();

    /// The template's clone, from which the paths below start.
    SceneObject& Content() const { return *content_; }
    void SetText(std::string_view labelPath, std::string text);
    void OnTap(std::string_view buttonPath, std::function<void()> action);
    /// The button closes the dialog, and `answer` runs in the next frame. Only the first answer counts.
    void OnAnswer(std::string_view buttonPath, std::function<void()> answer);
    /// The same for the back key, which otherwise does nothing.
    void OnBack(std::function<void()> answer) { backAnswer_ = std::move(answer); }

    void Close();

private:
    /// Notices do not count.
    static Handle<SimulatedDialog> Frontmost();

    void OnUpdate() override;
    void Answer(const std::function<void()>& answer);
    Routine CloseAfter(float seconds);

    Handle<SceneObject> content_;
    std::function<void()> backAnswer_;
    bool isNotice_ = false;
};

} // namespace lorimel
