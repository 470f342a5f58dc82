#pragma once
// Resolves font descriptions to realised faces: registered font files first (the display
// font beside the program), then fontconfig, then a table of substitutes for the family
// names the screens use, then any sans face; without any font at all the test font serves.
// A missing font falls back silently. Faces are cached per name, height and style, within a
// budget of memory: the faces and glyphs used least recently make room (FontFace.h).

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/Font.h"
#include "platform/gfx/FontFace.h"

namespace platform {

class TFontManager {
 public:
  // Made on first use; Shutdown frees it with every cached face (call at exit; it also runs
  // by itself at exit when nobody called it).
  static TFontManager& Instance();
  static void Shutdown();

  // Makes a font file available under its own family name and under the given aliases
  // (compared case-insensitively). False when the file is missing or not a font.
  bool AddFontFile(const std::string& path, const std::vector<std::string>& aliases = {});
  void RemoveFontFile(const std::string& path);
  // The display font "Arialrd_s.TTF" in programDir, known as "Arial Rounded WT SC"; silently
  // nothing when it is absent.
  bool AddDisplayFont(const std::string& programDir);
  // The display font's file in programDir (its name in any case), or empty when there is none.
  static std::string DisplayFontFile(const std::string& programDir);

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
