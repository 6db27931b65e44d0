#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lorimel {

/// Puts back what a test changed in the process, the latest change first, when the restorer goes.
///
/// The game's services belong to the whole process: one event bus, one clock, one data folder, singletons made on
/// first use. A test binary runs all its tests in one process, in whatever order gtest picks, so a fixture that leaves
/// a subscription, a replaced clock or a changed setting behind breaks a test that comes later. Every such change a
/// fixture makes goes through a restorer:
///
///     class CoinsTest : public WorldTest {
///     protected:
///         CoinsTest()
///         {
///             restore.Set(Application::DataFolder, Application::SetDataFolder, folder.Path()); // getter, setter
///             restore.Set(ConfigurationController::Instance().Socket_IO_Enabled, false);       // a plain field
///             restore.Subscribe<CoinsChanged>(EventManager::Instance(), [this](auto&) { ++changes; });
///             Clock::Replace(clock);
///             restore.Then([] { Clock::Replace(nullptr); });                                 // anything else
///         }
///
///         int changes = 0;
///         Restorer restore; // the last member, so that it undoes first, while what its callbacks touch still lives
///     };
///
/// WorldTest has one, `restore`, which undoes after the world is emptied; a fixture whose callbacks capture `this`
/// keeps a restorer of its own as its last member. Restorers nest as their owners do, so the whole chain unwinds in
/// reverse order of creation. An undo that throws fails the test and the others still run.
///
/// A plain field is kept by reference, so it must outlive the restorer: a field of a process-long service, never one of
/// a singleton that ends with a game (`RunSingletons`), which has already gone when the restorer undoes.
class Restorer {
public:
    Restorer() = default;
    Restorer(const Restorer&) = delete;
    Restorer& operator=(const Restorer&) = delete;
    ~Restorer() { UndoAll(); }

    /// Runs `undo` when the restorer goes, before whatever was given to it earlier.
    void Then(std::function<void()> undo) { undos_.push_back(std::move(undo)); }

    /// Undoes everything now, latest first, and starts afresh.
    void UndoAll()
    {
        while (!undos_.empty()) {
            const std::function<void()> undo = std::move(undos_.back());
            undos_.pop_back();
            try {
                undo();
            } catch (const std::exception& failure) {
                ADD_FAILURE() << "could not put the process back: " << failure.what();
            }
        }
    }

    /// Gives `variable` the value, and its present one back at the end.
    template <class T, class U>
    void Set(T& variable, U&& value)
    {
        Then([&variable, kept = variable]() mutable { variable = std::move(kept); });
        variable = std::forward<U>(value);
    }

    /// Gives `variable` back its present value at the end, whatever the test sets it to.
    template <class T>
    void Keep(T& variable)
    {
        Then([&variable, kept = variable]() mutable { variable = std::move(kept); });
    }

    /// Gives what `read` gives now back to `write` at the end.
    template <class Read, class Write>
    void Keep(Read read, Write write)
    {
        Then([write, kept = read()] { write(kept); });
    }

    /// Passes the value to `write` now, and what `read` gives now to `write` at the end.
    template <class Read, class Write, class U>
    void Set(Read read, Write write, U&& value)
    {
        Then([write, kept = read()] { write(kept); });
        write(std::forward<U>(value));
    }

    /// Puts `value` in the owning slot, and what the slot held back at the end, when `value` goes.
    template <class T, class U>
    void Replace(std::unique_ptr<T>& slot, std::unique_ptr<U> value)
    {
        T* const kept = slot.release();
        Then([&slot, kept] { slot.reset(kept); });
        slot = std::move(value);
    }

    /// Gives the environment variable the value, or takes it away when the value is null, and puts back at the end
    /// what it was, or that it was not there.
    void SetEnvironment(const char* name, const char* value)
    {
        const char* const present = std::getenv(name);
        Then([name = std::string{name}, kept = present ? std::optional<std::string>{present} : std::nullopt] {
            if (kept)
                ::setenv(name.c_str(), kept->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        });
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }

    /// Subscribes the callback to events of class `Event` on the bus until the end. The result is the bus's handle.
    template <class Event, class Bus, class Callback>
    auto Subscribe(Bus& bus, Callback callback)
    {
        auto* const handler = bus.template Subscribe<Event>(std::function<void(const Event&)>(std::move(callback)));
        Then([&bus, handler] { bus.Unsubscribe(handler); });
        return handler;
    }

private:
    std::vector<std::function<void()>> undos_;
};

} // namespace lorimel
