#pragma once
// The states the screen's pages are rendered in, from power-on: the self test; the start
// state with the patient choices offered, start by weight or by patient, NIV and the confirmed
// patient; ventilation in every mode with Quellix, pressure limitation and equal or unequal
// rates, with and without NIV; the help line shown; every alarm message with its advice and
// every limit message in the status bars (on the page shown); standby. A state is a setting of values
// the screen's rules follow, looked up by name: a value the screen does not have (yet) leaves
// its variants out, and the walk says so.

#include <string>
#include <vector>

namespace frontpanel {
class TKaveo7Frame;
}
namespace testsupport {
class TProgramHarness;
}

namespace pagerender {

class TPageRender;

// Walks the booted (and still off) frame through the states; returns the names of the values
// it did not find.
std::vector<std::string> WalkDeviceStates(TPageRender& render, testsupport::TProgramHarness& h,
                                          frontpanel::TKaveo7Frame& frame);

}  // namespace pagerender
