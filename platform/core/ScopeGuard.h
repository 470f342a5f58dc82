#pragma once
// The one way to close a bracket (BeginUpdate ... EndUpdate and the like) whatever happens:
// Work runs, then End, and End runs also when Work throws, before the exception goes on. An
// exception from End itself takes the place of Work's, as with a hand-written try/catch.
//
//   BeginUpdate();
//   WithEnd([&] { Clear(); AddStrings(other); }, [&] { EndUpdate(); });

#include <utility>

namespace platform {

template <class Work, class End>
void WithEnd(Work&& work, End&& end) {
  try {
    std::forward<Work>(work)();
  } catch (...) {
    end();
    throw;
  }
  end();
}

}  // namespace platform
