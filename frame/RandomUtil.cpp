/*
 * Draws integers from one Mersenne Twister shared by the whole process, created on first use and
 * not locked.
 */
#include "frame/RandomUtil.h"

#include <random>

namespace Assets::Scripts::Utils {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

std::int32_t RandomUtil::Range(std::int32_t min, std::int32_t max) {
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<std::int32_t> distribution(min, max - 1);
    return distribution(Generator());
}

void RandomUtil::Seed(std::uint32_t seed) { Generator().seed(seed); }

}  // namespace Assets::Scripts::Utils
