#pragma once
// A fixed-size set of word numbers, stored 64 to a machine word.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace PuzzleGen {

class Bitset {
public:
    Bitset() = default;
    explicit Bitset(std::size_t size) : _size(size), _words((size + 63) / 64, 0) {}

    std::size_t Size() const { return _size; }
    std::size_t WordCount() const { return _words.size(); }
    std::uint64_t* Data() { return _words.data(); }
    const std::uint64_t* Data() const { return _words.data(); }

    void Set(std::size_t i) { _words[i >> 6] |= std::uint64_t{1} << (i & 63); }
    void Reset(std::size_t i) { _words[i >> 6] &= ~(std::uint64_t{1} << (i & 63)); }
    bool Test(std::size_t i) const { return (_words[i >> 6] >> (i & 63)) & 1; }

    void SetAll() {
        for (auto& w : _words) w = ~std::uint64_t{0};
        if (_size % 64 != 0 && !_words.empty()) _words.back() = (std::uint64_t{1} << (_size % 64)) - 1;
    }

    std::size_t Count() const {
        std::size_t n = 0;
        for (auto w : _words) n += static_cast<std::size_t>(std::popcount(w));
        return n;
    }

    // Keeps only the members also in `other`; returns the count left.
    std::size_t AndWith(const Bitset& other) {
        std::size_t n = 0;
        for (std::size_t i = 0; i < _words.size(); ++i) {
            _words[i] &= other._words[i];
            n += static_cast<std::size_t>(std::popcount(_words[i]));
        }
        return n;
    }

    // Removes the members also in `other`; returns the count left.
    std::size_t AndNotWith(const Bitset& other) {
        std::size_t n = 0;
        for (std::size_t i = 0; i < _words.size(); ++i) {
            _words[i] &= ~other._words[i];
            n += static_cast<std::size_t>(std::popcount(_words[i]));
        }
        return n;
    }

    // Leaves `i` as the only member.
    void KeepOnly(std::size_t i) {
        for (auto& w : _words) w = 0;
        Set(i);
    }

    bool Intersects(const Bitset& other) const {
        for (std::size_t i = 0; i < _words.size(); ++i)
            if (_words[i] & other._words[i]) return true;
        return false;
    }

    // Size of the intersection with `other`, stopping early once it reaches `limit`.
    std::size_t CountAnd(const Bitset& other, std::size_t limit) const {
        std::size_t n = 0;
        for (std::size_t i = 0; i < _words.size() && n < limit; ++i)
            n += static_cast<std::size_t>(std::popcount(_words[i] & other._words[i]));
        return n;
    }

    // The first member at or after `from`, or Size() when there is none.
    std::size_t Next(std::size_t from) const {
        if (from >= _size) return _size;
        std::size_t wi = from >> 6;
        std::uint64_t w = _words[wi] & (~std::uint64_t{0} << (from & 63));
        while (true) {
            if (w != 0) return (wi << 6) + static_cast<std::size_t>(std::countr_zero(w));
            if (++wi >= _words.size()) return _size;
            w = _words[wi];
        }
    }

private:
    std::size_t _size = 0;
    std::vector<std::uint64_t> _words;
};

}  // namespace PuzzleGen
