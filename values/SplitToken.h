#pragma once
// Cuts the next item off a separated list: False when Rest is empty (Token unchanged);
// otherwise Token is the trimmed text before the first Sep (or all of Rest) and Rest the
// untrimmed text after it.

#include <string>

namespace values {

bool SplitToken(char sep, std::string& rest, std::string& token);

}  // namespace values
