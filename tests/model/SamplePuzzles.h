#pragma once
// Small puzzle records for the model tests.
//
// Sample5x5 uses all six directions and three two-clue cells; every letter
// of its grid differs from its neighbours so positions are easy to check:
//
//   y\x  1  2  3  4  5
//    1   #  A  #  D  #      # clue cells: (1,1) RightDown + DownRight,
//    2   B  C  D  E  F        (3,1) Down, (5,1) LeftDown + Down,
//    3   #  G  H  I  J        (1,3) Right, (1,5) Right + UpRight
//    4   K  L  M  N  O
//    5   #  P  Q  R  S

#include <string>

#include "model/CrosswordData.h"

namespace Tests {

using Assets::Scripts::Difficulty;
using Assets::Scripts::CrosswordModel::CrosswordData;
using Assets::Scripts::CrosswordModel::QuestionData;
using Assets::Scripts::CrosswordModel::QuestionDirection;

inline QuestionData Clue(int x, int y, std::string text, std::string answer, QuestionDirection direction) {
    QuestionData clue;
    clue.X = x;
    clue.Y = y;
    clue.Question = std::move(text);
    clue.Answer = std::move(answer);
    clue.Direction = direction;
    return clue;
}

inline CrosswordData Sample5x5(Difficulty difficulty = Difficulty::Easy, int number = 1) {
    CrosswordData record;
    record.Number = number;
    record.Difficulty = difficulty;
    record.Width = 5;
    record.Height = 5;
    record.Questions = {
        Clue(1, 1, "Column+two", "ACGLP", QuestionDirection::RightDown),
        Clue(1, 1, "Row two", "BCDEF", QuestionDirection::DownRight),
        Clue(3, 1, "Column+three", "DHMQ", QuestionDirection::Down),
        Clue(5, 1, "Column four", "DEINR", QuestionDirection::LeftDown),
        Clue(5, 1, "Column five", "FJOS", QuestionDirection::Down),
        Clue(1, 3, "Row+three", "GHIJ", QuestionDirection::Right),
        Clue(1, 5, "Row five", "PQRS", QuestionDirection::Right),
        Clue(1, 5, "Row four", "KLMNO", QuestionDirection::UpRight),
    };
    return record;
}

// Reading order of Sample5x5's letter cells, one correct letter each.
inline const std::string Sample5x5Letters = "ADBCDEFGHIJKLMNOPQRS";

}  // namespace Tests
