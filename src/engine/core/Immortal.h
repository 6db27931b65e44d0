#pragma once

namespace lorimel {

/// The process's one T, made on first use and never destroyed, so that it is safe to use while statics die.
template <class T>
T& Immortal()
{
    static T* const instance = new T();
    return *instance;
}

} // namespace lorimel
