#pragma once
// The pictures the generator makes, each with the file it becomes and how it is encoded.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/host/Host.h"

namespace picturegen {

enum class TFileFormat : uint8_t { Bmp, Jpeg, Cursor };

// Bits per pixel of a BMP file.
enum class TBmpDepth : uint8_t {
  Fewest,   // 1, 4 or 8 when the colours fit, else 24
  Indexed,  // 1, 4 or 8; more than 256 colours are reduced to 256
  Bits8,    // 8, reduced to 256 colours when needed
  Bits4,    // 4; the picture must have at most 16 colours
};

struct TPictureFile {
  std::string Path;  // relative to resources/, with "/" between folders
  TFileFormat Format = TFileFormat::Bmp;
  TBmpDepth Depth = TBmpDepth::Fewest;
  int Quality = 92;  // JPEG
  platform::TBitmap Image;            // BMP and JPEG pictures
  platform::THostCursorImage Cursor;   // cursors
  // Colours a reduced palette keeps exactly (the transparent key colour).
  std::vector<platform::TPixel> Keep;
};

class TPictureSet {
 public:
  TPictureFile& Add(std::string path, TFileFormat format, platform::TBitmap image);
  TPictureFile& AddCursor(std::string path, platform::THostCursorImage cursor);
  const std::vector<TPictureFile>& Files() const { return files_; }
  const TPictureFile* Find(const std::string& path) const;

 private:
  std::vector<TPictureFile> files_;
};

// The file's bytes.
std::vector<uint8_t> Encode(const TPictureFile& file);
// The picture as the program will see it: the encoded file read back (JPEG losses and reduced
// palettes included); a cursor over a light chequer.
platform::TBitmap Decoded(const TPictureFile& file);

// At most `colours` colours (median cut), keeping the Keep colours exact.
platform::TBitmap ReduceColours(const platform::TBitmap& image, size_t colours, const std::vector<platform::TPixel>& keep);

}  // namespace picturegen
