#pragma once
// The process-wide objects of the data layer, made and freed by explicit calls at start-up and
// exit in this order: the logbook, the curve-scale registry, the trend recorder (which creates
// the simulation model), the weaning-session logger. Freeing goes the other way; the shared
// alarm-tone player goes after the trend recorder.

namespace ventdata {

void CreateVentDataObjects();
void FreeVentDataObjects();

}  // namespace ventdata
