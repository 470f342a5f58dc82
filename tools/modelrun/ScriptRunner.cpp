/*
 * Turns text commands into calls on a ventilator model and writes the results as JSON lines. Run
 * reads length-limited lines and hands each to RunLine, which drops the comment, splits off the
 * words and dispatches to Set, RunFor, Print or Curve; a false result from any of them ends the
 * script with ScriptError. While the model ticks, the callback in cycleLink_ counts events and
 * FollowTime carries the model's 32-bit clock into a 64-bit one. Print reports both and clears the
 * counters, so its counts cover the span since the previous print.
 */
#include "tools/modelrun/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>
#include <string>

#include "model/VentEnums.h"
#include "model/VentModel.h"

using namespace model;

namespace {

// The longest single run: about 115 days of simulated time.
constexpr double kMaxRunSeconds = 1e7;
// A script line is a short command; anything longer is not a script (a device, a binary file).
constexpr size_t kMaxLineLength = 4096;

// The position of a name is the index Curve uses into LiveCurves, so the order here must follow
// the model's channels. A name left out would leave an empty entry at the end, which a bare
// "curve" command would then match.
constexpr std::string_view kChannels[CurveChannelCount] = {"paw",   "flow", "volume", "co2",
                                                           "pleth", "pmus", "ptrach"};

std::string_view Trim(std::string_view s) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

// The next blank-separated word of s, removed from it.
std::string_view NextWord(std::string_view& s) {
  s = Trim(s);
  size_t end = 0;
  while (end < s.size() && s[end] != ' ' && s[end] != '\t') ++end;
  std::string_view word = s.substr(0, end);
  s.remove_prefix(end);
  return word;
}

// The whole text must be one decimal int32. from_chars takes no plus sign, so one is stripped
// first and "+-5" is refused by hand; "12x" fails because parsing stops before the end, and
// 2147483648 because it is out of range.
bool ParseInt(std::string_view text, int32_t& value) {
  // One sign at most.
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  if (text.empty() || (plus && text.front() == '-')) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

enum class TLineRead { Line, End, TooLong };

// The next line without its end, read no further than kMaxLineLength characters.
TLineRead ReadLine(std::istream& in, std::string& line) {
  line.clear();
  char c = 0;
  while (in.get(c)) {
    if (c == '\n') return TLineRead::Line;
    // The test comes before the push, so a line of exactly 4096 characters still passes when its
    // line end follows; the 4097th character makes it too long.
    if (line.size() == kMaxLineLength) return TLineRead::TooLong;
    line.push_back(c);
  }
  // A last line without a line end still counts as a line, while nothing left after the final line
  // end is End. A broken stream gives End too, even with characters already read.
  return line.empty() || in.bad() ? TLineRead::End : TLineRead::Line;
}

// The fixed format knows no exponent, so "1e3" stops at the "e" and fails the end test. It still
// accepts "inf" and "nan", which is why the value must also be finite. A minus sign passes here
// and is left to RunFor.
bool ParseSeconds(std::string_view text, double& value) {
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value,
                                         std::chars_format::fixed);
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

}  // namespace

// The model and both streams are held by reference and must outlive the runner, and the callback
// is bound to this object's address. The two bits are tested separately, so a flag value of 6
// counts a breath and an effort.
TScriptRunner::TScriptRunner(TVentModel& model, std::ostream& out, std::ostream& err)
    : model_(model), out_(out), err_(err), cycleLink_([this](TVentModelValueLink&, int32_t v) {
        if ((v & 2) != 0) ++breaths_;
        if ((v & 4) != 0) ++efforts_;
      }),
      time_(static_cast<uint32_t>(model.SimTime)), lastSimTime_(static_cast<uint32_t>(model.SimTime)) {
  // The link is attached in the body because the counters its callback writes are declared after
  // it and have their initial values only by now.
  cycleLink_.SetValue(model_.Flags[VF_TRIGGER_CYCLE].get());
}

int TScriptRunner::Run(std::istream& script) {
  std::string line;
  int number = 0;
  for (;;) {
    const TLineRead read = ReadLine(script, line);
    // Tested before End, since ReadLine reports a broken stream as End and the script would
    // otherwise seem to have finished with 0.
    if (script.bad()) {
      err_ << "cannot read the script after line " << number << "\n";
      return ScriptError;
    }
    if (read == TLineRead::End) return 0;
    ++number;
    if (read == TLineRead::TooLong) {
      err_ << "line " << number << ": longer than " << kMaxLineLength << " characters\n";
      return ScriptError;
    }
    if (!RunLine(line, number)) return ScriptError;
  }
}

int TScriptRunner::RunFile(const std::string& path) {
  std::error_code ec;
  // Some platforms let a directory be opened as a stream and fail only at the first read, so it is
  // refused here. The error_code form does not throw; if the query fails, the open below decides.
  if (std::filesystem::is_directory(path, ec)) {
    err_ << "cannot read " << path << ": it is a directory\n";
    return ScriptError;
  }
  std::ifstream file(path);
  if (!file) {
    err_ << "cannot open " << path << "\n";
    return ScriptError;
  }
  return Run(file);
}

bool TScriptRunner::RunLine(std::string_view line, int lineNumber) {
  // The comment is cut before the words are split, so a '#' needs no blank before it: "run 5#x"
  // runs 5 seconds.
  if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
  std::string_view rest = line;
  const std::string_view command = NextWord(rest);
  if (command.empty()) return true;
  if (command == "set") {
    const std::string_view name = NextWord(rest);
    const std::string_view value = NextWord(rest);
    if (name.empty() || value.empty() || !Trim(rest).empty())
      return Fail(lineNumber, "usage: set NAME VALUE", line);
    return Set(name, value, lineNumber);
  }
  if (command == "run") {
    const std::string_view seconds = NextWord(rest);
    if (!Trim(rest).empty()) return Fail(lineNumber, "usage: run SECONDS", line);
    return RunFor(seconds, lineNumber);
  }
  if (command == "print") {
    if (!Trim(rest).empty()) return Fail(lineNumber, "usage: print", line);
    Print();
    return true;
  }
  if (command == "curve") {
    const std::string_view channel = NextWord(rest);
    if (!Trim(rest).empty()) return Fail(lineNumber, "usage: curve CHANNEL", line);
    return Curve(channel, lineNumber);
  }
  return Fail(lineNumber, "unknown command", command);
}

bool TScriptRunner::Set(std::string_view name, std::string_view text, int lineNumber) {
  int32_t value = 0;
  if (!ParseInt(text, value)) return Fail(lineNumber, "value is not an integer", text);
  // The four tables are searched in this order and the first hit wins, so a name present in two of
  // them reaches only the earlier one. Any int32 is passed on; no range is checked here.
  if (const int i = FindVentName(VentSettingNames, name); i >= 0) {
    model_.SetSetting(static_cast<TVentSettings>(i), value);
  } else if (const int l = FindVentName(AlarmLimitNames, name); l >= 0) {
    model_.SetLimit(static_cast<TAlarmLimits>(l), value);
  } else if (const int f = FindVentName(VentFlagNames, name); f >= 0) {
    model_.Flags[f]->SetValue(value);
  } else if (const int p = FindVentName(VentPatientNames, name); p >= 0) {
    model_.SetPatient(static_cast<TVentPatientSettings>(p), value);
  } else {
    return Fail(lineNumber, "unknown name", name);
  }
  return true;
}

bool TScriptRunner::RunFor(std::string_view text, int lineNumber) {
  double seconds = 0;
  // A missing word arrives as empty text and fails in ParseSeconds. The upper bound also keeps the
  // cast to a tick count in range: 10000000 seconds make 181818182 ticks, while 0.1 seconds give
  // 1.82, rounded up to 2.
  if (!ParseSeconds(text, seconds) || seconds < 0 || seconds > kMaxRunSeconds)
    return Fail(lineNumber, "seconds must be a decimal number from 0 to 10000000", text);
  // Rounded up, but a whole number of ticks stays that number.
  const auto ticks = static_cast<int64_t>(std::ceil(seconds * 1000.0 / 55.0 - 1e-9));
  for (int64_t t = 0; t < ticks; ++t) {
    model_.Run();
    // Followed after each tick because a difference of 32-bit times can show less than one full
    // turn, about 49.7 days, and a single run may last longer than that.
    FollowTime();
  }
  return true;
}

void TScriptRunner::FollowTime() {
  // The model's 32-bit clock wraps; the runner's count of it does not.
  const auto now = static_cast<uint32_t>(model_.SimTime);
  // Unsigned subtraction gives the right step across a wrap: from 4294967290 to 49 it yields 55.
  time_ += static_cast<uint32_t>(now - lastSimTime_);
  lastSimTime_ = now;
}

void TScriptRunner::Print() {
  // Picks up time from ticks run outside RunFor; when the clock has not moved, it adds 0.
  FollowTime();
  out_ << "{\"t\": " << time_;
  for (int i = 0; i < VentMonitorCount; ++i)
    out_ << ", \"" << VentMonitorNames[i] << "\": " << model_.Monitor[i]->Value;
  out_ << ", \"warnings\": " << model_.Warnings->Value << ", \"cautions\": " << model_.Cautions->Value
      << ", \"advisories\": " << model_.Advisories->Value << ", \"breaths\": " << breaths_
      << ", \"efforts\": " << efforts_ << "}\n";
  breaths_ = 0;
  efforts_ = 0;
}

bool TScriptRunner::Curve(std::string_view channel, int lineNumber) {
  int index = -1;
  for (int i = 0; i < CurveChannelCount; ++i)
    if (kChannels[i] == channel) index = i;
  if (index < 0)
    return Fail(lineNumber, "channel must be paw, flow, volume, co2, pleth, pmus or ptrach", channel);
  const TCurveRing& ring = model_.LiveCurves[static_cast<size_t>(index)];
  out_ << "{\"channel\": \"" << channel << "\", \"samples\": [";
  for (int k = 1; k <= CurveRingSize; ++k) {
    // Starts one slot past SampleIndex, the oldest sample, and ends on SampleIndex itself. With
    // 4096 slots and SampleIndex 4095, k = 1 reads slot 0 and k = 4096 reads slot 4095. The mask
    // works only while the ring size is a power of two.
    const size_t at = (model_.SampleIndex + k) & (CurveRingSize - 1);
    if (k > 1) out_ << ", ";
    out_ << ring[at];
  }
  out_ << "]}\n";
  return true;
}

// The result is false in every case, so a caller can report and leave in one return statement.
bool TScriptRunner::Fail(int lineNumber, std::string_view message, std::string_view what) {
  err_ << "line " << lineNumber << ": " << message << ": " << Trim(what) << "\n";
  return false;
}
