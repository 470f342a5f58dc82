// The data module's description is outside data when a language module carries it: any text,
// filed as the description of TdmVentValues in a language module, goes through formcheck's
// checks over every root. A module that is accepted is read, computes its start settings and
// runs every rule of the module once (the loaded-notifier's full announcement); nothing may
// crash, overflow or read out of bounds on the way. Start it with the program's own
// description (forms/) among its seeds: mutations of it reach the rules.
#include "FormCheck.h"
#include "QuietBeeper.h"
#include "platform/forms/LanguageModule.h"
#include "platform/forms/ResourceStore.h"
#include "simdevice/PageCheck.h"
#include "startup/Startup.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

using namespace platform;

namespace {
startup::TStartup* gProcess = nullptr;  // the program's first stage, for the whole run
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gProcess = new startup::TStartup(startup::TStartupOptions{
      .level = startup::TStartupLevel::slFirstStage, .beeperOutput = &formcheck::QuietBeeper});
  simdevice::RegisterPageCheck();
  return 0;
}

// Two of three mutations put integers of the description at the ends of the 32-bit range,
// where sums and differences of the module's rules overflow: one integer, or every integer
// property of one component at once (its value with its range and default, which a range
// would otherwise clip). The others are libFuzzer's own.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

const char* const kEdges[] = {"2147483647", "-2147483648", "2147483646", "-2147483647",
                              "1073741824", "-1073741824", "-1", "0", "1"};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The integer literal at or after At: [begin, end), with its minus sign; false when none.
bool IntegerAt(const std::string& text, size_t at, size_t& begin, size_t& end) {
  while (at < text.size() && !IsDigit(text[at])) ++at;
  if (at == text.size()) return false;
  begin = at;
  while (begin > 0 && IsDigit(text[begin - 1])) --begin;
  if (begin > 0 && text[begin - 1] == '-') --begin;
  end = at;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return true;
}

// Sets every "Name = <integer>" line of the component whose description holds Pos to Edge.
void ComponentAtEdge(std::string& text, size_t pos, const std::string& edge) {
  const size_t object = text.rfind(" object ", pos);
  if (object == std::string::npos) return;
  const size_t lineStart = text.rfind('\n', object) == std::string::npos ? 0 : text.rfind('\n', object) + 1;
  const std::string indent = text.substr(lineStart, object + 1 - lineStart);
  const std::string propertyIndent = "\n" + indent + "  ";
  const std::string closing = "\n" + indent + "end";
  size_t line = text.find(propertyIndent, object);
  // The end of the component moves as the numbers change length: found again each time.
  while (line != std::string::npos && line < text.find(closing, object)) {
    const size_t nameStart = line + propertyIndent.size();
    const size_t eq = text.find(" = ", nameStart);
    const size_t eol = text.find('\n', nameStart);
    size_t begin = 0, end = 0;
    if (eq != std::string::npos && eq < eol && text[nameStart] != ' ' &&
        IntegerAt(text, eq + 3, begin, end) && begin == eq + 3 && (end == eol || end == text.size())) {
      text.replace(begin, end - begin, edge);
    }
    line = text.find(propertyIndent, nameStart);
  }
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
  if (seed % 3 == 0 || size == 0) return LLVMFuzzerMutate(data, size, maxSize);
  std::string text(reinterpret_cast<const char*>(data), size);
  size_t begin = 0, end = 0;
  if (!IntegerAt(text, (seed / 3) % size, begin, end)) return LLVMFuzzerMutate(data, size, maxSize);
  const std::string edge = kEdges[(seed / 11) % (sizeof kEdges / sizeof kEdges[0])];
  if (seed % 3 == 1)
    text.replace(begin, end - begin, edge);
  else
    ComponentAtEdge(text, begin, edge);
  if (text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::memcpy(data, text.data(), text.size());
  return text.size();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TLanguageModule::Entry entry{TResourceKind::Form, "TdmVentValues",
                               std::vector<uint8_t>(data, data + size)};
  const std::vector<uint8_t> bytes = BuildLanguageModule({entry});
  std::string error;
  auto module = TLanguageModule::Parse(bytes, "fuzz.DEU", &error);
  if (!module) return 0;  // not a description of the module: the built-in one serves
  Resources().SetLanguageModule(std::move(module));
  std::ostringstream report;
  formcheck::CheckAllForms(report);
  Resources().SetLanguageModule(nullptr);
  return 0;
}
