/*
 * Picks by weight and shuffles a run of numbers. Both weighted picks share one draw and differ in
 * their fallback when it finds nothing.
 */
#include "engine/core/Random.h"
#include "sdk/core/Utils.h"

#include <numeric>
#include <optional>

namespace lorimel::Utils {

namespace {

std::optional<int> DrawPosition(std::span<const int> weights)
{
    int draw = Random::Range(0, std::reduce(weights.begin(), weights.end()));
    for (int position = 0; position < std::ssize(weights); ++position) {
        // Weights 2, 3 and 5 with a draw of 4 leave 2, then -1, which picks position 1.
        draw -= weights[position];
        if (draw < 0)
            return position;
    }
    return std::nullopt;
}

} // namespace

int RandomByWeight(std::span<const int> weights)
{
    return DrawPosition(weights).value_or(0);
}

int RandomByWeight(const OrderedMap<int, int>& weightsById)
{
    if (weightsById.empty())
        return 0;
    std::vector<int> weights;
    for (const auto& [id, weight] : weightsById)
        weights.push_back(weight);
    return std::next(weightsById.begin(), DrawPosition(weights).value_or(weights.size() - 1))->first;
}

std::vector<int> GetRandomList(int first, int last)
{
    std::vector<int> numbers(std::max(last - first + 1, 0));
    std::iota(numbers.begin(), numbers.end(), first);
    // Swaps only move numbers about, so each one from `first` to `last` stays in the list exactly
    // once.
    for (int& number : numbers)
        std::swap(number, numbers[Random::Range(first, last) - first]);
    return numbers;
}

} // namespace lorimel::Utils
