/// This game's slot for its social pages.
#pragma once

#include "gamedata/family/AubrellUtilsBase.h"

namespace lorimel {

class DecoUtils final : public AubrellUtilsBase {
public:
    void OpenFacebookFanpage() override;
    void OpenInstagramFanpage() override;
    void OpenTwitterFanpage() override;
    bool IsFacebookLogin() const override;
};

} // namespace lorimel
