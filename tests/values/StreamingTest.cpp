// The bytes of the properties values stream themselves: a set's "Recall" blob and the
// "Strings" list of marked-up lines.

#include "ValueTestSupport.h"
#include "platform/forms/FormWriter.h"
#include "values/IntValue.h"
#include "values/StringListRTUTF8.h"
#include "values/ValueSet.h"

namespace values::test {
namespace {

using platform::CreateUnowned;

class Streaming : public ValueTest {};

TEST_F(Streaming, RecallIsWrittenOnlyWithSlots) {
  auto root = CreateUnowned<platform::TComponent>();
  auto set = CreateUnowned<TValueSet>();
  EXPECT_FALSE(platform::WriteDefinedProperty(*set, "Recall").has_value());
  auto* a = platform::Create<TIntValue>(root.get());
  a->SetValueSet(set.get());
  a->SetAsInteger(-1);
  // Storing into slot 1 of a set without slots also creates slot 0, which stays empty.
  set->StoreSlot(1);
  const auto recall = platform::WriteDefinedProperty(*set, "Recall");
  ASSERT_TRUE(recall.has_value());
  EXPECT_TRUE(recall->Binary);
  // Slot count 2, length 0 for slot 0, length 4 for slot 1, then the member's -1, each as a
  // little-endian 32-bit number.
  const std::vector<uint8_t> expected = {2, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(recall->Bytes, expected);
}

TEST_F(Streaming, StringsKeepEveryByteWithShortAndLongLengths) {
  TStringListRTUTF8 lines;
  EXPECT_FALSE(platform::WriteDefinedProperty(lines, "Strings").has_value()) << "empty: not written";
  // Seven bytes: the five of the marker and two for the accented letter, so the length counts
  // bytes and not characters.
  const std::string utf8 = "\\utf8\xC3\xA9";
  lines.Add(utf8);
  lines.Add(std::string(255, 'a'));
  lines.Add(std::string(256, 'b'));
  const auto strings = platform::WriteDefinedProperty(lines, "Strings");
  ASSERT_TRUE(strings.has_value());
  const std::vector<uint8_t>& b = strings->Bytes;
  std::string expected = std::string("\x01\x06", 2);
  expected.push_back(static_cast<char>(utf8.size()));
  expected.append(utf8);
  expected.append("\x06\xFF", 2);
  expected.append(255, 'a');
  // 256 no longer fits the one-byte length, so another tag and a four-byte length come first. The
  // size 5 is passed because the literal contains zeros, at which a plain conversion would stop.
  expected.append(std::string("\x0C\x00\x01\x00\x00", 5));
  expected.append(256, 'b');
  expected.push_back('\0');
  EXPECT_EQ(std::string(b.begin(), b.end()), expected);
}

}  // namespace
}  // namespace values::test
