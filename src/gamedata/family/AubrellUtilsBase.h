/// The slot of `AubrellCommon` for social pages and start-up hooks. The base does nothing.
#pragma once

#include <string>

namespace lorimel {

class SceneObject;

class AubrellUtilsBase {
public:
    virtual ~AubrellUtilsBase() = default;

    virtual void OpenFacebookFanpage() {}
    virtual void OpenInstagramFanpage() {}
    virtual void OpenTwitterFanpage() {}
    virtual bool IsFacebookLogin() const { return false; }
    virtual void GameInit() {}
    virtual void MyHelpCreateUI(SceneObject& object, const std::string& path, const std::string& initArgs) {}
};

} // namespace lorimel
