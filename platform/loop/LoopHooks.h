#pragma once
// What the message loop asks of the windowing side (platform/ui's desktop and host) each turn.

#include <cstdint>
#include <optional>

namespace platform {

class ILoopHooks {
 public:
  virtual ~ILoopHooks() = default;
  // Waits at most MaxWaitMs (0: only what is pending) for host events and dispatches them.
  // False when the host asks the program to quit.
  virtual bool WaitAndDispatch(int32_t maxWaitMs) = 0;
  // After the timers of the turn: idle work, one paint pass, one present.
  virtual void EndTurn() = 0;
  // The tick of the next deadline of the windowing side's own (hover, hint delays), if any;
  // the loop does not wait past it.
  virtual std::optional<uint32_t> NextDeadline() { return std::nullopt; }
};

}  // namespace platform
