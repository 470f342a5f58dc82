#pragma once
// The graph controls and the curve control for the form reader: their classes and published
// properties with their stored defaults.

namespace curves {

void RegisterComponents();

}  // namespace curves
