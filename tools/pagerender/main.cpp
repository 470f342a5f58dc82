// pagerender FOLDER [--allow FILE]: boots the device frame headless, with the display font
// beside the program, walks it through its states (DeviceWalk.h), writes every page of the
// screen in every state that changes what it shows as PNG into FOLDER, and reports the
// controls that overlap and the texts that do not fit (LayoutCheck.h), less what the allow
// list allows (AllowList.txt beside this source unless FILE is given). The report goes to
// the standard output and to FOLDER/report.txt.
// Exit status 0 when the report is clean, 1 with findings, 2 when the tool cannot run.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "AllowList.h"
#include "DeviceWalk.h"
#include "PageRender.h"
#include "frontpanel/DisplayFont.h"
#include "frontpanel/Kaveo7Frame.h"
#include "tests/support/ProgramHarness.h"

#ifndef PAGERENDER_ALLOW_LIST
#define PAGERENDER_ALLOW_LIST "AllowList.txt"
#endif

namespace {

int Usage() {
  std::cerr << "usage: pagerender FOLDER [--allow FILE]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder;
  std::string allowFile = PAGERENDER_ALLOW_LIST;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--allow" && i + 1 < argc) allowFile = argv[++i];
    else if (folder.empty() && arg.rfind("--", 0) != 0) folder = arg;
    else return Usage();
  }
  if (folder.empty()) return Usage();

  std::ifstream in(allowFile);
  if (!in) {
    std::cerr << "pagerender: cannot read the allow list " << allowFile << "\n";
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::vector<std::string> errors;
  pagerender::TAllowList allow = pagerender::TAllowList::Parse(text.str(), errors);
  for (const std::string& e : errors) std::cerr << allowFile << ": " << e << "\n";
  if (!errors.empty()) return 2;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    std::cerr << "pagerender: cannot make " << folder << ": " << ec.message() << "\n";
    return 2;
  }

  const auto start = std::chrono::steady_clock::now();
  std::ostringstream report;
  size_t findings = 0;
  try {
    testsupport::TProgramHarness h;
    frontpanel::TKaveo7Frame& frame = h.BootFrame();
    const std::string& font = frontpanel::DisplayFontPath();
    report << "display font: " << (font.empty() ? "none found beside the program (the system's sans)" : font) << "\n";
    report << "allow list: " << allowFile << "\n";
    pagerender::TPageRender render(h, *frame.Q7Display, allow, folder);
    for (const std::string& name : pagerender::WalkDeviceStates(render, h, frame))
      report << "note: the screen has no value " << name << " yet; its states are left out\n";
    for (const pagerender::TAllowList::TEntry& e : allow.Entries())
      if (e.uses == 0)
        report << "note: allow-list line " << e.line << " (" << e.first << (e.overlap ? " " + e.second : "")
               << ") allowed nothing\n";
    render.WriteFindings(report);
    findings = render.FindingCount();
    for (const std::string& box : h.ErrorBoxes()) {
      report << "error box: " << box << "\n";
      ++findings;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    report << render.Pictures() << " pictures in " << folder << ", " << findings << " findings, "
           << static_cast<int>(seconds * 10 + 0.5) / 10.0 << " s\n";
  } catch (const std::exception& e) {
    std::cerr << report.str() << "pagerender: " << e.what() << "\n";
    return 2;
  }
  std::cout << report.str();
  std::ofstream(std::filesystem::path(folder) / "report.txt") << report.str();
  return findings == 0 ? 0 : 1;
}
