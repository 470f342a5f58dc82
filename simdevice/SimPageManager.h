#pragma once
// The top page manager of a screen: it owns the colour, font and bitmap tables every screen
// control looks up by index, and hands the controls' notifications to the application.

#include <cstdint>
#include <functional>
#include <string>

#include "simdevice/CustomPageManager.h"
#include "simdevice/SimDisplayTables.h"

namespace simdevice {

// A control's notification (event, data) on its way to the application.
using TSimControlNotification = std::function<void(TSimGraphicControl* sender, int32_t event, int32_t data)>;

class TSimPageManager : public TCustomPageManager {
 public:
  explicit TSimPageManager(platform::TComponent* owner);
  ~TSimPageManager() override;

  TSimDisplayTables& Tables() { return tables_; }
  TSimBitmaps& Bitmaps() { return tables_.Bitmaps(); }
  TSimColorTable& Colors() { return tables_.Colors(); }
  TSimFonts& Fonts() { return tables_.Fonts(); }
  platform::TStringList& FontNames() { return tables_.FontNames(); }
  // Image k of the bitmap table (made empty when missing).
  platform::TBitmap& GetImage(int k) { return tables_.GetImage(k); }
  ESimColorChannel ColorChannel() const { return tables_.ColorChannel(); }
  void SetColorChannel(ESimColorChannel channel) { tables_.SetColorChannel(channel); }

  TSimControlNotification OnControlNotification;

  void DoControlNotification(TSimGraphicControl* sender, int32_t event, int32_t data) override;
  TSimBitmaps* GetBitmaps() override { return &tables_.Bitmaps(); }
  TSimColorTable* GetColors() override { return &tables_.Colors(); }
  TSimFonts* GetFonts() override { return &tables_.Fonts(); }
  // FontNames[Index] for 0 < Index < count; else the first default name up to 1, the second
  // from 2 on.
  void GetFontName(int32_t index, std::string& name) override { name = tables_.GetFontName(index); }

  // The font table first, then the controls.
  void ChangeScale(int32_t m, int32_t d) override;

  // --- design-time commands ---------------------------------------------------------------
  // One switch for every manager: inactive pages' controls hidden in the designer too.
  static bool DevHideInactive();
  void SetDevHideInactive(bool hide);
  std::string DevReloadBitmaps() const { return {}; }
  // Each named entry loads (folder of FileName) + its name + ".bmp".
  void SetDevReloadBitmaps(const std::string& fileName);
  std::string DevScaleBy() const { return {}; }
  // "M,D": scales the screen by M / D when both are positive and differ.
  void SetDevScaleBy(const std::string& ratio);

  // "BitmapList".
  void DefineProperties(platform::TFiler& filer) override;

 protected:
  // The screen is a window of its own: the middle button pressed over it stays here (the
  // device front takes a middle press on itself as a push of the knob).
  bool PassesMouseToParent(uint32_t msg) const override;

 private:
  TSimDisplayTables tables_;
};

}  // namespace simdevice
