/*
 * Turns played games into Markdown, one row per level under a heading per folder. Write copies
 * moves and scores into lists of their own for Median, which sorts its copy, so Row::games keeps
 * its seed order. That order matters, because the seed numbers in the last column come from the
 * index.
 */
#include "ProofTable.h"

#include <algorithm>

namespace quadrille {

int ProofTable::Wins(const Row& row) {
  return static_cast<int>(std::count_if(row.games.begin(), row.games.end(),
                                        [](const ProofGame::Result& g) { return g.Won(); }));
}

int ProofTable::Median(std::vector<int> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // For an even count this is the upper of the two middle values: 3, 5, 8, 9 gives index 2, so 8.
  return values[values.size() / 2];
}

void ProofTable::Write(std::ostream& out,
                       const std::vector<std::pair<std::string, std::vector<Row>>>& folders,
                       int seeds) {
  out << "# Level proof\n\n"
      << "Every level played to its end by the built-in player under seeds 1 to " << seeds
      << ", as `quadrille --headless --start level:N --autoplay --seed S` plays it (a daily "
         "level N as the day N - 1 after 2024-01-01). Written by `quadrille_levelprover`; "
         "regenerate it after changing the levels or the player.\n";
  for (const auto& [folder, rows] : folders) {
    out << "\n## " << folder << "\n\n"
        << "| level | board | goals | wins of " << seeds
        << " | median moves | median score | won with seeds |\n"
        << "|---|---|---|---|---|---|---|\n";
    for (const Row& row : rows) {
      std::vector<int> moves, scores;
      std::string won;
      for (size_t i = 0; i < row.games.size(); ++i) {
        moves.push_back(row.games[i].moves);
        scores.push_back(row.games[i].score);
        // Wins at indexes 0 and 3 are listed as "1 4".
        if (row.games[i].Won()) won += (won.empty() ? "" : " ") + std::to_string(i + 1);
      }
      out << "| " << row.level << " | " << row.board << " | " << row.goals << " | " << Wins(row)
          << " | " << Median(moves) << " | " << Median(scores) << " | " << won << " |\n";
    }
  }
}

}  // namespace quadrille
