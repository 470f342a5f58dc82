#pragma once

namespace platform {

// Registers TFont (Charset, Color, Height, Name, Pitch, Size, Style), TGraphic, TBitmap,
// TJPEGImage and TPicture with the class registry. Calls RegisterCoreClasses first; calling
// it again does nothing.
void RegisterGfxClasses();

}  // namespace platform
