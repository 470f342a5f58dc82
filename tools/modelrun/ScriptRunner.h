#pragma once
// Runs the model from a script, one command a line ('#' starts a comment):
//   set NAME VALUE   a setting, alarm limit, switch or patient setting by its enumeration name
//   run SECONDS      that many 55 ms ticks, rounded up
//   print            one JSON line: time (ms), every measured value, the message sets, the events
//   curve CHANNEL    one JSON line with the newest 4096 samples of a ring, oldest first

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "model/VentModelValueLink.h"

namespace model {
class TVentModel;
}  // namespace model

class TScriptRunner {
 public:
  // Exit status of a script with a bad line.
  static constexpr int ScriptError = 2;

  TScriptRunner(model::TVentModel& model, std::ostream& out, std::ostream& err);

  // Runs every line; 0 when all ran, ScriptError at the first bad line (named on err), at a
  // line longer than 4096 characters and when the script cannot be read.
  int Run(std::istream& script);
  // The same for a script file; a directory or a file that cannot be opened is ScriptError.
  int RunFile(const std::string& path);
  // One line; false (with a message on err) when it is not a valid command.
  bool RunLine(std::string_view line, int lineNumber);

 private:
  bool Set(std::string_view name, std::string_view value, int lineNumber);
  bool RunFor(std::string_view seconds, int lineNumber);
  void Print();
  bool Curve(std::string_view channel, int lineNumber);
  void FollowTime();
  bool Fail(int lineNumber, std::string_view message, std::string_view what);

  model::TVentModel& model_;
  std::ostream& out_;
  std::ostream& err_;
  model::TVentModelValueLink cycleLink_;
  int64_t breaths_ = 0;
  int64_t efforts_ = 0;
  // Simulated time in ms, from the model's clock as the runner found it, in 64 bits.
  int64_t time_ = 0;
  uint32_t lastSimTime_ = 0;
};
