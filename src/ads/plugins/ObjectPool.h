/*
 * Hands out spare objects before making new ones, and takes them back through `Free`. A caller
 * owns what `Alloc` returns. Each type's pool enrols itself in a shared signal at its first `Get`,
 * and `ObjectPool::Shrink` reaches the enrolled pools through it.
 */
#pragma once

#include "engine/core/Immortal.h"
#include "engine/core/Signal.h"

#include <memory>
#include <vector>

namespace lorimel::PluginStructs {

/// Spare records of one type. One that is reused still holds what it held.
template <class T>
class ObjectPoolImp {
public:
    std::unique_ptr<T> Alloc()
    {
        if (spare_.empty())
            return std::make_unique<T>();
        std::unique_ptr<T> object = std::move(spare_.back());
        spare_.pop_back();
        return object;
    }

    void Free(std::unique_ptr<T> object) { spare_.push_back(std::move(object)); }
    // Destroys the later half, rounded up: five spares become two, and one becomes none.
    void Shrink() { spare_.resize(spare_.size() / 2); }
    std::size_t Count() const { return spare_.size(); }

private:
    std::vector<std::unique_ptr<T>> spare_;
};

/// The one pool of each type.
class ObjectPool {
public:
    template <class T>
    static ObjectPoolImp<T>& Get()
    {
        // The static is initialised once, so a pool is enrolled once and halved once per `Shrink`.
        static ObjectPoolImp<T>& pool = Enrol(Immortal<ObjectPoolImp<T>>());
        return pool;
    }

    static void Shrink() { Immortal<ObjectPool>().shrinking_.Raise(); }

private:
    template <class Pool>
    static Pool& Enrol(Pool& pool)
    {
        Immortal<ObjectPool>().shrinking_.Add(&pool, &Pool::Shrink);
        return pool;
    }

    Signal<> shrinking_;
};

} // namespace lorimel::PluginStructs
