#pragma once
// The logbook view's scrolling: nine entry rows from TopRow, kept so that the selected entry
// is among them.

#include <cstdint>

namespace frontpanel {

inline constexpr int32_t kLogbookRows = 9;

// TopRow after the selection moved to Selected (-1: no entry): up to the selection when it lies
// above, down so that it is the last row when it lies below, else unchanged.
int32_t LogbookTopRow(int32_t topRow, int32_t selected);
// The arrows: entries above the first row shown; entries below the last one.
inline bool LogbookUpArrow(int32_t topRow) { return topRow > 0; }
inline bool LogbookDownArrow(int32_t topRow, int32_t entries) { return topRow + kLogbookRows - 1 < entries - 1; }
// The selected row is framed only when an entry is selected and lies in the rows shown.
bool LogbookShowsSelection(int32_t topRow, int32_t selected, int32_t entries);

}  // namespace frontpanel
