#include "ribbon/keytip_assign.h"

#include <algorithm>
#include <map>
#include <set>

#include "ui/model/text.h"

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

bool IsKeyTip(std::string_view keys) {
  if (keys.empty() || keys.size() > 2) return false;
  return std::all_of(keys.begin(), keys.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  });
}

std::vector<std::string> AssignKeyTips(const std::vector<KeyTipItem>& items) {
  std::vector<std::string> keys(items.size());
  Level level;
  for (size_t i = 0; i < items.size(); ++i) {
    if (!IsKeyTip(items[i].fixed)) continue;
    keys[i] = Upper(items[i].fixed);
    level.taken.insert(keys[i]);
    if (keys[i].size() == 2) level.prefixes.insert(keys[i][0]);
  }
  std::vector<size_t> crowded;  // items no single key is left for
  std::set<std::string> fixed_singles;
  for (const std::string& k : level.taken) {
    if (k.size() == 1) fixed_singles.insert(k);
  }
  for (size_t i = 0; i < items.size(); ++i) {
    if (!keys[i].empty()) continue;
    if (!TakeSingle(SingleCandidates(KeyTipCharacters(items[i].caption)), level, keys[i])) {
      crowded.push_back(i);
    }
  }
  if (crowded.empty()) return keys;
  // A crowded item leads with its first character; a default single on that character moves
  // to two characters with it, so that the prefix is free.
  std::vector<size_t> doubles;
  std::map<char, int> group_size;
  for (size_t i : crowded) {
    const std::string chars = KeyTipCharacters(items[i].caption) + std::string(kAll);
    char prefix = 0;
    for (char c : chars) {
      // A group holds 36 keys, one of them perhaps for the single it displaces.
      if (!fixed_singles.count(std::string(1, c)) && group_size[c] < 35) {
        prefix = c;
        break;
      }
    }
    if (prefix == 0) continue;  // no group has room: no keys
    ++group_size[prefix];
    keys[i] = std::string(1, prefix);  // the prefix, completed below
    level.prefixes.insert(prefix);
    doubles.push_back(i);
  }
  for (size_t i = 0; i < items.size(); ++i) {
    if (keys[i].size() != 1 || !items[i].fixed.empty()) continue;
    if (level.prefixes.count(keys[i][0]) &&
        std::find(crowded.begin(), crowded.end(), i) == crowded.end()) {
      level.taken.erase(keys[i]);
      doubles.push_back(i);
    }
  }
  std::sort(doubles.begin(), doubles.end());
  for (size_t i : doubles) {
    const char prefix = keys[i][0];
    const std::string chars = KeyTipCharacters(items[i].caption);
    const std::string seconds = (chars.empty() ? "" : chars.substr(1)) + std::string(kAll);
    keys[i].clear();
    for (char c : seconds) {
      const std::string key{prefix, c};
      if (level.taken.count(key)) continue;
      level.taken.insert(key);
      keys[i] = key;
      break;
    }
  }
  return keys;
}

}  // namespace zel
