/*
 * Holds the generated pictures and turns each into file bytes, chosen by format and, for a BMP, by
 * depth and by how many distinct colours it has. Encode calls ReduceColours only when an indexed
 * depth meets more than 256 colours. Decoded runs BMP and JPEG pictures through Encode and reads
 * the bytes back, so palette and JPEG losses show; a cursor is blended straight from its own
 * pixels.
 */
#include "tools/picturegen/PictureSet.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include "platform/gfx/BmpCodec.h"
#include "platform/gfx/JpegCodec.h"
#include "platform/ui/CursorFile.h"

namespace picturegen {

using platform::TBitmap;
using platform::TPixel;

// The reference lets the caller set Quality, Depth or Keep afterwards. It points into the vector,
// so use it before the next Add or AddCursor, which may move the entries. Paths are not checked
// for duplicates.
TPictureFile& TPictureSet::Add(std::string path, TFileFormat format, TBitmap image) {
  TPictureFile f;
  f.Path = std::move(path);
  f.Format = format;
  f.Image = std::move(image);
  files_.push_back(std::move(f));
  return files_.back();
}

TPictureFile& TPictureSet::AddCursor(std::string path, platform::THostCursorImage cursor) {
  TPictureFile f;
  f.Path = std::move(path);
  f.Format = TFileFormat::Cursor;
  f.Cursor = std::move(cursor);
  files_.push_back(std::move(f));
  return files_.back();
}

// Exact, case-sensitive match; the first entry wins when a path was added twice. The pointer lasts
// no longer than the references from Add.
const TPictureFile* TPictureSet::Find(const std::string& path) const {
  for (const TPictureFile& f : files_)
    if (f.Path == path) return &f;
  return nullptr;
}

namespace {

// Exact up to stopAt; a result of stopAt + 1 just means "more". The early stop also bounds the
// linear search through the colours seen.
size_t CountColours(const TBitmap& image, size_t stopAt) {
  std::vector<TPixel> seen;
  for (TPixel p : image.PixelData()) {
    if (std::find(seen.begin(), seen.end(), p) != seen.end()) continue;
    seen.push_back(p);
    if (seen.size() > stopAt) break;
  }
  return seen.size();
}

int FewestBits(size_t colours) { return colours <= 2 ? 1 : colours <= 16 ? 4 : 8; }

// One group of distinct colours in the median cut; it ends up as a single palette entry.
struct TBox {
  std::vector<std::pair<TPixel, uint32_t>> colours;  // colour, count
  int Channel(TPixel p, int c) const { return static_cast<int>((p >> (16 - 8 * c)) & 0xFF); }
  // Channel 0 is the top one, bits 16 to 23. On equal ranges the lower channel index wins.
  int Widest(int& range) const {
    int best = 0;
    range = -1;
    for (int c = 0; c < 3; ++c) {
      int lo = 255, hi = 0;
      for (const auto& [p, n] : colours) {
        lo = std::min(lo, Channel(p, c));
        hi = std::max(hi, Channel(p, c));
      }
      if (hi - lo > range) {
        range = hi - lo;
        best = c;
      }
    }
    return best;
  }
  // Mean weighted by pixel count and rounded: channel values 10 (three pixels) and 20 (one) give
  // 12.5, stored as 13. The box must not be empty, or total is 0.
  TPixel Average() const {
    double sum[3] = {0, 0, 0}, total = 0;
    for (const auto& [p, n] : colours) {
      for (int c = 0; c < 3; ++c) sum[c] += Channel(p, c) * static_cast<double>(n);
      total += n;
    }
    TPixel out = 0;
    for (int c = 0; c < 3; ++c) out |= static_cast<TPixel>(sum[c] / total + 0.5) << (16 - 8 * c);
    return out;
  }
};

// Squared and weighted by channel, good only for comparing; the largest value, 9 * 255 * 255, fits
// an int.
int Distance(TPixel a, TPixel b) {
  const int dr = static_cast<int>((a >> 16) & 0xFF) - static_cast<int>((b >> 16) & 0xFF);
  const int dg = static_cast<int>((a >> 8) & 0xFF) - static_cast<int>((b >> 8) & 0xFF);
  const int db = static_cast<int>(a & 0xFF) - static_cast<int>(b & 0xFF);
  return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

}  // namespace

TBitmap ReduceColours(const TBitmap& image, size_t colours, const std::vector<TPixel>& keep) {
  std::map<TPixel, uint32_t> counts;
  for (TPixel p : image.PixelData())
    if (std::find(keep.begin(), keep.end(), p) == keep.end()) ++counts[p];
  // Kept colours take their slots even if the picture lacks them: 256 with one kept leaves 255.
  // The test stops the unsigned subtraction from wrapping.
  const size_t budget = colours > keep.size() ? colours - keep.size() : 0;
  if (counts.size() <= budget) return image;
  std::vector<TBox> boxes(1);
  for (const auto& entry : counts) boxes[0].colours.push_back(entry);
  while (boxes.size() < budget) {
    // Split the box with the widest channel range at its weighted median.
    size_t pick = 0;
    int pickRange = -1;
    for (size_t i = 0; i < boxes.size(); ++i) {
      int range = 0;
      boxes[i].Widest(range);
      if (boxes[i].colours.size() > 1 && range > pickRange) {
        pickRange = range;
        pick = i;
      }
    }
    // At range 0 the colours in a box agree in all three channels, so no cut could part them.
    if (pickRange <= 0) break;
    int range = 0;
    const int c = boxes[pick].Widest(range);
    auto& list = boxes[pick].colours;
    std::sort(list.begin(), list.end(),
              [&](const auto& a, const auto& b) { return boxes[pick].Channel(a.first, c) < boxes[pick].Channel(b.first, c); });
    uint64_t total = 0;
    for (const auto& e : list) total += e.second;
    uint64_t run = 0;
    size_t cut = 1;
    // Stopping before the last entry leaves both halves filled: counts 5, 1, 1 cut after the
    // first, counts 1, 1, 5 after the second.
    for (size_t i = 0; i + 1 < list.size(); ++i) {
      run += list[i].second;
      cut = i + 1;
      if (run * 2 >= total) break;
    }
    TBox upper;
    upper.colours.assign(list.begin() + static_cast<std::ptrdiff_t>(cut), list.end());
    list.resize(cut);
    // This may reallocate boxes and leave list dangling, so list is trimmed first.
    boxes.push_back(std::move(upper));
  }
  // Kept colours come first, so an index below keep.size() identifies them in the search below.
  std::vector<TPixel> palette(keep);
  for (const TBox& b : boxes) palette.push_back(b.Average());
  TBitmap out(image);
  // Each distinct colour is matched against the palette once, then looked up.
  std::map<TPixel, TPixel> mapped;
  for (TPixel& p : out.PixelData()) {
    auto it = mapped.find(p);
    if (it == mapped.end()) {
      TPixel best = palette[0];
      int bestD = -1;
      const bool kept = std::find(keep.begin(), keep.end(), p) != keep.end();
      for (size_t k = 0; k < palette.size(); ++k) {
        if (!kept && k < keep.size()) continue;  // nothing else turns into a kept colour
        const int d = Distance(p, palette[k]);
        if (bestD < 0 || d < bestD) {
          bestD = d;
          best = palette[k];
        }
      }
      it = mapped.emplace(p, best).first;
    }
    p = it->second;
  }
  return out;
}

std::vector<uint8_t> Encode(const TPictureFile& file) {
  switch (file.Format) {
    case TFileFormat::Jpeg:
      return platform::EncodeJpeg(file.Image, file.Quality);
    case TFileFormat::Cursor:
      return platform::EncodeCursorFile(file.Cursor);
    case TFileFormat::Bmp:
      break;
  }
  // A count of 257 stands for any larger number.
  const size_t colours = CountColours(file.Image, 256);
  switch (file.Depth) {
    case TBmpDepth::Fewest:
      return colours <= 256 ? platform::EncodeIndexedBmp(file.Image, FewestBits(colours)) : platform::EncodeBmp(file.Image);
    case TBmpDepth::Indexed:
      if (colours <= 256) return platform::EncodeIndexedBmp(file.Image, FewestBits(colours));
      return platform::EncodeIndexedBmp(ReduceColours(file.Image, 256, file.Keep), 8);
    case TBmpDepth::Bits8:
      return platform::EncodeIndexedBmp(colours <= 256 ? file.Image : ReduceColours(file.Image, 256, file.Keep), 8);
    case TBmpDepth::Bits4:
      return platform::EncodeIndexedBmp(file.Image, 4);
  }
  throw std::logic_error("unknown BMP depth");
}

TBitmap Decoded(const TPictureFile& file) {
  const std::vector<uint8_t> bytes = Encode(file);
  TBitmap out;
  if (file.Format == TFileFormat::Jpeg) {
    platform::DecodeJpeg(bytes, out);
  } else if (file.Format == TFileFormat::Bmp) {
    platform::DecodeBmp(bytes, out);
  } else {
    const platform::THostCursorImage& c = file.Cursor;
    out.SetSize(c.width, c.height);
    for (int32_t y = 0; y < c.height; ++y)
      for (int32_t x = 0; x < c.width; ++x) {
        const uint32_t px = c.argb[static_cast<size_t>(y) * static_cast<size_t>(c.width) + static_cast<size_t>(x)];
        const uint32_t a = px >> 24;
        const uint32_t bg = ((x / 4 + y / 4) % 2) ? 0xD8u : 0xF4u;
        TPixel mixed = 0;
        for (int ch = 0; ch < 3; ++ch) {
          const uint32_t v = (px >> (8 * ch)) & 0xFF;
          // Straight alpha over the chequer, with 127 added to round: v 0, a 128 on 0xF4 (244)
          // gives 31115 / 255 = 122.
          mixed |= ((v * a + bg * (255 - a) + 127) / 255) << (8 * ch);
        }
        out.ScanLine(y)[x] = mixed;
      }
  }
  return out;
}

}  // namespace picturegen
