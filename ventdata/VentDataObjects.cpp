/*
 * Runs the data layer's create and free calls in a fixed order; the logbook is made first and
 * freed last, so it exists while the other three do.
 */
#include "ventdata/VentDataObjects.h"

#include "simdevice/beeper/AlarmBeeper.h"
#include "ventdata/OrvanaLogger.h"
#include "ventdata/VentCurveScaleValueList.h"
#include "ventdata/VentLogger.h"
#include "ventdata/VentMonitorValueList.h"

namespace ventdata {

void CreateVentDataObjects() {
  CreateVentLogger();
  CreateVentCurveScaleValueList();
  CreateVentMonitorValueList();
  CreateOrvanaLogger();
}

void FreeVentDataObjects() {
  FreeOrvanaLogger();
  FreeVentCurveScaleValueList();
  FreeVentMonitorValueList();
  simdevice::FreeAlarmBeeper();
  FreeVentLogger();
}

}  // namespace ventdata
