/*
 * Reads a list of permitted layout exceptions and answers whether a control path, or a pair of
 * paths, is covered by it. Parse keeps the well-formed entries in file order and reports the
 * others by line number without stopping. The queries search in that order and credit the first
 * match by raising its use count, so an entry shadowed by an earlier one gains no uses.
 */
#include "AllowList.h"

#include <sstream>

#include "platform/core/SameText.h"

namespace pagerender {

namespace {

bool GlobFrom(std::string_view p, std::string_view s) {
  // Iterative match with one remembered star: linear enough for control names.
  size_t pi = 0, si = 0, star = std::string_view::npos, mark = 0;
  while (si < s.size()) {
    if (pi < p.size() && (p[pi] == '?' || p[pi] == s[si])) {
      ++pi;
      ++si;
    } else if (pi < p.size() && p[pi] == '*') {
      star = pi++;
      mark = si;
    } else if (star != std::string_view::npos) {
      // After a mismatch the last star swallows one more character and matching resumes behind it.
      // For "a*c" on "abcc" the star first takes nothing, then "b", then "bc", and the final "c"
      // matches. Earlier stars need no second try.
      pi = star + 1;
      si = ++mark;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  return pi == p.size();
}

}  // namespace

bool PathMatches(std::string_view pattern, std::string_view path) {
  return GlobFrom(platform::LowerCaseAscii(pattern), platform::LowerCaseAscii(path));
}

TAllowList TAllowList::Parse(std::string_view text, std::vector<std::string>& errors) {
  TAllowList list;
  std::istringstream in{std::string(text)};
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string kind;
    if (!(words >> kind)) continue;
    TEntry e;
    e.line = number;
    e.overlap = kind == "overlap";
    e.cut = kind == "cut";
    if (!e.overlap && !e.cut && kind != "text") {
      errors.push_back("line " + std::to_string(number) + ": unknown entry '" + kind + "'");
      continue;
    }
    words >> e.first;
    if (e.overlap) words >> e.second;
    // The rest of the line is the reason, blanks included. When words run out, the reads fail and
    // leave their strings empty, so the single test below catches every missing part.
    std::getline(words >> std::ws, e.reason);
    while (!e.reason.empty() && (e.reason.back() == ' ' || e.reason.back() == '\r')) e.reason.pop_back();
    if (e.first.empty() || (e.overlap && e.second.empty()) || e.reason.empty()) {
      errors.push_back("line " + std::to_string(number) + ": an entry needs its pattern(s) and a reason");
      continue;
    }
    list.entries_.push_back(std::move(e));
  }
  return list;
}

bool TAllowList::AllowsOverlap(std::string_view pathA, std::string_view pathB) {
  for (TEntry& e : entries_) {
    if (!e.overlap) continue;
    // Both orders are tried, because the caller's pair comes in tree order, not in the order of
    // the entry's patterns.
    if ((PathMatches(e.first, pathA) && PathMatches(e.second, pathB)) ||
        (PathMatches(e.first, pathB) && PathMatches(e.second, pathA))) {
      ++e.uses;
      return true;
    }
  }
  return false;
}

bool TAllowList::AllowsText(std::string_view path) { return AllowsSingle(false, path); }

bool TAllowList::AllowsCut(std::string_view path) { return AllowsSingle(true, path); }

bool TAllowList::AllowsSingle(bool cut, std::string_view path) {
  for (TEntry& e : entries_) {
    // Overlap entries also have cut false, so without the first test they would answer for text.
    if (!e.overlap && e.cut == cut && PathMatches(e.first, path)) {
      ++e.uses;
      return true;
    }
  }
  return false;
}

}  // namespace pagerender
