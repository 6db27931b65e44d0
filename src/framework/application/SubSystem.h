#pragma once

namespace lorimel {

/// A process-wide service that the SubSystemManager owns. The interfaces below say which calls it takes.
class SubSystem {
public:
    SubSystem() = default;
    SubSystem(const SubSystem&) = delete;
    SubSystem& operator=(const SubSystem&) = delete;
    virtual ~SubSystem() = default;

    /// For the subsystem itself to consult: the registry calls it either way.
    bool Enable() const { return enable_; }
    void SetEnable(bool enable) { enable_ = enable; }

private:
    bool enable_ = true;
};

class IInitable {
public:
    virtual ~IInitable() = default;

    /// On registration. Neither this subsystem's own instance nor any later one is published yet.
    virtual void Init() = 0;

    /// At shutdown, in reverse order of registration.
    virtual void Release() = 0;
};

class IStart {
public:
    virtual ~IStart() = default;

    /// Once, when every subsystem is registered.
    virtual void Start() = 0;
};

class IUpdatable {
public:
    virtual ~IUpdatable() = default;

    virtual void Update(float deltaTime) = 0;
};

class IOnApplicationPause {
public:
    virtual ~IOnApplicationPause() = default;

    virtual void OnApplicationPause(bool pauseStatus) = 0;
};

class IGlobal {
public:
    virtual ~IGlobal() = default;

    /// On registration, after Init.
    virtual void ToGlobal() = 0;
};

} // namespace lorimel
