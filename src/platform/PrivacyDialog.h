/// The question whether the player accepts the privacy terms.
#pragma once

#include <string>

namespace lorimel::PrivacyDialog {

struct Texts {
    std::string title;
    std::string message;
    std::string linkTitle;
    std::string linkUrl;
    std::string agreeTitle;
    std::string cancelTitle;
};

/// Sends `OnPrivacyAccepted` or `OnPrivacyRefused`, with an empty text, to the scene object named `receiver`.
/// A question that is still open is withdrawn.
void Show(const Texts& texts, const std::string& receiver);

} // namespace lorimel::PrivacyDialog
