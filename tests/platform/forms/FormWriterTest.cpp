/*
 * Checks the bytes WriteDefinedProperty produces for string lists and number blobs, and how
 * strings are quoted in form text. Values are set up in the classes of TestClasses.h, written out
 * and compared with byte sequences spelled out by hand. The round trip goes further: the bytes
 * become text, the text is read into a fresh root, and writing that root's component must give the
 * same bytes again.
 */
#include "TestClasses.h"

#include "platform/forms/FormReader.h"
#include "platform/forms/FormWriter.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace formtest;

namespace {

std::vector<uint8_t> Bytes(std::initializer_list<int> b) {
  std::vector<uint8_t> v;
  for (int x : b) v.push_back(static_cast<uint8_t>(x));
  return v;
}

TEST(FormWriter, StringsAreWrittenAsAListOfShortAndLongStrings) {
  TStringList list;
  list.Add("ab");
  list.Add(std::string(255, 'x'));
  list.Add(std::string(256, 'y'));
  list.Add("\\utf8\xC3\xA4");  // UTF-8 bytes behind the prefix are kept as they are
  auto p = WriteDefinedProperty(list, "Strings");
  ASSERT_TRUE(p);
  EXPECT_FALSE(p->Binary);
  std::vector<uint8_t> expected;
  auto put = [&expected](std::initializer_list<int> bytes) {
    for (int b : bytes) expected.push_back(static_cast<uint8_t>(b));
  };
  auto repeat = [&expected](size_t n, char c) {
    for (size_t i = 0; i < n; ++i) expected.push_back(static_cast<uint8_t>(c));
  };
  // The list opens with 1 and closes with 0. A 6 is followed by a one-byte length, so 255
  // characters still fit; 256 take a 12 and a four-byte little-endian length, 0 1 0 0. The last
  // length counts bytes: five for the prefix and two for the encoded letter make 7.
  put({1, 6, 2, 'a', 'b', 6, 255});
  repeat(255, 'x');
  put({12, 0, 1, 0, 0});
  repeat(256, 'y');
  put({6, 7, '\\', 'u', 't', 'f', '8', 0xC3, 0xA4, 0});
  EXPECT_EQ(p->Bytes, expected);
}

TEST(FormWriter, AnEmptyListWritesNothing) {
  TStringList list;
  EXPECT_FALSE(WriteDefinedProperty(list, "Strings"));
}

TEST(FormWriter, BinaryAndStringPropertiesRoundTripThroughTextToTheSameBytes) {
  RegisterTestClasses();
  auto root = CreateUnowned<TTestRoot>();
  auto& thing = Create<TThing>(*root);
  thing.SetName("A");
  thing.Numbers.Values = {1, -2, 0x7FFFFFFF};
  thing.Lines.Add("one");
  thing.Lines.Add("it's #2\r\n");
  auto numbers = WriteDefinedProperty(thing.Numbers, "Items");
  auto lines = WriteDefinedProperty(thing.Lines, "Strings");
  ASSERT_TRUE(numbers && lines);
  // The count comes first, then the numbers in little-endian two's complement, so -2 is FE FF FF
  // FF.
  EXPECT_EQ(numbers->Bytes, Bytes({3, 0, 0, 0, 1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}));

  std::string text = "object M: TTestRoot\n  object A: TThing\n    Numbers.Items = " +
                     FormatBinaryText(numbers->Bytes, 4) + "\n    Lines.Strings = " +
                     FormatValueText(lines->Bytes, 4) + "\n  end\nend\n";
  auto again = CreateUnowned<TTestRoot>();
  ReadComponentText(*again, text, "TTestRoot");
  auto* read = dynamic_cast<TThing*>(again->FindComponent("A"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(WriteDefinedProperty(read->Numbers, "Items")->Bytes, numbers->Bytes);
  EXPECT_EQ(WriteDefinedProperty(read->Lines, "Strings")->Bytes, lines->Bytes);
  EXPECT_EQ(read->Lines[1], "it's #2\r\n");
}

TEST(FormWriter, QuotingUsesCodesForControlCharacters) {
  EXPECT_EQ(QuoteFormString("a'b"), "'a''b'");
  EXPECT_EQ(QuoteFormString("x\r\ny"), "'x'#13#10'y'");
  EXPECT_EQ(QuoteFormString(""), "''");
}

}  // namespace
