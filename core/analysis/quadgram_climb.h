// Hill climbing on quadgrams for a key whose letters each decide an
// interleaved share of the text: letter i of the text belongs to unit
// i mod length (the column of a repeated keyword's letter, the chain of a
// classic auto-key's primer letter). A unit takes one of 26 values; the
// fill writes the plain letters a unit's value gives. A change of one unit
// is scored on the quadgrams it touches only.
#ifndef CORE_ANALYSIS_QUADGRAM_CLIMB_H_
#define CORE_ANALYSIS_QUADGRAM_CLIMB_H_

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace core::analysis {

// Fill: void(int unit, int value, std::vector<uint8_t>& plain), writing
// the plain letters unit, unit + length, unit + 2·length, ...
template <class Fill>
class QuadgramClimber {
 public:
  QuadgramClimber(size_t letters, int length, const int16_t* quadgrams,
                  Fill fill)
      : length_(length),
        quadgrams_(quadgrams),
        fill_(std::move(fill)),
        plain_(letters),
        values_(length, 0) {}

  // Sets every unit; returns the score of the whole decryption.
  int64_t Set(const std::vector<int>& values) {
    for (int u = 0; u < length_; ++u) SetUnit(u, values[u]);
    return Total();
  }

  int64_t Total() const {
    int64_t sum = 0;
    for (size_t i = 0; i + 3 < plain_.size(); ++i) sum += Quad(i);
    return sum;
  }

  // Coordinate ascent: each unit takes its best value with the others
  // fixed, until a full sweep changes nothing. Returns the score.
  int64_t Climb(int64_t score) {
    bool changed = true;
    for (int sweeps = 0; changed && sweeps < 50; ++sweeps) {
      changed = false;
      for (int u = 0; u < length_; ++u) {
        const int old_value = values_[u];
        int best_value = old_value;
        const int64_t before = Touched(u);
        int64_t best = before;
        for (int v = 0; v < 26; ++v) {
          if (v == old_value) continue;
          SetUnit(u, v);
          const int64_t value = Touched(u);
          if (value > best) {
            best = value;
            best_value = v;
          }
        }
        SetUnit(u, best_value);
        if (best_value != old_value) {
          changed = true;
          score += best - before;
        }
      }
    }
    return score;
  }

  // Neighbouring units changed together: a pair of wrong letters that
  // single changes cannot mend, one at a time, makes worse text. Returns
  // the new score; true in *improved when something changed.
  int64_t PairSweep(int64_t score, bool* improved) {
    *improved = false;
    if (length_ < 2) return score;
    for (int u = 0; u < length_; ++u) {
      const int w = (u + 1) % length_;
      const int old_u = values_[u];
      const int old_w = values_[w];
      const int64_t before = TouchedPair(u);
      int64_t best = before;
      int best_u = old_u;
      int best_w = old_w;
      for (int a = 0; a < 26; ++a) {
        SetUnit(u, a);
        for (int b = 0; b < 26; ++b) {
          SetUnit(w, b);
          const int64_t value = TouchedPair(u);
          if (value > best) {
            best = value;
            best_u = a;
            best_w = b;
          }
        }
      }
      SetUnit(u, best_u);
      SetUnit(w, best_w);
      if (best > before) {
        *improved = true;
        score += best - before;
      }
    }
    return score;
  }

  // Coordinate ascent and pair sweeps until neither finds anything.
  int64_t DeepClimb(int64_t score) {
    score = Climb(score);
    for (int round = 0; round < 10; ++round) {
      bool improved = false;
      score = PairSweep(score, &improved);
      if (!improved) break;
      score = Climb(score);
    }
    return score;
  }

  const std::vector<int>& values() const { return values_; }

 private:
  int64_t Quad(size_t i) const {
    const int index =
        ((plain_[i] * 26 + plain_[i + 1]) * 26 + plain_[i + 2]) * 26 +
        plain_[i + 3];
    return quadgrams_[index];
  }

  void SetUnit(int u, int value) {
    values_[u] = value;
    fill_(u, value, plain_);
  }

  // The sum of the quadgrams that hold a letter of unit u. With fewer than
  // four units they overlap, so the whole text is summed.
  int64_t Touched(int u) const {
    if (length_ < 4) return Total();
    const int64_t n = static_cast<int64_t>(plain_.size());
    int64_t sum = 0;
    for (int64_t i = u; i < n; i += length_) {
      const int64_t from = std::max<int64_t>(0, i - 3);
      const int64_t to = std::min<int64_t>(i, n - 4);
      for (int64_t k = from; k <= to; ++k) sum += Quad(static_cast<size_t>(k));
    }
    return sum;
  }

  // The quadgrams that hold a letter of unit u or of the unit after it
  // (cyclically).
  int64_t TouchedPair(int u) const {
    if (length_ < 8) return Total();
    const int64_t n = static_cast<int64_t>(plain_.size());
    int64_t sum = 0;
    for (int64_t i = u - length_; i < n; i += length_) {
      const int64_t from = std::max<int64_t>(0, i - 3);
      const int64_t to = std::min<int64_t>(i + 1, n - 4);
      for (int64_t k = from; k <= to; ++k) sum += Quad(static_cast<size_t>(k));
    }
    return sum;
  }

  const int length_;
  const int16_t* quadgrams_;
  Fill fill_;
  std::vector<uint8_t> plain_;
  std::vector<int> values_;
};

struct ClimbPlan {
  int restarts = 0;       // climbs by single units
  int deep_restarts = 0;  // then climbs with pair sweeps as well
};

struct ClimbedKey {
  std::vector<int> values;
  int64_t score = 0;
};

// The best values by climbing from the fits' first choices (ranked[u] is
// unit u's values, likeliest first), or from `from` when given, and then
// from perturbations of the best so far: a few units changed at random,
// half of them, or a fresh start from the fits with runners-up among each
// unit's first `choices`.
template <class Fill>
ClimbedKey ClimbFromFits(QuadgramClimber<Fill>& climber,
                         const std::vector<std::array<int, 26>>& ranked,
                         int choices, const ClimbPlan& plan,
                         const std::vector<int>* from,
                         std::mt19937_64& random) {
  const int length = static_cast<int>(ranked.size());
  std::vector<int> start(length);
  for (int u = 0; u < length; ++u) start[u] = ranked[u][0];
  ClimbedKey best;
  best.score = climber.Climb(climber.Set(from != nullptr ? *from : start));
  best.values = climber.values();

  std::uniform_int_distribution<int> unit(0, length - 1);
  std::uniform_int_distribution<int> letter(0, 25);
  std::uniform_int_distribution<int> top(0, choices - 1);
  auto perturbed = [&](int r) {
    std::vector<int> values = best.values;
    if (r % 3 == 2) {
      for (int u = 0; u < length; ++u) values[u] = ranked[u][top(random)];
    } else {
      const int changes = r % 3 == 0 ? 1 + length / 8 : 1 + length / 2;
      for (int c = 0; c < changes; ++c) values[unit(random)] = letter(random);
    }
    return values;
  };
  auto keep = [&best, &climber](int64_t score) {
    if (score <= best.score) return false;
    best.score = score;
    best.values = climber.values();
    return true;
  };

  int unchanged = 0;
  for (int r = 0; r < plan.restarts && unchanged < plan.restarts / 2 + 2; ++r) {
    unchanged =
        keep(climber.Climb(climber.Set(perturbed(r)))) ? 0 : unchanged + 1;
  }
  if (plan.deep_restarts > 0) {
    keep(climber.DeepClimb(climber.Set(best.values)));
    for (int r = 0; r < plan.deep_restarts; ++r) {
      keep(climber.DeepClimb(climber.Set(perturbed(r))));
    }
  }
  return best;
}

}  // namespace core::analysis

#endif  // CORE_ANALYSIS_QUADGRAM_CLIMB_H_
