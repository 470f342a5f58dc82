// The screen's pages of the alarm limits, manoeuvres, calibration and the configuration pages, from power-on on the program harness.
#include <gtest/gtest.h>
