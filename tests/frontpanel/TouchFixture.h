#pragma once
// Touch controls read from small form descriptions with fixture values, on a screen of six
// pages with the device's tables and the fixed-metric test font, on the headless harness.
//
// The device frame is not needed: TFrameDouble stands in for what the touch controls use of
// it: the knob (steps and pushes on the edit stack's top), the edit time-out (272 ticks after
// every change of the edit stack while a value is open, cancelling the open edits down to the
// first vsNoTimeout value) and the hint callback (the screen's control notifications, which
// the form logs as "notify <control> 10,<hint>").

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frontpanel/Registration.h"
#include "simdevice/Angles.h"
#include "tests/simdevice/SimControlsFixture.h"
#include "values/Value.h"
#include "values/ValueStack.h"

namespace touchtest {

using namespace kittest;
using namespace frontpanel;

// The knob, the edit time-out and the hint callback of the device frame.
class TFrameDouble {
 public:
  static constexpr int kEditTimeout = 272;

  TFrameDouble() {
    values::ValueStack().OnChange = [this](values::TValueStack& stack) {
      timeout_ = stack.GetTop() ? kEditTimeout : 0;
    };
  }
  ~TFrameDouble() {
    if (values::TValueStack* stack = values::ValueStackIfCreated()) stack->OnChange = nullptr;
  }
  TFrameDouble(const TFrameDouble&) = delete;
  TFrameDouble& operator=(const TFrameDouble&) = delete;

  // Knob steps as the frame hands them on: +1 counter-clockwise, -1 clockwise.
  void Turn(int32_t steps) {
    timeout_ = kEditTimeout;
    values::ValueStack().StepTop(steps);
  }
  bool Push() { return values::ValueStack().Confirm(nullptr); }
  // Frame ticks of 55 ms: the edit time-out counts down and, at 0, cancels the open edits.
  void Tick(int ticks = 1) {
    for (int i = 0; i < ticks; ++i) {
      if (timeout_ > 0 && --timeout_ == 0) values::ValueStack().CancelFrom(0, false);
    }
  }
  int EditTimeout() const { return timeout_; }

 private:
  int timeout_ = 0;
};

// "Pages.Items" of the given pages (hex, as the kit tests write them).
inline std::string OnPages(std::initializer_list<int32_t> pages) { return "      Pages.Items = " + Items(pages) + "\n"; }

// A form with Values (component text at the form's level, read before the screen), a screen
// of Pages pages P0, P1, .. at (0, 0) holding Controls, then the loaded-notifier "Notifier"
// that the value set "Values" names.
inline std::string TouchForm(const std::string& values, const std::string& controls, int width = 512,
                             int height = 384, const std::string& tables = DeviceTables(), int pages = 6) {
  std::string s = FormHead(width, height) + "  Font.Name = '" + kTestFontName + "'\n  Font.Height = -13\n";
  s += values;
  s += "  object Screen: TSimPageManager\n    Left = 0\n    Top = 0\n    Width = " + std::to_string(width) +
       "\n    Height = " + std::to_string(height) +
       "\n    ColorIndex = 0\n    ActivePageIndex = 0\n    OnControlNotification = Notification\n    Pages = <\n";
  for (int i = 0; i < pages; ++i)
    s += "      item\n        Name = 'P" + std::to_string(i) + "'\n      end" + (i < pages - 1 ? "\n" : ">\n");
  s += tables + controls + "  end\n  object Notifier: TValuesLoaded\n  end\nend\n";
  return s;
}

class TouchTest : public SimControlsTest {
 protected:
  void SetUp() override {
    values::CreateValueStack();
    simdevice::CreateSinTab();
    SimControlsTest::SetUp();
    RegisterFrontPanelClasses();
    frame_ = std::make_unique<TFrameDouble>();
  }
  void TearDown() override {
    frame_.reset();
    SimControlsTest::TearDown();
    simdevice::FreeSinTab();
    values::FreeValueStack();
  }
  TFrameDouble& Frame() { return *frame_; }
  template <class V = values::TValue>
  V& Val(const char* name) {
    return Get<V>(name);
  }
  // The hint numbers the controls sent, in order, and clears them.
  std::vector<int> TakeHints() {
    std::vector<int> hints;
    for (const std::string& line : L()) {
      const size_t at = line.rfind(" 10,");
      if (line.rfind("notify ", 0) == 0 && at != std::string::npos) hints.push_back(std::stoi(line.substr(at + 4)));
    }
    std::erase_if(L(), [](const std::string& line) { return line.rfind("notify ", 0) == 0; });
    return hints;
  }
  // Every entry of the edit stack as "level:name", bottom first.
  std::string Stack() {
    std::string s;
    values::TValueStack& stack = values::ValueStack();
    for (int level = 0; level < stack.LevelCount(); ++level)
      if (values::TValue* v = stack.At(level)) s += (s.empty() ? "" : " ") + std::to_string(level) + ":" + v->Name();
    return s;
  }
  void ClickOn(const platform::TControl& c) { h.ClickControl(c); }

 private:
  std::unique_ptr<TFrameDouble> frame_;
};

// Screen colours by character: the device table's colours that keys use.
inline char ColourKey(TColor c) {
  switch (c) {
    case clBlack: return '#';
    case clWhite: return 'w';
    case 14671839: return '.';   // colour 2, light grey
    case 11927296: return 'g';   // colour 6, the key green
    case 56064: return 'G';      // colour 7, green
    case clYellow: return 'y';   // colour 8
    default: return '?';
  }
}

}  // namespace touchtest
