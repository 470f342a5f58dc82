#include "simdevice/LedShape.h"

#include "platform/core/MemoryStream.h"
#include "platform/core/StreamReader.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "values/Value.h"

namespace simdevice {

using shapevalues::Read;
using shapevalues::Write;

bool TValLEDGraphic::ReadFromText(std::string& rest) {
  return Read(rest, Left) && Read(rest, Top) && Read(rest, OffBitmap) && Read(rest, OnBitmap) &&
         Read(rest, OnValue);
}

void TValLEDGraphic::WriteToText(std::string& s) const {
  for (int32_t v : {Left, Top, OffBitmap, OnBitmap, OnValue}) Write(s, v);
}

void TValLEDGraphic::LoadFromStream(platform::TStreamReader& reader) {
  for (int32_t* v : {&Left, &Top, &OffBitmap, &OnBitmap, &OnValue}) *v = reader.ReadInt32();
}

void TValLEDGraphic::SaveToStream(platform::TMemoryStream& stream) const {
  for (int32_t v : {Left, Top, OffBitmap, OnBitmap, OnValue}) stream.WriteInt32(v);
}

void TValLEDGraphic::Draw(platform::TCanvas& canvas, int32_t, int32_t, IShapesOwner*,
                          const platform::TStrings*, const values::TValue* value,
                          const TShapeLookups& lookups) const {
  const int32_t index = value && value->AsInteger() == OnValue ? OnBitmap : OffBitmap;
  if (index >= 0 && lookups.GetBitmap) canvas.Draw(Left, Top, lookups.GetBitmap(index));
}

void TValLEDGraphic::Assign(const platform::TPersistent& source) {
  TShapeGraphic::Assign(source);
  if (const auto* s = dynamic_cast<const TValLEDGraphic*>(&source)) {
    OffBitmap = s->OffBitmap;
    OnBitmap = s->OnBitmap;
    OnValue = s->OnValue;
  }
}

}  // namespace simdevice
