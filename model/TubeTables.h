#pragma once
// Pressure-drop coefficients of tubes by inner diameter: the drop is coefficient x flow x |flow|
// in 0.1 mbar, with flow in 0.1 mL per 8 ms step.

#include <cstdint>

namespace model {

// Table 0 is the endotracheal tube, table 1 the tracheostomy tube. Outside 2.5 .. 12.4 mm the
// nearest table entry serves; any type above 1 uses the tracheostomy table.
float TubeCoefficient(int tableIndex, int32_t innerDiameter01mm);

}  // namespace model
