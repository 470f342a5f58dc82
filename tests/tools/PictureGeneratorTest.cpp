// picturegen run into a temporary folder makes every picture that resources/ holds and no
// other; the pictures without text come out byte for byte as committed (texts depend on the
// fonts installed, so those are compared by size only).

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/BmpCodec.h"
#include "platform/gfx/JpegCodec.h"

namespace {

namespace fs = std::filesystem;

// Paths are taken relative to the root, with forward slashes, so the sets of two different trees
// can be compared directly. Directories are not listed, and a file whose name begins with README
// is left out.
std::set<std::string> FilesUnder(const fs::path& root) {
  std::set<std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file() && e.path().filename().string().rfind("README", 0) != 0)
      out.insert(fs::relative(e.path(), root).generic_string());
  return out;
}

// Binary mode keeps every byte as stored. A file that cannot be opened gives an empty vector, not
// an error.
std::vector<uint8_t> Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The extension picks the decoder; with another extension the bitmap stays as constructed.
platform::TBitmap Decode(const fs::path& p) {
  platform::TBitmap b;
  const std::vector<uint8_t> bytes = Read(p);
  if (p.extension() == ".jpg")
    platform::DecodeJpeg(bytes, b);
  else if (p.extension() == ".bmp")
    platform::DecodeBmp(bytes, b);
  return b;
}

// True for the pictures that must match byte for byte. rfind(x, 0) == 0 tests for a prefix; the
// screen pictures qualify unless their path contains one of the three words.
bool HasNoText(const std::string& file) {
  if (file.rfind("bmp_Knob", 0) == 0 || file.rfind("Spin", 0) == 0 || file.rfind("crs_", 0) == 0) return true;
  return file.rfind("pictures/screen/", 0) == 0 && file.find("holmark") == std::string::npos &&
         file.find("Stop") == std::string::npos && file.find("valueset") == std::string::npos;
}

TEST(PictureGenerator, MakesEveryCommittedPictureAndNoOther) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path out = fs::path(::testing::TempDir()) / ("picturegen_" + std::to_string(getpid()));
  fs::remove_all(out);
  const std::string command = std::string(PICTUREGEN_PATH) + " " + out.string() + " > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const fs::path committed = fs::path(KAVEO_SOURCE_DIR) / "resources";
  const std::set<std::string> made = FilesUnder(out), have = FilesUnder(committed);
  EXPECT_EQ(made, have);
  // The groups add up to 85. Equal sets alone would not notice a picture that disappeared from
  // both sides.
  EXPECT_EQ(made.size(), 12u + 2 + 5 + 1 + 7 + 5 + 18 + 35);
  for (const std::string& f : made) {
    // The set comparison above has already reported such a file, and there is no committed one to
    // read.
    if (!have.count(f)) continue;
    SCOPED_TRACE(f);
    if (HasNoText(f)) {
      EXPECT_EQ(Read(out / f), Read(committed / f));
    } else if (f.ends_with(".bmp") || f.ends_with(".jpg")) {
      const platform::TBitmap a = Decode(out / f), b = Decode(committed / f);
      EXPECT_EQ(a.Width(), b.Width());
      EXPECT_EQ(a.Height(), b.Height());
    }
  }
  fs::remove_all(out);
}

TEST(PictureGenerator, WritesPreviewsOfThePicturesAndTheComposedWindow) {
  const fs::path out = fs::path(::testing::TempDir()) / ("picturegen_preview_" + std::to_string(getpid()));
  fs::remove_all(out);
  // The option comes before the folder; both output streams are discarded, so the exit code and
  // the files are what is checked.
  const std::string command = std::string(PICTUREGEN_PATH) + " --preview " + out.string() + " > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (const char* f : {"main-window.png", "sheet-keys.png", "sheet-knob.png", "sheet-screen.png", "bmp_Knob1.bmp.png"})
    EXPECT_TRUE(fs::exists(out / f)) << f;
  EXPECT_NE(std::system((std::string(PICTUREGEN_PATH) + " > /dev/null 2>&1").c_str()), 0);  // no folder: usage
  fs::remove_all(out);
}

}  // namespace
