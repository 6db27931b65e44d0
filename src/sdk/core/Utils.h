/// Small helpers that the SDK and the game share. None keeps state.
#pragma once

#include "engine/core/Checked.h"
#include "engine/core/OrderedMap.h"
#include "engine/object/Handle.h"
#include "sdk/core/NameValueCollection.h"

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lorimel {

class Animator;
class DateTime;
class SceneObject;

namespace Utils {

/// "1,234,567".
std::string FormatNumber(std::int64_t number);
template <std::floating_point Number>
std::string FormatNumber(Number number)
{
    return FormatNumber(static_cast<std::int64_t>(std::llround(number)));
}
/// "$1,234.50".
std::string FormatMoney(float amount);
/// "12.5K" or "3.0M".
std::string FormatSize(float bytes);
/// Fills in %d, %h, %m and %s (doubled for two digits) and %ms. A unit wraps only when the next larger one is in the
/// format too: "%mm:%ss" shows 3,700 seconds as "61:40".
std::string GetTimeString(std::string format, int seconds);
/// The local date of a time in milliseconds since 1970.
std::string GetTimeStampDateString(double timeStamp, std::string_view format);
/// The local date and time now, in a form that `DateTime::Parse` reads.
std::string GetDateString();
std::string GetLevelDisplay(int levelId);

/// Since 1970. All times and days from here on are UTC.
std::int64_t TotalSeconds();
std::int64_t TotalMilliseconds();
DateTime Now();
DateTime ParseTime(std::int64_t seconds);
DateTime ParseTimeMilliSecond(std::int64_t milliseconds);
DateTime ParseTimeFromNow(std::int64_t countdown);
/// Seconds until then; negative when it is past.
double Countdown(DateTime time);
double Countdown(std::int64_t seconds);
double PastTime(DateTime pastTime);
int GetDayBySeconds(std::int64_t seconds);
/// The midnights between two times, in either order.
int GetDayInterval(std::int64_t seconds1, std::int64_t seconds2);
bool IsSameDay(std::int64_t seconds1, std::int64_t seconds2);
std::int64_t GetTomorrowTimestamp();

/// A position, drawn by weight; 0 when there is no weight at all.
int RandomByWeight(std::span<const int> weights);
/// An id, drawn by weight; the last when there is no weight at all, and 0 for an empty map.
int RandomByWeight(const OrderedMap<int, int>& weightsById);
/// The numbers from `first` to `last` inclusive, shuffled, though not evenly.
std::vector<int> GetRandomList(int first, int last);

/// The text without what the regular expression matches. It works on whole characters; "\\p{C}" is `Validate`.
std::string RemoveEmoji(std::string_view text, std::string_view pattern);
/// The text without control, format, private and unassigned characters, and without all beyond U+FFFF.
std::string Validate(std::string_view text);
/// The text without the pictographs and the first animal and food emoji.
std::string ValidateEx(std::string_view text);
/// Upper-case hexadecimal; characters outside ASCII count as "?".
std::string GetMD5Hash(std::string_view text);
/// The pairs after the first "?", or of the whole text without one. Nothing is percent-decoded.
NameValueCollection ParseQueryString(std::string_view text);

/// The player id as players see it.
std::string PlayerIdToString(std::uint64_t playerId);
/// Throws for text that is not hexadecimal.
std::uint64_t StringToPlayerId(std::string_view text);

/// Stores a preference under the save's cipher. Empty data throws.
void SaveToLocal(std::string_view key, std::string_view data);
/// Throws when the stored value cannot be deciphered.
std::string ReadFromLocal(std::string_view key, std::string_view defaultData = {});

/// -1 when no element qualifies.
template <class T, class Condition>
int ArrayFindIndex(const std::vector<T>& array, Condition condition)
{
    const auto found = std::ranges::find_if(array, condition);
    return found == array.end() ? -1 : static_cast<int>(found - array.begin());
}

template <class T, class Condition>
Checked<const T> ArrayFind(const std::vector<T>& array, Condition condition)
{
    const int index = ArrayFindIndex(array, condition);
    return index < 0 ? nullptr : &array[index];
}

template <class T>
[[nodiscard]] std::vector<T> ArrayAdd(std::vector<T> array, T item)
{
    array.push_back(std::move(item));
    return array;
}

template <class T>
std::string ArrayToString(const std::vector<T>& array)
{
    return fmt::to_string(fmt::join(array, ","));
}

/// Snaps the object's turn about the vertical to the nearest quarter.
void AmendBuildingRotation(SceneObject& object);
void JumpToAnimation(Animator& animator, const std::string& stateName, float normalizedTime);
/// Fetches an address, holding up the frame until it has answered. Empty on failure.
std::string WWWLoadText(const std::string& address);

using AdvertisingIdCallback =
    std::function<void(const std::string& id, bool trackingEnabled, const std::string& error)>;
/// Answers in a later frame.
void GetADIDByPlatformAsync(AdvertisingIdCallback callback);

} // namespace Utils

} // namespace lorimel
