#pragma once
// The display kit's window messages, all sent synchronously, and the page index type.

#include <cstdint>

#include "platform/ui/Messages.h"

namespace simdevice {

// A page of a page manager by position; -1 is no page.
using TSimPageIndex = int32_t;

// Design time only: WParam the old control, LParam its replacement.
inline constexpr uint32_t WM_SIMREPLACECONTROL = platform::WM_USER + 1;
// Design time only: a control answers with its replacement, or 0.
inline constexpr uint32_t WM_SIMGETREPLACEMENT = platform::WM_USER + 2;
// WParam the newly active page, LParam the caller's data; a non-zero answer ends a broadcast.
inline constexpr uint32_t WM_SIMPAGECHANGED = platform::WM_USER + 3;
// The colour table or its channel changed: re-apply colour and font indexes.
inline constexpr uint32_t WM_SIMCOLORSCHANGED = platform::WM_USER + 4;
// The shared design-time "hide inactive" switch changed: re-evaluate visibility.
inline constexpr uint32_t WM_SIMHIDEINACTIVE = platform::WM_USER + 5;
// The manager's showing state changed: a visible control tells itself CM_SHOWINGCHANGED.
inline constexpr uint32_t WM_SIMMANAGERSHOWING = platform::WM_USER + 6;

}  // namespace simdevice
