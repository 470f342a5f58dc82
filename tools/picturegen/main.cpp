// picturegen: makes every picture of the device (see README.md).
//   picturegen RESOURCES_DIR     writes the pictures into the resources folder
//   picturegen --preview DIR     writes PNG previews and the composed front into DIR
//   --font FILE                  uses this font file as the display font

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/gfx/FontManager.h"
#include "tools/picturegen/Look.h"
#include "tools/picturegen/Pictures.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: picturegen [--font FILE] RESOURCES_DIR | --preview DIR\n");
  return 2;
}

// Picture paths contain folders such as pictures/window, so the parent folders are created first.
// A failed open also leaves the stream in a failed state, so the single test after the write
// covers both; the exception ends up in main's catch.
void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  std::string out, preview, font;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--preview" && i + 1 < argc) {
      preview = argv[++i];
    } else if (a == "--font" && i + 1 < argc) {
      font = argv[++i];
    } else if (!a.empty() && a[0] != '-' && out.empty()) {
      out = a;
    } else {
      return Usage();
    }
  }
  // Equal emptiness means that neither target or both were given; exactly one is required.
  if (out.empty() == preview.empty()) return Usage();
  try {
    // The file is registered under the display font's name, and this must come before the family
    // lookup and the drawing below, or both would go without it.
    if (!font.empty() && !platform::TFontManager::Instance().AddFontFile(font, {picturegen::kDisplayFont})) {
      std::fprintf(stderr, "picturegen: %s is not a font file\n", font.c_str());
      return 1;
    }
    // A family other than kDisplayFont only causes a warning: the pictures are still made, with
    // their texts in the family found.
    const std::string family = picturegen::DisplayFontFamily();
    if (family != picturegen::kDisplayFont)
      std::fprintf(stderr, "picturegen: warning: display font \"%s\" not found, texts use \"%s\"\n",
                   picturegen::kDisplayFont, family.c_str());
    const picturegen::TPictureSet set = picturegen::MakeAllPictures();
    if (!preview.empty()) {
      picturegen::WritePreviews(set, preview);
    } else {
      for (const picturegen::TPictureFile& f : set.Files()) WriteFile(std::filesystem::path(out) / f.Path, picturegen::Encode(f));
      std::printf("picturegen: %zu pictures written to %s\n", set.Files().size(), out.c_str());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "picturegen: %s\n", e.what());
    return 1;
  }
  platform::TFontManager::Shutdown();
  return 0;
}
