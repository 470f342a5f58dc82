#pragma once
// The graph controls and the curve control for the form reader: their classes and published
// properties with their stored defaults. Registers the display kit's and the data layer's
// classes first; calling it again does nothing.

namespace curves {

void RegisterCurvesClasses();

}  // namespace curves
