// The screen's pages of the start pages and the start configuration, from power-on on the program harness.
#include <gtest/gtest.h>
