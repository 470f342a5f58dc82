#pragma once
// Forward declarations of the value framework.

#include <cstdint>
#include <functional>

#include "values/ValueEvents.h"

namespace values {

class TValueLinkComponent;
class TValue;
class TCustomValueSet;
class TValueSet;
class TCustomValueLink;
class TValueLink;
class TValueSetLink;
class TValuesLoadedLink;
class TValuesLoaded;
class TCustomIntValue;
class TIntValue;
class TCustomInputValue;
class TInputValue;
class TValueStack;
class TCustomStringsValue;
class TStringsValue;
class TRefStringsValue;
class TCustomLookupValue;
class TLookupValue;
class TStringsIndexRefValue;
class TCustomRefSetValue;
class TConfigLookupValue;
class TCustomTimerValue;
class TTimeoutValue;

// The one change callback of values, value sets and links. Sender is none for announcements
// of a value set as a whole.
using TNotifyValueEvent = std::function<void(TValue* sender, TValueEvents events)>;

}  // namespace values
