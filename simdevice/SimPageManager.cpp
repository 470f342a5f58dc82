/*
 * Holds the display tables for a screen, scales them along with the controls, and carries out the
 * designer's commands. The commands arrive as property writes and do nothing unless
 * RunsDesignCommands says so. SetDevScaleBy only reads the ratio and leaves the work to
 * ChangeScale, which brings the font table and the controls to the same scale.
 */
#include "simdevice/SimPageManager.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/core/Exception.h"
#include "simdevice/SimBitmaps.h"
#include "simdevice/SimFonts.h"

namespace simdevice {

namespace {

bool gDevHideInactive = false;  // the designer's switch; nothing sets it at run time

// Strict apart from surrounding spaces: " 3 " gives 3, while an empty text, "3x", "+3" or a number
// beyond 32 bits fails.
bool ParseInt(std::string_view s, int32_t& value) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  return error == std::errc() && end == s.data() + s.size();
}

}  // namespace

TSimPageManager::TSimPageManager(platform::TComponent* owner)
    : TCustomPageManager(owner), tables_(this, this) {}

TSimPageManager::~TSimPageManager() = default;

void TSimPageManager::DoControlNotification(TSimGraphicControl* sender, int32_t event, int32_t data) {
  if (OnControlNotification) OnControlNotification(sender, event, data);
}

void TSimPageManager::ChangeScale(int32_t m, int32_t d) {
  // Equal numbers change nothing and a zero divisor gives no ratio, so neither reaches the font
  // table.
  if (m == d || d == 0) return;
  tables_.Fonts().Scale(m, d);
  TCustomPageManager::ChangeScale(m, d);
}

bool TSimPageManager::PassesMouseToParent(uint32_t msg) const {
  return msg != platform::WM_MBUTTONDOWN && msg != platform::WM_MBUTTONUP && msg != platform::WM_MBUTTONDBLCLK;
}

bool TSimPageManager::DevHideInactive() { return gDevHideInactive; }

void TSimPageManager::SetDevHideInactive(bool hide) {
  if (!RunsDesignCommands() || hide == gDevHideInactive) return;
  gDevHideInactive = hide;
  // Tells this manager's children; a sub page manager among them passes the message on to its own.
  ForEachChild([](platform::TControl& c) { c.Perform(WM_SIMHIDEINACTIVE); });
}

void TSimPageManager::SetDevReloadBitmaps(const std::string& fileName) {
  if (fileName.empty() || !RunsDesignCommands()) return;
  const std::string folder = FolderOf(fileName);
  TSimBitmaps& bitmaps = tables_.Bitmaps();
  for (int i = 0; i < bitmaps.Count(); ++i) {
    TSimBitmap& entry = bitmaps.Items(i);
    if (entry.Name().empty()) continue;
    const std::string path = folder + entry.Name() + ".bmp";
    std::ifstream in(path, std::ios::binary);
    // The first file that cannot be opened ends the reload: earlier entries keep their new
    // pictures, later ones are not reached.
    if (!in) throw platform::EStreamError("Cannot open file \"" + path + "\"");
    const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    platform::TBitmap picture;
    picture.LoadFromBmp(file);
    entry.SetBitmap(picture);
  }
}

void TSimPageManager::SetDevScaleBy(const std::string& ratio) {
  if (!RunsDesignCommands()) return;
  // Splits at the first comma: "3,2" gives m = 3 and d = 2, half as large again. "3,2,1" is
  // ignored, because "2,1" is not a number.
  const size_t comma = ratio.find(',');
  if (comma == std::string::npos) return;
  int32_t m = 0, d = 0;
  if (!ParseInt(std::string_view(ratio).substr(0, comma), m) ||
      !ParseInt(std::string_view(ratio).substr(comma + 1), d))
    return;
  if (m > 0 && d > 0 && m != d) ChangeScale(m, d);
}

void TSimPageManager::DefineProperties(platform::TFiler& filer) {
  TCustomPageManager::DefineProperties(filer);
  tables_.DefineProperties(filer);
}

}  // namespace simdevice
