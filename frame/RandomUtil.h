#pragma once
// Shuffling on top of the random generator's integer draw in [min, max).

#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace Assets::Scripts::Utils {

class RandomUtil {
public:
    RandomUtil() = delete;

    // An integer draw in [min, max); min when the range is empty.
    using IntDraw = std::function<std::int32_t(std::int32_t min, std::int32_t max)>;

    // The process generator's draw.
    static std::int32_t Range(std::int32_t min, std::int32_t max);
    // Restarts the process generator from a seed (for reproducible runs).
    static void Seed(std::uint32_t seed);

    // For k = 1 to length - 1, in this order: j = draw in [0, k + 1); swap
    // elements k and j. Fewer than two elements: no draw, no change.
    template <class T>
    static void ShuffleArray(std::span<T> array, const IntDraw& draw) {
        for (std::size_t k = 1; k < array.size(); ++k) {
            const auto j = static_cast<std::size_t>(draw(0, static_cast<std::int32_t>(k + 1)));
            std::swap(array[k], array[j]);
        }
    }
    template <class T>
    static void ShuffleArray(std::span<T> array) {
        ShuffleArray(array, IntDraw(&RandomUtil::Range));
    }
    template <class T>
    static void ShuffleArray(std::vector<T>& array, const IntDraw& draw) {
        ShuffleArray(std::span<T>(array), draw);
    }
    template <class T>
    static void ShuffleArray(std::vector<T>& array) {
        ShuffleArray(std::span<T>(array));
    }

    // Copies the list into an array, shuffles that with ShuffleArray, clears the
    // list and refills it from the array.
    template <class List>
    static void Shuffle(List& list, const IntDraw& draw) {
        std::vector<typename List::value_type> array(list.begin(), list.end());
        ShuffleArray(std::span(array), draw);
        list.clear();
        for (auto& item : array) list.push_back(std::move(item));
    }
    template <class List>
    static void Shuffle(List& list) {
        Shuffle(list, IntDraw(&RandomUtil::Range));
    }
};

}  // namespace Assets::Scripts::Utils
