/*
 * Keeps the logbook's selection within the visible rows: from top row 0, selecting 9 scrolls to 1,
 * and selecting -1 gives 0.
 */
#include "frontpanel/LogbookRows.h"

namespace frontpanel {

int32_t LogbookTopRow(int32_t topRow, int32_t selected) {
  if (selected < topRow) return selected > 0 ? selected : 0;
  if (topRow + (kLogbookRows - 1) < selected) return selected - (kLogbookRows - 1);
  return topRow;
}

bool LogbookShowsSelection(int32_t topRow, int32_t selected, int32_t entries) {
  return selected >= 0 && selected < entries && selected >= topRow && selected < topRow + kLogbookRows;
}

}  // namespace frontpanel
