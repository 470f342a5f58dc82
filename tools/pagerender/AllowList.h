#pragma once
// The screen's intended overlaps and clipped texts, read from a text file (AllowList.txt
// beside this source). One entry a line, '#' starts a comment:
//
//   overlap  PATTERN  PATTERN  reason     two shown controls may overlap
//   text     PATTERN           reason     a control's text may reach outside it or be clipped
//   cut      PATTERN           reason     a control may reach outside its parent
//
// A PATTERN names controls by their path below the screen: the control's name, or
// "Manager/Name" for a control on a sub-page manager's pages; '*' stands for any run of
// characters (across '/' too), '?' for one; case does not matter. An overlap entry allows a
// pair when one control matches the first pattern and the other the second. Every entry
// must give its reason.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pagerender {

// Glob match of a control path, case-insensitive.
bool PathMatches(std::string_view pattern, std::string_view path);

class TAllowList {
 public:
  struct TEntry {
    bool overlap = false;  // else a text or cut entry
    bool cut = false;
    std::string first;
    std::string second;  // overlap entries only
    std::string reason;
    int line = 0;
    size_t uses = 0;  // the findings it allowed
  };

  // Reads Text; each line that is not an entry is added to Errors ("line N: ...").
  static TAllowList Parse(std::string_view text, std::vector<std::string>& errors);

  bool AllowsOverlap(std::string_view pathA, std::string_view pathB);
  bool AllowsText(std::string_view path);
  bool AllowsCut(std::string_view path);
  const std::vector<TEntry>& Entries() const { return entries_; }

 private:
  bool AllowsSingle(bool cut, std::string_view path);
  std::vector<TEntry> entries_;
};

}  // namespace pagerender
