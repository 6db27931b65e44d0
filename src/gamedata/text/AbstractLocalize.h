/// A component that shows something in the player's language.
#pragma once

#include "engine/object/Component.h"

#include <string>

namespace lorimel {

class AbstractLocalize : public Component {
    LORIMEL_DESCRIBE(AbstractLocalize, Component, term_)

public:
    /// A text key, or a plain text.
    const std::string& Term() const { return term_; }

    void SetTerm(std::string term)
    {
        term_ = std::move(term);
        Localize();
    }

    virtual void Localize() = 0;

private:
    std::string term_;
};

} // namespace lorimel
