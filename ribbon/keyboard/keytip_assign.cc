#include "ribbon/keyboard/keytip_assign.h"

#include <algorithm>
#include <map>
#include <set>

#include "ui/text/text.h"

namespace zel {
namespace {

// The A-Z base of U+00C0 to U+024F by canonical decomposition; '.' where there is none.
constexpr std::string_view kLatinBases =
    "AAAAAA.CEEEEIIII.NOOOOO..UUUUY..AAAAAA.CEEEEIIII.NOOOOO..UUUUY.Y"
    "AAAAAACCCCCCCCDD..EEEEEEEEEEGGGGGGGGHH..IIIIIIIII...JJKK.LLLLLL."
    "...NNNNNN...OOOOOO..RRRRRRSSSSSSSSTTTT..UUUUUUUUUUUUWWYYYZZZZZZ."
    "................................OO.............UU..............."
    ".............AAIIOOUUUUUUUUUU.AAAA....GGKKOOOO..J...GG..NNAA...."
    "AAAAEEEEIIIIOOOORRRRUUUUSSTT..HH......AAEEOOOOOOOOYY............"
    "................";

constexpr std::string_view kDigits = "1234567890";
constexpr std::string_view kAll = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

char KeyTipCharOf(char32_t cp) {
  if (cp >= 'a' && cp <= 'z') return static_cast<char>(cp - 'a' + 'A');
  if ((cp >= 'A' && cp <= 'Z') || (cp >= '0' && cp <= '9')) return static_cast<char>(cp);
  if (cp >= 0xC0 && cp < 0xC0 + kLatinBases.size()) {
    const char base = kLatinBases[cp - 0xC0];
    return base == '.' ? 0 : base;
  }
  return 0;
}

std::string Upper(std::string_view keys) {
  std::string out(keys);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// Letters of the caption first (the first one leading), then its digits, then any digit.
std::string SingleCandidates(const std::string& chars) {
  std::string letters, digits;
  for (char c : chars) (c >= 'A' && c <= 'Z' ? letters : digits) += c;
  return letters + digits + std::string(kDigits);
}

struct Level {
  std::set<std::string> taken;  // every key in use, single or double
  std::set<char> prefixes;      // first characters of two-character keys
};

bool TakeSingle(const std::string& candidates, Level& level, std::string& out) {
  for (char c : candidates) {
    const std::string key(1, c);
    if (level.taken.count(key) || level.prefixes.count(c)) continue;
    level.taken.insert(key);
    out = key;
    return true;
  }
  return false;
}

}  // namespace

std::string KeyTipCharacters(std::string_view caption) {
  std::string out;
  for (char32_t cp : ui::DecodeUtf8(caption)) {
    if (const char c = KeyTipCharOf(cp)) out += c;
  }
  return out;
}

bool KeyTipsCollide(std::string_view a, std::string_view b) {
  const std::string ua = Upper(a), ub = Upper(b);
  const size_t common = std::min(ua.size(), ub.size());
  return common > 0 && ua.compare(0, common, ub, 0, common) == 0;
}

bool IsKeyTip(std::string_view keys) {
  if (keys.empty() || keys.size() > 2) return false;
  return std::all_of(keys.begin(), keys.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  });
}

namespace {

// One level's assignment in its phases: the host's keys, single defaults, then for a crowded
// level the prefixes and the second characters.
class Assignment {
 public:
  Assignment(const std::vector<KeyTipItem>& items, std::vector<size_t>* fell_back)
      : items_(items), keys_(items.size()), kept_fixed_(items.size()), fell_back_(fell_back) {}

  std::vector<std::string> Run() {
    KeepFixed();
    const std::vector<size_t> crowded = GiveSingles();
    if (crowded.empty()) return keys_;
    std::vector<size_t> doubles = ChoosePrefixes(crowded);
    FreePrefixes(crowded, doubles);
    std::sort(doubles.begin(), doubles.end());
    for (size_t i : doubles) CompleteDouble(i);
    return keys_;
  }

 private:
  void KeepFixed() {
    for (size_t i = 0; i < items_.size(); ++i) {
      if (!IsKeyTip(items_[i].fixed)) continue;
      if (TakenByEarlier(i)) {
        if (fell_back_ != nullptr) fell_back_->push_back(i);
        continue;
      }
      keys_[i] = Upper(items_[i].fixed);
      kept_fixed_[i] = true;
      level_.taken.insert(keys_[i]);
      if (keys_[i].size() == 2) level_.prefixes.insert(keys_[i][0]);
      if (keys_[i].size() == 1) fixed_singles_.insert(keys_[i][0]);
    }
  }

  // Whether typing item i's fixed keys could reach an earlier item kept with its own.
  bool TakenByEarlier(size_t i) const {
    for (size_t j = 0; j < i; ++j) {
      if (!keys_[j].empty() && KeyTipsCollide(keys_[j], items_[i].fixed)) return true;
    }
    return false;
  }

  // Returns the items no single key is left for.
  std::vector<size_t> GiveSingles() {
    std::vector<size_t> crowded;
    for (size_t i = 0; i < items_.size(); ++i) {
      if (!keys_[i].empty()) continue;
      if (!TakeSingle(SingleCandidates(KeyTipCharacters(items_[i].caption)), level_, keys_[i])) {
        crowded.push_back(i);
      }
    }
    return crowded;
  }

  // A crowded item leads with its first character whose group has room; returns the items
  // that get two characters so far.
  std::vector<size_t> ChoosePrefixes(const std::vector<size_t>& crowded) {
    std::vector<size_t> doubles;
    std::map<char, int> group_size;
    for (size_t i : crowded) {
      const std::string chars = KeyTipCharacters(items_[i].caption) + std::string(kAll);
      // A group holds 36 keys, one of them perhaps for the single it displaces.
      const auto prefix = std::find_if(chars.begin(), chars.end(), [&](char c) {
        return !fixed_singles_.count(c) && group_size[c] < 35;
      });
      if (prefix == chars.end()) continue;  // no group has room: no keys
      ++group_size[*prefix];
      keys_[i] = std::string(1, *prefix);  // completed by CompleteDouble
      level_.prefixes.insert(*prefix);
      doubles.push_back(i);
    }
    return doubles;
  }

  // A default single on a prefix moves to two characters with it, so typing it is never
  // ambiguous.
  void FreePrefixes(const std::vector<size_t>& crowded, std::vector<size_t>& doubles) {
    for (size_t i = 0; i < items_.size(); ++i) {
      if (keys_[i].size() != 1 || kept_fixed_[i]) continue;
      if (!level_.prefixes.count(keys_[i][0])) continue;
      if (std::find(crowded.begin(), crowded.end(), i) != crowded.end()) continue;
      level_.taken.erase(keys_[i]);
      doubles.push_back(i);
    }
  }

  void CompleteDouble(size_t i) {
    const char prefix = keys_[i][0];
    const std::string chars = KeyTipCharacters(items_[i].caption);
    const std::string seconds = (chars.empty() ? "" : chars.substr(1)) + std::string(kAll);
    keys_[i].clear();
    for (char c : seconds) {
      const std::string key{prefix, c};
      if (level_.taken.count(key)) continue;
      level_.taken.insert(key);
      keys_[i] = key;
      return;
    }
  }

  const std::vector<KeyTipItem>& items_;
  std::vector<std::string> keys_;
  std::vector<bool> kept_fixed_;
  Level level_;
  std::set<char> fixed_singles_;
  std::vector<size_t>* fell_back_;
};

}  // namespace

std::vector<std::string> AssignKeyTips(const std::vector<KeyTipItem>& items,
                                       std::vector<size_t>* fell_back) {
  return Assignment(items, fell_back).Run();
}

}  // namespace zel
