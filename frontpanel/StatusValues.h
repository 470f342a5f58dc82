#pragma once
// The frame's status and text values that the device states and the status bar work with;
// all of them are components of the frame's description (value sets vsStatus and vsText).

#include "values/IntValue.h"
#include "values/StringsValue.h"
#include "values/TimeoutValue.h"
#include "ventdata/VentAlarmValue.h"

namespace frontpanel {

struct TStatusValues {
  values::TIntValue& st_Start;
  values::TIntValue& st_Menu;
  values::TIntValue& st_Silence;
  values::TTimeoutValue& st_SilenceTimeout;
  values::TIntValue& st_ManHold;
  values::TIntValue& st_Info;
  ventdata::TVentAlarmValue& st_Alarm;
  values::TStringsValue& st_OnOffLog;
  values::TStringsValue& vtxt_AlarmInfo;
  values::TStringsValue& vtxt_ContextInfo;
};

}  // namespace frontpanel
