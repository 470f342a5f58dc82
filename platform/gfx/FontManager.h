#pragma once
// Resolves font descriptions to realised faces: registered font files first (the display
// font beside the program), then fontconfig, then a table of substitutes for the family
// names the screens use, then any sans face; without any font at all the test font serves.
// A missing font falls back silently. Faces are cached per name, height and style, within a
// budget of memory: the faces and glyphs used least recently make room (FontFace.h).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/Font.h"
#include "platform/gfx/FontFace.h"

namespace platform {

// The line a registered face keeps above and below its baseline, per 1000 of its em, in place
// of what the file gives (0: the file's own).
struct TFontLineOverride {
  int32_t ascent = 0;
  int32_t descent = 0;
};

class TFontManager {
 public:
  // Made on first use; Shutdown frees it with every cached face (call at exit; it also runs
  // by itself at exit when nobody called it).
  static TFontManager& Instance();
  static void Shutdown();

  // Makes a font file available under its own family name and under the given aliases
  // (compared case-insensitively). False when the file is missing or not a font.
  bool AddFontFile(const std::string& path, const std::vector<std::string>& aliases = {}, TFontLineOverride line = {});
  void RemoveFontFile(const std::string& path);
  // The display font "Arialrd_s.TTF" in programDir, known as "Arial Rounded WT SC", with the
  // line of the face it stands in for (kDisplayFontLine); silently nothing when it is absent.
  bool AddDisplayFont(const std::string& programDir);
  // The display font's file in programDir (its name in any case), or empty when there is none.
  static std::string DisplayFontFile(const std::string& programDir);
  // The display font keeps the line of the rounded sans it stands in for, 0.905 em above the
  // baseline and 0.212 em below: its own line (1.0 and 0.25 em) spaces two-line texts further
  // apart than the screen was laid out for (at the status bar's 11 px two lines and a symbol
  // take 28 px of the bar's 26, instead of 25).
  static constexpr TFontLineOverride kDisplayFontLine{905, 212};

  std::shared_ptr<TFontFace> Realize(const TFont& font);
  // The memory the cached faces and their glyphs hold, and its bound: whatever text is drawn
  // at whatever sizes, the cache keeps within it (and one face at a time beyond it by at most
  // what the face itself may keep).
  static constexpr size_t kCacheBudget = size_t{4} << 20;
  size_t CacheBytes() const;
  // Drops every cached face (a canvas that holds one keeps using it).
  void Clear();
  // Grows whenever the set of font files changes, so that canvases realise their fonts anew.
  uint32_t Generation() const { return generation_; }

  virtual ~TFontManager();

 protected:
  TFontManager() = default;
  uint32_t generation_ = 0;
};

}  // namespace platform
