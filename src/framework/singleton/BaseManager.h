#pragma once

namespace lorimel {

class IManager {
public:
    virtual ~IManager() = default;

    virtual void Init() = 0;
    virtual void Reset() = 0;
    virtual void Clear() = 0;
};

/// A plain manager that is created and initialised on first use, and kept for the whole run.
template <class T>
class BaseManager : public IManager {
public:
    static T& Instance()
    {
        // Stored before Init runs, so that Init may reach its own instance.
        if (!instance_) {
            instance_ = new T();
            static_cast<IManager*>(instance_)->Init();
        }
        return *instance_;
    }

    bool IsInit() const { return isInit_; }

    void Init() override { isInit_ = true; }
    void Reset() override {}
    void Clear() override {}

private:
    static inline T* instance_ = nullptr;

    bool isInit_ = false;
};

} // namespace lorimel
