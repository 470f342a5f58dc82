// The stored form "Items": exact bytes, every keyword in the order of its text line, the round
// trip, the form reader and writer, and every kind of bad blob refused.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "ShapeTestSupport.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Exception.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/StreamReader.h"
#include "platform/forms/FormReader.h"
#include "platform/forms/FormWriter.h"
#include "simdevice/TextShapes.h"

namespace shapetest {
namespace {

using Bytes = std::vector<uint8_t>;

// Builds expected blobs by hand and compares them with what WriteItems produces, then feeds good
// and damaged blobs to ReadItems. A blob is a shape count followed, for each shape, by a keyword
// with a length byte and its values, where count and values are 32-bit integers with the lowest
// byte first; -1 becomes FF FF FF FF. Int and Keyword append these pieces, Stored and Load run the
// real writer and reader, and Hex makes differences readable. The last tests send the same bytes
// through the form reader and writer, using a host component that publishes a shape list.
void Int(Bytes& b, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

// The length takes one byte, so a keyword may have at most 255 characters.
void Keyword(Bytes& b, std::string_view k) {
  b.push_back(static_cast<uint8_t>(k.size()));
  b.insert(b.end(), k.begin(), k.end());
}

// Copies the bytes out, because the stream ends with this call.
Bytes Stored(const TShapes& shapes) {
  platform::TMemoryStream s;
  shapes.WriteItems(s);
  return Bytes(s.Bytes().begin(), s.Bytes().end());
}

void Load(TShapes& shapes, const Bytes& b) {
  platform::TStreamReader r(b);
  shapes.ReadItems(r);
}

std::string Hex(const Bytes& b) {
  std::string s;
  // Room for two digits and the terminating zero that snprintf writes.
  char h[3];
  for (uint8_t c : b) {
    std::snprintf(h, sizeof h, "%02X", c);
    s += h;
  }
  return s;
}

// The numbers of a text line after its keyword.
std::vector<int32_t> Numbers(const std::string& line) {
  std::vector<int32_t> out;
  // The line must contain a space, since the scan starts there. Each round steps over one
  // separator, the space or a comma, and strtol skips the blank that follows a comma.
  const char* p = line.c_str() + line.find(' ');
  while (*p) {
    char* end = nullptr;
    out.push_back(static_cast<int32_t>(std::strtol(p + 1, &end, 10)));
    p = end;
  }
  return out;
}

TEST(ShapeItems, TwoTextShapesAreSeventySixBytes) {
  TShapes shapes;
  Fill(shapes, {"Sym 0, 0, 40, 12, -1, -1, 0, 2", "Val 50, 0, 40, 12, -1, -1, 0, 2"});
  Bytes expected;
  Int(expected, 2);
  Keyword(expected, "Sym");
  for (int32_t v : {0, 0, 40, 12, -1, -1, 0, 2}) Int(expected, v);
  Keyword(expected, "Val");
  for (int32_t v : {50, 0, 40, 12, -1, -1, 0, 2}) Int(expected, v);
  // The count takes 4 bytes and each shape 1 + 3 + 8 * 4 = 36, so 4 + 2 * 36 = 76.
  ASSERT_EQ(expected.size(), 76u);
  EXPECT_EQ(Hex(Stored(shapes)), Hex(expected));
}

TEST(ShapeItems, EveryKeywordStoresTheValuesOfItsTextLineInOrder) {
  // The text shapes here have brush -1, because reading the stored form resets that value and the
  // comparison with the original line would fail otherwise.
  const char* const lines[] = {
      "FillRect 3, 1, 2, 7, 5",          "Rectangle 3, 1, 2, 7, 5, 4, 2",
      "RoundRect 3, 1, 2, 7, 5, 4, 2, 6, 8", "Ellipse 3, 1, 2, 7, 5, 4, 1",
      "Line 4, 2, 1, 1, 8, 6",           "Polygon 3, 4, 1, 0, 0, 9, 0, 4, 9",
      "Bitmap 14, 3, 4, 10, 11",         "Label 2, 0, 1, 248, -1, -1, 5, 1, 2",
      "Sym 0, 0, 40, 12, -1, -1, 0, 2",  "Val 0, 0, 248, -1, -1, -1, 2, 1",
      "ValC 1, 2, 3, 4, -1, 6, 1, 0",    "Unit 7, 6, 5, 4, -1, 2, 2, 2",
      "Date 0, 0, -1, -1, -1, 3, 1, 1",  "Time 0, 0, -1, -1, -1, -1, 0, 1",
      "LED 0, 1, -1, 14, 1",
  };
  for (const std::string line : lines) {
    TShapes shapes;
    Fill(shapes, {line});
    const std::string keyword = line.substr(0, line.find(' '));
    std::vector<int32_t> values = Numbers(line);
    // The text line lists only coordinates, but the stored form has the number of points after
    // brush, pen and pen width. The 3 fits the one polygon in the table and must change with it.
    if (keyword == "Polygon") values.insert(values.begin() + 3, 3);  // the point count
    Bytes expected;
    Int(expected, 1);
    Keyword(expected, keyword);
    for (int32_t v : values) Int(expected, v);
    EXPECT_EQ(Hex(Stored(shapes)), Hex(expected)) << line;

    TShapes back;
    Load(back, expected);
    EXPECT_EQ(LinesOf(back), (std::vector<std::string>{line}));
  }
}

// Only the brush index of the text shapes, here 4 and 5, comes back as -1. Their font and
// alignments survive, and FillRect keeps its brush 4.
TEST(ShapeItems, TextShapesReadFromTheStoredFormHaveNoFill) {
  TShapes shapes;
  Fill(shapes, {"Val 0, 0, 10, 10, 4, 2, 1, 1", "Label 0, 0, 0, 10, 10, 5, 2, 0, 0",
                "FillRect 4, 0, 0, 10, 10"});
  TShapes back;
  Load(back, Stored(shapes));
  EXPECT_EQ(LinesOf(back), (std::vector<std::string>{"Val 0, 0, 10, 10, -1, 2, 1, 1",
                                                     "Label 0, 0, 0, 10, 10, -1, 2, 0, 0",
                                                     "FillRect 4, 0, 0, 10, 10"}));
}

TEST(ShapeItems, ReadingReplacesTheList) {
  TCountingOwner owner;
  TShapes shapes(&owner);
  Fill(shapes, {"Val 1", "Sym 2"});
  // Filling the list has already sent notices, so the counter starts again before the part under
  // test.
  owner.changes = 0;
  Bytes empty;
  Int(empty, 0);
  Load(shapes, empty);
  EXPECT_EQ(shapes.Count(), 0);
  EXPECT_EQ(owner.changes, 1) << "clearing a list that held shapes";
  Load(shapes, empty);
  EXPECT_EQ(owner.changes, 1) << "an empty list stays unchanged";
}

// A blob with one good shape followed by Tail.
Bytes AfterOneGoodShape(int32_t count, const Bytes& tail) {
  Bytes b;
  // The count must include the shapes in the tail; with 1 the reader would stop after the good
  // shape and never reach the fault.
  Int(b, count);
  Keyword(b, "Val");
  for (int32_t v : {0, 0, 40, 12, -1, -1, 0, 2}) Int(b, v);
  b.insert(b.end(), tail.begin(), tail.end());
  return b;
}

TEST(ShapeItems, BadBlobsAreReadErrors) {
  struct Case {
    const char* what;
    Bytes bytes;
    const char* message;  // part of the error text, or null
  };
  std::vector<Case> cases;
  cases.push_back({"no count", {}, nullptr});
  cases.push_back({"short count", {1, 0}, nullptr});
  {
    Bytes b;
    Int(b, -1);
    cases.push_back({"negative count", b, "count"});
  }
  {
    // The largest count over only 196 further bytes must still end in EReadError; another kind of
    // exception is not caught below and fails the test.
    Bytes b;
    Int(b, 0x7FFFFFFF);
    b.resize(200, 0);
    cases.push_back({"count beyond the data", b, nullptr});
  }
  {
    Bytes b;
    Int(b, 1);
    b.push_back(200);
    b.insert(b.end(), {'V', 'a', 'l'});
    cases.push_back({"keyword longer than the data", b, nullptr});
  }
  {
    Bytes tail;
    Keyword(tail, "Circle");
    // Eight values follow, as a text shape would have, so the failure comes from the keyword and
    // not from missing bytes.
    for (int i = 0; i < 8; ++i) Int(tail, 0);
    cases.push_back({"unknown keyword", AfterOneGoodShape(2, tail), "'Circle'"});
  }
  {
    Bytes tail;
    Keyword(tail, "val");
    for (int i = 0; i < 8; ++i) Int(tail, 0);
    cases.push_back({"keyword in the wrong case", AfterOneGoodShape(2, tail), "'val'"});
  }
  // The counts are negative, huge and just one too many. For 0x10000000 points of 8 bytes the size
  // is 2^31, which no longer fits a signed 32-bit integer; 2 points need 16 bytes where 8 are
  // left.
  for (int32_t points : {-1, 0x10000000, 2}) {
    Bytes tail;
    Keyword(tail, "Polygon");
    for (int32_t v : {1, 2, 3, points, 5, 6}) Int(tail, v);  // room for one pair only
    cases.push_back({"polygon point count beyond the data", AfterOneGoodShape(2, tail), nullptr});
  }
  for (const Case& c : cases) {
    TShapes shapes;
    try {
      Load(shapes, c.bytes);
      ADD_FAILURE() << c.what << ": read without error";
    } catch (const platform::EReadError& e) {
      if (c.message) {
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      }
    }
    // A failed read does not roll back: shapes read before the fault may remain, but the faulty
    // one must not be added.
    EXPECT_LE(shapes.Count(), 1) << c.what << ": only the good shape before the fault stays";
  }
}

TEST(ShapeItems, EveryTruncationIsAReadError) {
  TShapes shapes;
  Fill(shapes, {"Polygon 1, 2, 3, 4, 5, 6, 7", "LED 0, 0, -1, 14, 1", "Label 1, 0, 0, 9, 9"});
  const Bytes whole = Stored(shapes);
  // Cuts at 0 to 109 of the 110 bytes. The count in front promises three shapes, so no shorter
  // prefix is complete, even one that ends between two shapes.
  for (size_t n = 0; n < whole.size(); ++n) {
    TShapes back;
    EXPECT_THROW(Load(back, Bytes(whole.begin(), whole.begin() + static_cast<long>(n))),
                 platform::EReadError)
        << n << " of " << whole.size() << " bytes";
  }
  TShapes back;
  Load(back, whole);
  EXPECT_EQ(LinesOf(back), LinesOf(shapes));
}

// Publishes a shape list as the shapes controls do.
class THost : public platform::TComponent, public IShapesOwner {
 public:
  explicit THost(platform::TComponent* owner) : TComponent(owner) {}
  void ShapesChanged() override { ++changes; }
  platform::TSize ShapesPaintSize() const override { return {10, 10}; }
  // The host passes itself as owner, so the list reports its changes to ShapesChanged above.
  TShapes shapes{this};
  int changes = 0;
};

// Two tests call this, so the registration has to bear being repeated in one process.
void RegisterHost() {
  RegisterShapeClasses();
  platform::RegisterClass<THost, platform::TComponent>("TShapesHost")
      .Object("Shapes", [](THost& h) -> TShapes& { return h.shapes; });
}

TEST(ShapeItems, TheFormReaderAndWriterUseItems) {
  RegisterHost();
  TShapes source;
  Fill(source, {"Time 0, 0, -1, -1, -1, -1, 0, 1", "LED 0, 0, -1, 14, 1"});
  auto host = platform::CreateUnowned<THost>();
  const std::string text =
      "object Main: TShapesHost\n  Shapes.Items = {" + Hex(Stored(source)) + "}\nend\n";
  platform::ReadComponentText(*host, text, "TShapesHost");
  EXPECT_EQ(LinesOf(host->shapes), LinesOf(source));

  // The property is written as binary and must equal the bytes of WriteItems, so the form adds
  // nothing of its own to the blob.
  const auto written = platform::WriteDefinedProperty(host->shapes, "Items");
  ASSERT_TRUE(written.has_value());
  EXPECT_TRUE(written->Binary);
  EXPECT_EQ(Hex(written->Bytes), Hex(Stored(source)));
  TShapes empty;
  EXPECT_FALSE(platform::WriteDefinedProperty(empty, "Items").has_value())
      << "an empty list is not written";
}

TEST(ShapeItems, AnUnknownKeywordInAFormNamesIt) {
  RegisterHost();
  Bytes b;
  Int(b, 1);
  Keyword(b, "Circle");
  for (int i = 0; i < 8; ++i) Int(b, 0);
  auto host = platform::CreateUnowned<THost>();
  const std::string text = "object Main: TShapesHost\n  Shapes.Items = {" + Hex(b) + "}\nend\n";
  try {
    platform::ReadComponentText(*host, text, "TShapesHost");
    ADD_FAILURE() << "read without error";
  } catch (const platform::EReadError& e) {
    // The message has to carry both the bad keyword and the property path, so that the faulty
    // place in a form can be found.
    const std::string m = e.what();
    EXPECT_NE(m.find("'Circle'"), std::string::npos) << m;
    EXPECT_NE(m.find("Shapes.Items"), std::string::npos) << m;
  }
}

}  // namespace
}  // namespace shapetest
