#pragma once
// A hook for layout checks (tools/pagerender and its tests): while a recorder is set, every
// text run a canvas draws on a surface is reported with the pixels its glyphs cover and the
// clip it was drawn in, both in device coordinates of that surface. No recorder is set in the
// program; unset, the hook costs one test per run.

#include <string_view>

#include "platform/gfx/Rect.h"

namespace platform {

class TBitmap;

struct TTextRun {
  const TBitmap* Surface = nullptr;
  // The union of the glyphs' rendered boxes, clipped or not (empty for a run of spaces).
  TRect Ink;
  // What the run could colour: the canvas's clip, narrowed by a text rectangle.
  TRect Clip;
  std::u32string_view Text;
};

class ITextRunRecorder {
 public:
  virtual ~ITextRunRecorder() = default;
  virtual void TextRunDrawn(const TTextRun& run) = 0;
};

// Sets the one recorder (null: none); the caller keeps owning it and unsets it before freeing.
void SetTextRunRecorder(ITextRunRecorder* recorder);
ITextRunRecorder* TextRunRecorder();

}  // namespace platform
