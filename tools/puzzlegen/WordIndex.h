#pragma once
// Candidate answers of one puzzle grouped by length, in order of preference,
// with one set per (length, position, letter) of the words having that letter
// there, so a slot's candidates narrow by set intersection.

#include <string>
#include <utility>
#include <vector>

#include "tools/puzzlegen/Bitset.h"
#include "tools/puzzlegen/Lexicon.h"

namespace PuzzleGen {

class WordIndex {
public:
    // `words` holds (lexicon entry, preference key); a lower key is tried first.
    WordIndex(const Lexicon& lexicon, std::vector<std::pair<int, double>> words, int maxLength);

    int MaxLength() const { return _maxLength; }
    int Count(int length) const;
    const std::string& Word(int length, int id) const { return _lexicon->Entries()[static_cast<std::size_t>(EntryOf(length, id))].Answer; }
    int EntryOf(int length, int id) const { return _byLength[static_cast<std::size_t>(length)].Entries[static_cast<std::size_t>(id)]; }
    // The letters of a word, `length` of them, from one array per length.
    const char* Letters(int length, int id) const {
        return _byLength[static_cast<std::size_t>(length)].Flat.data() + static_cast<std::size_t>(id) * static_cast<std::size_t>(length);
    }
    const Bitset& All(int length) const { return _byLength[static_cast<std::size_t>(length)].All; }
    const Bitset& WithLetter(int length, int position, char letter) const {
        return _byLength[static_cast<std::size_t>(length)].Letters[static_cast<std::size_t>(position * 26 + (letter - 'A'))];
    }
    // The id of an answer among the words of its length, or -1.
    int IdOf(const std::string& answer) const;

private:
    struct Group {
        std::vector<int> Entries;
        std::string Flat;
        Bitset All;
        std::vector<Bitset> Letters;
    };
    const Lexicon* _lexicon;
    int _maxLength;
    std::vector<Group> _byLength;
};

}  // namespace PuzzleGen
