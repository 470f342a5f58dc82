#pragma once
// The two checks of a shown screen: controls that overlap, and texts that do not fit their
// control. Both look only at the controls showing in the screen's tree and leave out what the
// allow list allows.
//
// Texts are judged by what was drawn: while a TTextRunLog lives, every text run painted is
// kept with the control whose paint drew it, the pixels its glyphs cover and the clip it was
// drawn in. A run whose glyphs reach outside the control's client rectangle, or are cut by
// the clip (the control's own text rectangle, or a parent the control sticks out of), does
// not fit. Runs drawn on an off-screen surface are judged by their clip only.

#include <string>
#include <vector>

#include "platform/gfx/Rect.h"
#include "platform/gfx/TextRunRecorder.h"

namespace platform {
class TBitmap;
class TControl;
class TWinControl;
}  // namespace platform

namespace pagerender {

class TAllowList;

struct TShownControl {
  platform::TControl* control = nullptr;
  std::string path;      // below the screen: "Name", "Manager/Name" on a sub-page manager
  platform::TRect rect;  // in the screen's coordinates
  platform::TRect visible;  // Rect clipped by the parents up to the screen, as painting clips it
  std::string cutBy;        // the first parent that clips Rect, if any
};

// Every control of the screen's tree (not the screen itself) that painting draws on the page
// shown, parents before their children: Visible, below Visible parents, and for a member of a
// page manager active and on the manager's page (or on no page).
std::vector<TShownControl> ShownControls(const platform::TWinControl& screen);
// The Visible controls below Visible parents that their page membership does not put on the
// page shown: the screen's own fault, a page change that left them behind.
std::vector<TShownControl> StrayControls(const platform::TWinControl& screen);

struct TOverlap {
  TShownControl a, b;
};
// The pairs whose visible rectangles share a pixel (touching edges do not), less the allowed
// ones.
std::vector<TOverlap> FindOverlaps(const std::vector<TShownControl>& shown, TAllowList& allow);

// Keeps the text runs painted while it lives; one log at a time.
class TTextRunLog final : public platform::ITextRunRecorder {
 public:
  struct TRun {
    const platform::TControl* control = nullptr;  // whose paint drew it; null outside a paint
    const platform::TBitmap* surface = nullptr;
    platform::TRect ink;   // device coordinates of the surface
    platform::TRect clip;
    std::string text;      // UTF-8
  };
  TTextRunLog();
  ~TTextRunLog() override;
  TTextRunLog(const TTextRunLog&) = delete;
  TTextRunLog& operator=(const TTextRunLog&) = delete;

  void TextRunDrawn(const platform::TTextRun& run) override;
  const std::vector<TRun>& Runs() const { return runs_; }
  void Clear() { runs_.clear(); }

 private:
  std::vector<TRun> runs_;
};

struct TUnfitText {
  TShownControl control;
  std::string text;      // all the control drew (on that surface), run by run
  platform::TRect ink;   // of the runs that do not fit: screen coordinates (an off-screen
                         // surface's own for runs drawn there)
  bool outside = false;  // some reach outside the client rectangle; else they are clipped
  bool offScreen = false;
};
// The shown controls with runs that do not fit, once per control and surface, less the
// allowed controls.
std::vector<TUnfitText> FindUnfitTexts(const TTextRunLog& log, const platform::TWinControl& screen,
                                       const std::vector<TShownControl>& shown, TAllowList& allow);

// "(left,top)-(right,bottom)", right and bottom exclusive.
std::string Describe(const platform::TRect& r);

}  // namespace pagerender
