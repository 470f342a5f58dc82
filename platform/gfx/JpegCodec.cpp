/*
 * Converts between JPEG data and TBitmap pixels through the libjpeg API. Both directions share
 * ErrorManager: the library reports a failure through OnError, which formats the message and jumps
 * back to the setjmp point, and the public function then destroys the library object and throws
 * EInvalidGraphic. Decoding fills a buffer of its own, so the target bitmap is not touched until
 * the whole picture has been read.
 */
#include "platform/gfx/JpegCodec.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/GraphicError.h"

namespace platform {

namespace {

// pub has to stay the first member: the library holds a pointer to it alone, and OnError casts
// that pointer back to the whole struct.
struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// An error_exit handler must not return to the library, hence the jump; the function that called
// setjmp must still be running.
void OnError(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

// Warnings (a truncated file, corrupt data the library would paper over) fail the picture.
void OnMessage(j_common_ptr cinfo, int level) {
  if (level < 0) OnError(cinfo);
}

// Everything the decoder touches lives here, made before setjmp, so a long jump skips no
// destructor and leaves nothing half-built.
struct DecodeState {
  jpeg_decompress_struct cinfo{};
  ErrorManager err{};
  std::vector<TPixel> pixels;
  uint32_t width = 0, height = 0;
  bool created = false;
};

bool Decode(DecodeState& s, const uint8_t* data, size_t size) {
  s.cinfo.err = jpeg_std_error(&s.err.pub);
  s.err.pub.error_exit = OnError;
  s.err.pub.emit_message = OnMessage;
  // Set before the first library call that can fail. The state belongs to the caller, so created
  // and message keep their values across a jump.
  if (setjmp(s.err.jump)) return false;
  jpeg_create_decompress(&s.cinfo);
  s.created = true;
  // Progressive pictures keep every coefficient in memory: bound what a lying header can ask.
  s.cinfo.mem->max_memory_to_use = 256L << 20;
  jpeg_mem_src(&s.cinfo, const_cast<unsigned char*>(data), static_cast<unsigned long>(size));
  jpeg_read_header(&s.cinfo, TRUE);
  const uint64_t w = s.cinfo.image_width, h = s.cinfo.image_height;
  // Checked before jpeg_start_decompress allocates for these sizes, and multiplied in 64 bits so
  // that the product cannot wrap.
  if (w == 0 || h == 0 || w > TBitmap::kMaxSide || h > TBitmap::kMaxSide || w * h > TBitmap::kMaxPixels) {
    std::snprintf(s.err.message, sizeof s.err.message, "picture size %llu x %llu not accepted",
                  static_cast<unsigned long long>(w), static_cast<unsigned long long>(h));
    return false;
  }
  if (s.cinfo.jpeg_color_space == JCS_CMYK || s.cinfo.jpeg_color_space == JCS_YCCK) {
    std::snprintf(s.err.message, sizeof s.err.message, "CMYK pictures are not supported");
    return false;
  }
  s.cinfo.out_color_space = JCS_EXT_BGRX;  // little-endian $00RRGGBB words
  jpeg_start_decompress(&s.cinfo);
  // The loop below relies on this: a row of any other length or pixel size would not fit its w
  // four-byte words.
  if (s.cinfo.output_width != w || s.cinfo.output_height != h || s.cinfo.output_components != 4) {
    std::snprintf(s.err.message, sizeof s.err.message, "unexpected output format");
    return false;
  }
  s.width = static_cast<uint32_t>(w);
  s.height = static_cast<uint32_t>(h);
  s.pixels.resize(static_cast<size_t>(w * h));
  // jpeg_read_scanlines advances output_scanline itself; at width 100, row 3 is written from pixel
  // 300 on.
  while (s.cinfo.output_scanline < s.cinfo.output_height) {
    JSAMPROW row = reinterpret_cast<JSAMPROW>(s.pixels.data() + static_cast<size_t>(s.cinfo.output_scanline) * w);
    jpeg_read_scanlines(&s.cinfo, &row, 1);
  }
  jpeg_finish_decompress(&s.cinfo);
  return true;
}

}  // namespace

void DecodeJpeg(std::span<const uint8_t> data, TBitmap& out) {
  if (data.empty()) throw EInvalidGraphic("JPEG: no data");
  DecodeState s;
  s.err.message[0] = 0;
  const bool ok = Decode(s, data.data(), data.size());
  if (s.created) jpeg_destroy_decompress(&s.cinfo);
  if (!ok) throw EInvalidGraphic(std::string("JPEG: ") + (s.err.message[0] ? s.err.message : "cannot decode"));
  // The fourth byte of BGRX is padding without a promised value; the mask turns 0xFF102030 into
  // 0x00102030.
  for (TPixel& p : s.pixels) p &= 0x00FFFFFFu;
  out.SetSize(0, 0);
  out.SetSize(static_cast<int32_t>(s.width), static_cast<int32_t>(s.height));
  std::copy(s.pixels.begin(), s.pixels.end(), out.PixelData().begin());
}

std::vector<uint8_t> EncodeJpeg(const TBitmap& bmp, int quality) {
  if (bmp.Empty()) throw EInvalidGraphic("JPEG: nothing to encode");
  struct EncodeState {
    jpeg_compress_struct cinfo{};
    ErrorManager err{};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    bool created = false;
  } s;
  s.err.message[0] = 0;
  s.cinfo.err = jpeg_std_error(&s.err.pub);
  s.err.pub.error_exit = OnError;
  bool ok = false;
  if (!setjmp(s.err.jump)) {
    jpeg_create_compress(&s.cinfo);
    s.created = true;
    jpeg_mem_dest(&s.cinfo, &s.buffer, &s.size);
    s.cinfo.image_width = static_cast<JDIMENSION>(bmp.Width());
    s.cinfo.image_height = static_cast<JDIMENSION>(bmp.Height());
    s.cinfo.input_components = 4;
    s.cinfo.in_color_space = JCS_EXT_BGRX;
    // The defaults depend on in_color_space, so that is set first; they also choose a quality, so
    // jpeg_set_quality has to follow.
    jpeg_set_defaults(&s.cinfo);
    jpeg_set_quality(&s.cinfo, quality, TRUE);
    jpeg_start_compress(&s.cinfo, TRUE);
    while (s.cinfo.next_scanline < s.cinfo.image_height) {
      JSAMPROW row = const_cast<JSAMPROW>(reinterpret_cast<const JSAMPLE*>(bmp.ScanLine(static_cast<int32_t>(s.cinfo.next_scanline))));
      jpeg_write_scanlines(&s.cinfo, &row, 1);
    }
    jpeg_finish_compress(&s.cinfo);
    ok = true;
  }
  if (s.created) jpeg_destroy_compress(&s.cinfo);
  std::vector<uint8_t> out;
  if (ok && s.buffer) out.assign(s.buffer, s.buffer + s.size);
  // jpeg_mem_dest allocates this buffer with malloc and leaves freeing it to the caller, so the
  // bytes are copied out first.
  std::free(s.buffer);
  if (!ok) throw EInvalidGraphic(std::string("JPEG: ") + (s.err.message[0] ? s.err.message : "cannot encode"));
  return out;
}

}  // namespace platform
