#include "engine/preferences/Preferences.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/preferences/PreferenceFile.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>

namespace lorimel {

namespace {

constexpr int kFramesBetweenRetries = 600;

struct Store {
    PreferenceMap values;
    std::set<std::string> changed;
    std::optional<PreferenceFile> file;
    /// Of the file that was opened, even if only for reading.
    std::filesystem::path path;
    bool failing = false;
    Preferences::Failure failure;
    int framesUntilRetry = 0;
    /// Set as the file opens. The next frame is the one in which the game boots: its changes go with those of the
    /// frame after, so that its picture does not wait for the disk to begin the file's journal.
    bool leavesNextFrame = false;
};

Store& TheStore()
{
    return Immortal<Store>();
}

template <class T>
T Get(std::string_view key, T fallback)
{
    const PreferenceMap& values = TheStore().values;
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, PreferenceValue value)
{
    Store& store = TheStore();
    const auto found = store.values.find(key);
    if (found != store.values.end() && found->second == value)
        return;
    store.values.insert_or_assign(std::string{key}, std::move(value));
    store.changed.emplace(key);
}

/// A file that cannot be read is set aside, and a new one made in its place.
PreferenceFile OpenOrSetAside(const std::filesystem::path& path, PreferenceMap* values = nullptr)
{
    const auto open = [&] {
        PreferenceFile file{path};
        if (values)
            *values = file.ReadAll();
        return file;
    };
    try {
        return open();
    } catch (const PreferenceFile::Error& error) {
        if (!error.Damaged())
            throw;
        const std::filesystem::path aside = PreferenceFile::SetAside(path);
        Log::Warning("The preferences cannot be read ({}) and were set aside as {}", error.what(), aside.string());
        return open();
    }
}

void LoadOrSetAside(const std::filesystem::path& path)
{
    PreferenceMap values;
    TheStore().file.emplace(OpenOrSetAside(path, &values));
    TheStore().values = std::move(values);
}

void NoteFailure(const PreferenceFile::Error& error)
{
    Store& store = TheStore();
    store.failing = true;
    store.failure = {store.path, error.system ? error.system : std::make_error_code(std::errc::io_error)};
    store.framesUntilRetry = kFramesBetweenRetries;
}

/// What stops the game from starting, in the player's words.
std::runtime_error Unusable(const std::filesystem::path& file, const PreferenceFile::Error& error)
{
    if (error.fault == PreferenceFile::Fault::Newer)
        return std::runtime_error(fmt::format(
            "The saved game in {} was made by a newer version of {}, and this version leaves it as it is. Please "
            "play on with the newer version.",
            file.string(), Application::ProductName()));
    return std::runtime_error(fmt::format("{} cannot keep its data in {}: with the names of its files, the path grows "
                                          "too long, past {} bytes. Please start it with a data folder of a shorter "
                                          "path (--data-dir DIR).",
                                          Application::ProductName(), file.parent_path().string(),
                                          PreferenceFile::LongestPath()));
}

/// Costs nothing without changes, and leaves a failing disk alone for a while.
void SaveAtEndOfFrame()
{
    if (std::exchange(TheStore().leavesNextFrame, false))
        return;
    if (TheStore().framesUntilRetry > 0)
        --TheStore().framesUntilRetry;
    else
        Preferences::Save();
}

} // namespace

void Preferences::Open(const std::filesystem::path& file)
{
    static bool savesEachFrame = false;
    if (!std::exchange(savesEachFrame, true))
        FrameLoop::On(FramePhase::Finished, SaveAtEndOfFrame);

    Close();
    TheStore().path = file;
    try {
        LoadOrSetAside(file);
        TheStore().leavesNextFrame = true;
    } catch (const PreferenceFile::Error& error) {
        if (error.fault != PreferenceFile::Fault::Circumstances) {
            // Nothing may be written over a newer version's file, not even after this store was read.
            TheStore() = {};
            throw Unusable(file, error);
        }
        // A full disk or a read-only folder: what was saved is shown, and changes wait until they can be written.
        Log::Error("Cannot open {} for writing ({}): changes are kept until it can be", file.string(), error.what());
        NoteFailure(error);
        try {
            TheStore().values = PreferenceFile::ReadOnly(file);
        } catch (const PreferenceFile::Error& unreadable) {
            if (unreadable.fault == PreferenceFile::Fault::Newer) {
                TheStore() = {};
                throw Unusable(file, unreadable);
            }
            Log::Error("Cannot read {} either ({}): the game starts afresh", file.string(), unreadable.what());
        }
    }
}

void Preferences::Probe(const std::filesystem::path& file)
{
    try {
        PreferenceFile::RequireOwnVersion(file);
    } catch (const PreferenceFile::Error& error) {
        throw Unusable(file, error);
    }
}

void Preferences::Close()
{
    Save();
    TheStore() = {};
}

bool Preferences::HasKey(std::string_view key)
{
    return TheStore().values.contains(key);
}

std::vector<std::string> Preferences::Keys()
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : TheStore().values)
        keys.push_back(key);
    return keys;
}

int Preferences::GetInt(std::string_view key, int fallback)
{
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback)
{
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback)
{
    return Get(key, std::string{fallback});
}

void Preferences::SetInt(std::string_view key, int value)
{
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value)
{
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value)
{
    Set(key, std::move(value));
}

void Preferences::DeleteKey(std::string_view key)
{
    if (TheStore().values.erase(std::string{key}) > 0)
        TheStore().changed.emplace(key);
}

void Preferences::DeleteAll()
{
    for (const std::string& key : Keys())
        DeleteKey(key);
}

bool Preferences::IsFailing()
{
    return TheStore().failing;
}

std::optional<Preferences::Failure> Preferences::LastFailure()
{
    if (!TheStore().failing)
        return std::nullopt;
    return TheStore().failure;
}

bool Preferences::Save()
{
    Store& store = TheStore();
    if (store.changed.empty() || store.path.empty())
        return true;
    try {
        // Whatever took the file's place while the game ran lacks everything, not only the changes.
        if (store.file && !store.file->IsInPlace()) {
            Log::Warning("{} was moved, deleted or replaced while the game ran, and is written anew",
                         store.path.string());
            store.file.reset();
            for (const auto& [key, value] : store.values)
                store.changed.insert(key);
        }
        // The memory holds what the file held when it was read, and the changes since: those are all it lacks.
        if (!store.file)
            store.file.emplace(OpenOrSetAside(store.path));
        try {
            store.file->Write(store.values, store.changed);
        } catch (const PreferenceFile::Error& error) {
            if (!error.Damaged())
                throw;
            // The file in place opens and can no longer be written, as when its table was dropped or its pages
            // spoilt while the game ran: it is set aside, and what the memory holds goes to a new one.
            store.file.reset();
            const std::filesystem::path aside = PreferenceFile::SetAside(store.path);
            Log::Warning("The preferences cannot be written ({}) and were set aside as {}", error.what(),
                         aside.string());
            for (const auto& [key, value] : store.values)
                store.changed.insert(key);
            store.file.emplace(OpenOrSetAside(store.path));
            store.file->Write(store.values, store.changed);
        }
    } catch (const PreferenceFile::Error& error) {
        Log::Error("The preferences could not be saved: {}", error.what());
        NoteFailure(error);
        return false;
    }
    store.changed.clear();
    store.failing = false;
    store.framesUntilRetry = 0;
    return true;
}

} // namespace lorimel
