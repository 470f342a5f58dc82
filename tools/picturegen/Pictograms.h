#pragma once
// Pictograms as coverage masks, for the key faces, the screen's symbols and the cursors.
// Each is drawn around centre c within a square of side s (picture pixels).

#include "tools/picturegen/Look.h"

namespace picturegen::glyph {

TMask Bell(int32_t w, int32_t h, TPt c, double s);
TMask Slash(int32_t w, int32_t h, TPt c, double s, double width);  // lower left to upper right
TMask Moon(int32_t w, int32_t h, TPt c, double s);
TMask Printer(int32_t w, int32_t h, TPt c, double s);
TMask Info(int32_t w, int32_t h, TPt c, double s);
TMask Snowflake(int32_t w, int32_t h, TPt c, double s);
TMask House(int32_t w, int32_t h, TPt c, double s);
TMask Standby(int32_t w, int32_t h, TPt c, double s);
TMask CircularArrow(int32_t w, int32_t h, TPt c, double s);
TMask Nebulizer(int32_t w, int32_t h, TPt c, double s);
TMask Sliders(int32_t w, int32_t h, TPt c, double s);
TMask Gauge(int32_t w, int32_t h, TPt c, double s);
TMask Gear(int32_t w, int32_t h, TPt c, double s);
TMask Lungs(int32_t w, int32_t h, TPt c, double s);
TMask Table(int32_t w, int32_t h, TPt c, double s);
TMask Check(int32_t w, int32_t h, TPt c, double s, double width);
// A pressure curve rising to a held plateau (up) or falling to a held floor (!up).
TMask HoldCurve(int32_t w, int32_t h, TPt c, double s, bool up);
// An arrow pointing up (or down) onto a bar: an upper (lower) alarm limit.
TMask LimitArrow(int32_t w, int32_t h, double left, double top, double right, double bottom, bool upper);
// A pointing hand (index finger up), its finger tip at the top centre of the box.
TMask PointingHand(int32_t w, int32_t h, double left, double top, double right, double bottom);
// Circular arrows (turn), a magnifier (with + or - or nothing), for cursors and symbols.
TMask TurnArrows(int32_t w, int32_t h, TPt c, double radius, double width);
TMask Magnifier(int32_t w, int32_t h, TPt lensCentre, double radius, double width);

}  // namespace picturegen::glyph
