// The screen's pages of the standard page, the measured values, the graphs and their menus, the screen configuration, from power-on on the program harness.
#include <gtest/gtest.h>
