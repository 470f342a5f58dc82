#pragma once
// Shows the pages of the device's screen one state after the other on the booted frame and,
// for every page whose set of visible controls is new, paints it once with the text runs
// recorded, checks it (LayoutCheck.h) and saves it as PNG. A page that is rendered is also
// tried with each of its values opened for editing the way its keys open them, and with each
// page of the sub-page managers on it: an edit or a sub-page that shows controls the page did
// not show is a state of its own. A page whose controls are known but where a value control
// shows a text it never showed before (the mode's name in the status bar) is rendered too.
//
// Findings are kept once each (page, controls, places, text), with the first state that
// showed them and the number of further states that did.

#include <cstdint>
#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace platform {
class TControl;
}
namespace simdevice {
class TSimPageManager;
}
namespace testsupport {
class THarness;
}

namespace pagerender {

class TAllowList;

class TPageRender {
 public:
  TPageRender(testsupport::THarness& h, simdevice::TSimPageManager& screen, TAllowList& allow,
              std::string folder);

  // Every page in the state the device is in now (State names it in the report); the page
  // shown before stays shown afterwards.
  void VisitAllPages(const std::string& state);
  // Only the page shown.
  void VisitShownPage(const std::string& state);
  // The page shown, rendered alone (no edits, no sub-pages) when it shows new controls or
  // texts: for the messages of the status bars.
  void RenderShownPage(const std::string& state);
  // False when the screen's controls stand and read exactly as in a state visited before
  // since the last ForgetVariants: visiting its pages again would show nothing new.
  bool IsNewVariant();
  void ForgetVariants() { variants_.clear(); }

  int Pictures() const { return pictures_; }
  size_t FindingCount() const { return findings_.size(); }
  // The findings, one a line, by page.
  void WriteFindings(std::ostream& out) const;

 private:
  // Controls with their places (left, top, right, bottom).
  using TSignature = std::vector<std::tuple<const platform::TControl*, int32_t, int32_t, int32_t, int32_t>>;
  struct TFinding {
    int page = 0;
    std::string state;
    std::string text;
    int moreStates = 0;
  };

  TSignature Shown() const;
  // Whether a shown value control shows a text it has not shown before (and now has).
  bool ShowsNewTexts();
  // Whether the page has not yet been seen with these controls (and now is).
  bool IsNew(int page, const TSignature& shown);
  // Shows Page; false when the device does not show it in the state it is in.
  bool ShowPage(int page);
  void VisitPage(int page, const std::string& state);
  void TryEdits(int page, const std::string& state, const TSignature& base);
  void TrySubPages(int page, const std::string& state);
  void Render(int page, const std::string& state);
  void Add(int page, const std::string& state, const std::string& text);
  std::string PageName(int page) const;

  testsupport::THarness& h_;
  simdevice::TSimPageManager& screen_;
  TAllowList& allow_;
  std::string folder_;
  std::map<int, std::set<TSignature>> seen_;
  // The controls the screen holds active, and the texts of its value controls.
  using TVariant = std::pair<TSignature, std::vector<std::string>>;
  std::set<TVariant> variants_;
  std::set<std::pair<const platform::TControl*, std::string>> texts_;
  std::map<std::string, TFinding> findings_;  // by what was found
  int pictures_ = 0;
};

}  // namespace pagerender
