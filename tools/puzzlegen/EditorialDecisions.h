#pragma once
// The stored editorial decisions of one language (editorial/<lang>-*.tsv):
// per answer a verdict (easy, normal, difficult or reject, with ",abbr" for an
// abbreviation), a reason, and a mark per clue: d (direct), i (indirect) or
// x:reason (rejected). One line per answer:
//
//   ANSWER <TAB> VERDICT <TAB> REASON <TAB> clue=MARK <TAB> clue=MARK ...
//
// A clue field splits at its last "="; lines starting with '#' are comments.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace PuzzleGen {

class EditorialDecisions {
public:
    enum class Verdict { Easy, Normal, Difficult, Reject };
    struct Decision {
        Verdict Level = Verdict::Reject;
        bool Abbreviation = false;
        std::string Reason;
        std::map<std::string, char> Clues;  // clue text as written -> 'd', 'i' or 'x'
    };

    // Reads every "<language>-*.tsv" of the folder in name order; the first
    // decision of an answer stands. Throws std::runtime_error on a malformed line.
    static EditorialDecisions Load(const std::filesystem::path& folder, const std::string& language);
    static EditorialDecisions FromText(const std::string& text, const std::string& name);

    // Nothing when the answer was not read.
    const Decision* Find(const std::string& answer) const;
    // The mark of a clue of an answer: of the clue as written, else of one that
    // differs only in the case of its first letter; 0 when the answer or the
    // clue was not read.
    char Mark(const std::string& answer, const std::string& clue) const;
    std::size_t Size() const { return _decisions.size(); }

private:
    void Parse(const std::string& text, const std::string& name);
    std::map<std::string, Decision> _decisions;
};

}  // namespace PuzzleGen
