// The screen's pages of the settings pages and the mode keys' configuration, from power-on on the program harness.
#include <gtest/gtest.h>
