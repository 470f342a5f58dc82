#pragma once
// Screens read from small form descriptions through the real form reader and shown on the
// headless harness: a form (TKitForm) with a page manager, pages, sub-managers and probe
// controls (TProbe) that write what happens to them into the form's log.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/forms/FormReader.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/TestFont.h"
#include "platform/ui/Form.h"
#include "platform/ui/RootReader.h"
#include "simdevice/DisplayDefaults.h"
#include "simdevice/Registration.h"
#include "simdevice/RichText.h"
#include "simdevice/SimGraphicControl.h"
#include "simdevice/SimPage.h"
#include "simdevice/SimPageManager.h"
#include "simdevice/SimSubPageManager.h"
#include "tests/support/Harness.h"

namespace kittest {

using namespace platform;
using namespace simdevice;
using Log = std::vector<std::string>;

// The form: its handlers log page and manager events and control notifications; it logs the
// right and middle button messages that reach its own window.
class TKitForm : public TForm {
 public:
  using TForm::TForm;
  Log log;
  bool logShowing = false;  // probes log CM_SHOWINGCHANGED
  // Called from OnChanging / OnLeave (once, then cleared) to start a nested page change.
  std::function<void()> onChanging;
  std::function<void()> onLeave;

  void Changing(TObject*) {
    log.push_back("changing");
    if (auto f = std::exchange(onChanging, nullptr)) f();
  }
  void Change(TObject*) { log.push_back("change"); }
  void PageEnter(TObject* sender) { log.push_back("enter " + static_cast<TSimPage*>(sender)->Name()); }
  void PageLeave(TObject* sender) {
    log.push_back("leave " + static_cast<TSimPage*>(sender)->Name());
    if (auto f = std::exchange(onLeave, nullptr)) f();
  }
  void Notification(TSimGraphicControl* sender, int32_t event, int32_t data) {
    log.push_back("notify " + sender->Name() + " " + std::to_string(event) + "," + std::to_string(data));
  }
  void Over(TObject* sender) { log.push_back("over " + static_cast<TComponent*>(sender)->Name()); }
  void Out(TObject* sender) { log.push_back("out " + static_cast<TComponent*>(sender)->Name()); }
  void Clicked(TObject* sender) { log.push_back("click " + static_cast<TComponent*>(sender)->Name()); }
  void WndProc(TMessage& m) override {
    if (m.Msg == WM_MBUTTONDOWN || m.Msg == WM_RBUTTONDOWN) {
      const TPoint p = LParamToPoint(m.LParam);
      log.push_back(std::string(m.Msg == WM_MBUTTONDOWN ? "form middle" : "form right") + " (" +
                    std::to_string(p.X) + "," + std::to_string(p.Y) + ")");
      return;
    }
    TForm::WndProc(m);
  }
};

// A screen control that logs page-changed messages, visibility, showing notices and paints,
// answers page-changed with Answer, and paints its fill and its first text line.
class TProbe : public TSimGraphicControl {
 public:
  using TSimGraphicControl::TSimGraphicControl;
  int32_t answer = 0;
  int paints = 0;
  std::vector<int32_t> paintFlags;  // PaintFlags of every paint
  std::function<void(TProbe&)> onPageChanged;
  std::function<void(TProbe&)> onPaint;
  std::function<void(TProbe&)> onVisibleChanged;
  TControl* replacement = nullptr;  // the answer to WM_SIMGETREPLACEMENT
  bool logPaints = false;
  bool redrawOnStrings = false;  // as the value controls do

  Log* FormLog() {
    auto* f = dynamic_cast<TKitForm*>(Owner());
    return f ? &f->log : nullptr;
  }
  void Write(const std::string& s) {
    if (Log* l = FormLog()) l->push_back(Name() + ":" + s);
  }
  void WndProc(TMessage& m) override {
    if (m.Msg == WM_SIMPAGECHANGED) {
      Write("page " + std::to_string(m.WParam) + "," + std::to_string(m.LParam));
      if (onPageChanged) onPageChanged(*this);
      m.Result = answer;
      return;
    }
    if (m.Msg == WM_SIMGETREPLACEMENT) {
      m.Result = reinterpret_cast<intptr_t>(replacement);
      return;
    }
    if (m.Msg == WM_SIMHIDEINACTIVE) Write("hide-inactive");
    if (m.Msg == WM_SIMCOLORSCHANGED) Write("colours");
    TSimGraphicControl::WndProc(m);
  }

 protected:
  void Paint() override {
    ++paints;
    paintFlags.push_back(PaintFlags());
    if (logPaints) Write("paint " + std::to_string(PaintFlags()));
    if (onPaint) onPaint(*this);
    TSimGraphicControl::Paint();
    if (Strings().Count() > 0) {
      TCanvas& c = Canvas();
      c.Font = Font();
      c.Brush.Style = TBrushStyle::bsClear;
      DrawMarkup(c, Strings().Get(0), ClientRect(), rtfCenter | rtfVCenter | rtfSingleLine);
    }
  }
  void StringsChanged() override {
    if (redrawOnStrings)
      Redraw(0);
    else
      TSimGraphicControl::StringsChanged();
  }
  void VisibleChanged() override {
    TSimGraphicControl::VisibleChanged();
    Write(Visible() ? "shown" : "hidden");
    if (onVisibleChanged) onVisibleChanged(*this);
  }
  void ShowingChanged() override {
    if (auto* f = dynamic_cast<TKitForm*>(Owner()); f && f->logShowing) Write("showing");
  }
};

inline void RegisterKitTestClasses() {
  RegisterSimDeviceClasses();
  RegisterClass<TKitForm, TForm>("TKitForm")
      .Handler("Changing", &TKitForm::Changing)
      .Handler("Change", &TKitForm::Change)
      .Handler("PageEnter", &TKitForm::PageEnter)
      .Handler("PageLeave", &TKitForm::PageLeave)
      .Handler("Notification", &TKitForm::Notification)
      .Handler("Over", &TKitForm::Over)
      .Handler("Out", &TKitForm::Out)
      .Handler("Clicked", &TKitForm::Clicked);
  RegisterClass<TProbe, TSimGraphicControl>("TProbe")
      .Integer("FontIndex", &TSimGraphicControl::FontIndex, &TSimGraphicControl::SetFontIndex, -1)
      .Integer("TargetPageIndex", &TSimGraphicControl::TargetPageIndex, &TSimGraphicControl::SetTargetPageIndex, -1)
      .Object("Strings", [](TSimGraphicControl& c) -> TStrings& { return c.Strings(); })
      .Integer("Answer", [](TProbe& p) { return p.answer; }, [](TProbe& p, int32_t v) { p.answer = v; }, 0);
}

// The first lines of a TKitForm description: a borderless white form of that client size.
inline std::string FormHead(int width, int height) {
  return "object Kit: TKitForm\n  Left = 0\n  Top = 0\n  BorderStyle = bsNone\n  ClientWidth = " +
         std::to_string(width) + "\n  ClientHeight = " + std::to_string(height) + "\n  Color = clWhite\n";
}

// One byte in the description's hex form.
inline std::string Hex(uint8_t b) {
  const char* digits = "0123456789ABCDEF";
  return {digits[b >> 4], digits[b & 15]};
}

// "Pages.Items" bytes in the description's hex form: the count, then the page indexes.
inline std::string Items(std::initializer_list<int32_t> pages) {
  std::string hex;
  auto put = [&hex](int32_t v) {
    for (int i = 0; i < 4; ++i) hex += Hex(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
  };
  put(static_cast<int32_t>(pages.size()));
  for (int32_t p : pages) put(p);
  return "{" + hex + "}";
}

// The eleven colours and a few fonts of the device screen's tables, in the test font.
inline std::string DeviceTables() {
  std::string s = "    Colors = <\n";
  for (const char* day : {"clBlack", "clWhite", "14671839", "4868682", "16770752", "clBlue", "11927296", "56064",
                          "clYellow", "clRed", "13353512"})
    s += std::string("      item\n        ColorDay = ") + day + "\n        ColorNight = clGray\n      end\n";
  s.back() = '>';
  s += "\n    Fonts = <\n";
  struct F {
    int colour, height;
  };
  for (F f : {F{0, -11}, F{0, -13}, F{5, -25}, F{1, -15}, F{10, -13}})
    s += std::string("      item\n        Font.Name = '") + kTestFontName + "'\n        Font.Height = " +
         std::to_string(f.height) + "\n        ColorIndex = " + std::to_string(f.colour) + "\n      end\n";
  s.back() = '>';
  return s + "\n";
}

// Reads a TKitForm from a description and shows it as the main form.
class KitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterKitTestClasses();
    CreateFallbackBitmap();
    CreateRichTextScanner();
  }
  void TearDown() override {
    SetRootReader(nullptr);
    if (form_) form_->Free();
    FreeRichTextScanner();
    FreeFallbackBitmap();
  }
  TKitForm& Read(const std::string& text) {
    SetRootReader([text](TComponent& root) {
      if (dynamic_cast<TKitForm*>(&root)) ReadComponentText(root, text, "TKitForm");
    });
    form_ = &Create<TKitForm>(static_cast<TComponent&>(h.App()));
    SetRootReader(nullptr);
    h.Adopt(*form_);
    loaded = std::move(form_->log);
    form_->log.clear();
    return *form_;
  }
  template <class T>
  T& Get(const char* name) {
    auto* c = dynamic_cast<T*>(form_->FindComponent(name));
    if (!c) throw std::runtime_error(std::string("no component ") + name);
    return *c;
  }
  TProbe& P(const char* name) { return Get<TProbe>(name); }
  Log& L() { return form_->log; }
  // Names of the probes given that are visible, in the order given.
  std::string VisibleOf(std::initializer_list<const char*> names) {
    std::string s;
    for (const char* n : names)
      if (Get<TControl>(n).Visible()) s += n;
    return s;
  }

  testsupport::THarness h;
  TKitForm* form_ = nullptr;
  Log loaded;  // what the form logged while it was read and first shown
};

}  // namespace kittest
