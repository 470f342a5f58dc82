/*
 * Covers the containers and streams: string lists, owned collections, pointer lists, the memory
 * stream and the two readers over raw bytes. Small subclasses count callbacks or compute their
 * content, which shows what the base classes do through their virtual methods alone. Values
 * written to a stream must be read back in the same order and with the matching calls; the tests
 * also fix which error type a bad index, a short read or an impossible count raises.
 */
#include "platform/core/Collection.h"
#include "platform/core/Exception.h"
#include "platform/core/List.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/StreamReader.h"
#include "platform/core/StringList.h"
#include "platform/core/ValueReader.h"
#include "platform/core/ValueWriter.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A read-only view: the lines are computed, edits do nothing.
class TSquares : public TStrings {
 public:
  int n = 3;
  int Count() const override { return n; }
  // Keeps the contract of the other lists: an index outside 0 to n - 1 raises EListError.
  std::string Get(int i) const override {
    if (i < 0 || i >= n) throw EListError("List index out of bounds (" + std::to_string(i) + ")");
    return std::to_string(i * i);
  }
  void Insert(int, std::string_view) override {}
  void Delete(int) override {}
  void Clear() override {}
};

TEST(Strings, StringListAnnouncesChangesOnceInsideAnUpdate) {
  TStringList list;
  int changing = 0, changed = 0;
  list.OnChanging = [&](TObject*) { ++changing; };
  list.OnChange = [&](TObject*) { ++changed; };
  list.Add("a");
  EXPECT_EQ(changed, 1);
  list.BeginUpdate();
  list.Add("b");
  list.Add("c");
  list.Delete(0);
  list.EndUpdate();
  // Adding "a" gave one call of each handler. The three edits between BeginUpdate and EndUpdate
  // add just one more of each, which makes 2.
  EXPECT_EQ(changing, 2);
  EXPECT_EQ(changed, 2);
  EXPECT_EQ(list.Text(), "b\r\nc\r\n");
  // The search ignores case: "C" finds "c" at index 1.
  EXPECT_EQ(list.IndexOf("C"), 1);
  EXPECT_THROW(list.Get(2), EListError);
  EXPECT_THROW(list.Insert(5, "x"), EListError);
  // Both "\n" and "\r\n" end a line, and the last line counts without a line end, which gives 3.
  list.SetText("x\ny\r\nz");
  EXPECT_EQ(list.Count(), 3);
}

TEST(Strings, AReadOnlyViewCopiesIntoAListAndIgnoresEdits) {
  TSquares squares;
  // Add reports the index at which the line would have gone, the count of 3 before the call, even
  // though Insert drops it.
  EXPECT_EQ(squares.Add("ignored"), 3);
  EXPECT_EQ(squares.Count(), 3);
  TStringList copy;
  copy.Assign(squares);
  EXPECT_EQ(copy.Text(), "0\r\n1\r\n4\r\n");
  EXPECT_TRUE(copy.Equals(squares));
  TStringList other;
  // The source is a collection and not a list of strings, so the assignment is refused with a
  // conversion error.
  EXPECT_THROW(squares.Assign(TOwnedCollection<TCollectionItem>(nullptr)), EConvertError);
  try {
    squares.Assign(TOwnedCollection<TCollectionItem>(nullptr));
  } catch (const EConvertError& e) {
    EXPECT_NE(e.Message().find("Cannot assign a "), std::string::npos);
  }
}

struct TPair : TCollectionItem {
  using TCollectionItem::TCollectionItem;
  int v = 0;
  void Assign(const TPersistent& s) override {
    if (auto* p = dynamic_cast<const TPair*>(&s)) v = p->v;
    else TPersistent::Assign(s);
  }
};

struct TCountingCollection : TOwnedCollection<TPair> {
  using TOwnedCollection::TOwnedCollection;
  int updates = 0;
  void Update(TCollectionItem*) override { ++updates; }
};

TEST(Collection, ItemsKnowTheirIndexAndUpdatesAreBracketed) {
  TCountingCollection c(nullptr);
  c.Add().v = 1;
  c.Add().v = 2;
  c.Add().v = 3;
  // One Update came from each Add. Setting v afterwards is a plain field write and tells the
  // collection nothing.
  EXPECT_EQ(c.updates, 3);
  c.BeginUpdate();
  // The values 1, 2, 3 become 3, 1, 2 when the last item moves to the front; deleting index 1 then
  // leaves 3, 2. Both edits together cost a single Update, so the count goes from 3 to 4.
  c.Items(2).SetIndex(0);
  c.Delete(1);
  c.EndUpdate();
  EXPECT_EQ(c.updates, 4);
  ASSERT_EQ(c.Count(), 2);
  EXPECT_EQ(c.Items(0).v, 3);
  EXPECT_EQ(c.Items(1).v, 2);
  EXPECT_EQ(c.Items(1).Index(), 1);
  TCountingCollection d(nullptr);
  d.Assign(c);
  EXPECT_EQ(d.Count(), 2);
  EXPECT_EQ(d.Items(0).v, 3);
  EXPECT_THROW(c.Items(2), EListError);
}

TEST(List, IndexErrorsAreListErrors) {
  int a = 1, b = 2;
  TList<int> l;
  l.Add(&a);
  l.Add(&b);
  EXPECT_EQ(l.IndexOf(&b), 1);
  l.Move(1, 0);
  EXPECT_EQ(l[0], &b);
  // Remove returns the index at which the pointer stood. After the move the order was b, a, so
  // that is 1, and one entry is left for the failing access below.
  EXPECT_EQ(l.Remove(&a), 1);
  EXPECT_THROW(l.Items(1), EListError);
}

TEST(Streams, MemoryStreamKeepsBytesBeyondAnOverwrite) {
  TMemoryStream s;
  s.WriteInt32(1);
  s.WriteInt32(2);
  s.SetPosition(0);
  // Overwrites the first four bytes in place: the stream is not cut off at the new position, so
  // the second number is still there.
  s.WriteInt32(-1);
  EXPECT_EQ(s.Size(), 8);
  s.SetPosition(4);
  EXPECT_EQ(s.ReadInt32(), 2);
  EXPECT_THROW(s.ReadInt32(), EStreamError);
  // The position may lie past the end. With 8 bytes present, a write at 12 fills bytes 8 to 11
  // with zero and makes the size 13.
  s.SetPosition(12);
  s.WriteByte(7);  // the gap is zero-filled
  EXPECT_EQ(s.Size(), 13);
  EXPECT_EQ(s.Bytes()[9], 0);
}

TEST(Streams, TheBoundsCheckedReaderRefusesCountsThatCannotFit) {
  const uint8_t bytes[] = {2, 0, 0, 0, 9, 0, 0, 0, 8, 0, 0, 0};
  TStreamReader r(bytes);
  // The count of 2 needs 2 * 4 = 8 bytes, exactly what follows it, so it is accepted.
  EXPECT_EQ(r.ReadCount(4), 2u);
  EXPECT_EQ(r.ReadInt32(), 9);
  EXPECT_THROW(r.ReadBytes(5), EReadError);
  EXPECT_EQ(r.Remaining(), 4u);  // a refused read consumes nothing
  TStreamReader big(bytes);
  // 0x40000000 * 4 is 2^32, which would wrap to 0 in 32 bits and seem to fit. The check must not
  // depend on such a product.
  EXPECT_THROW(big.CheckCount(0x40000000, 4), EReadError);
  EXPECT_THROW(big.CheckCount(-1, 4), EReadError);
}

TEST(Streams, ValueStreamRoundTripsEveryKindTheWriterWrites) {
  TMemoryStream m;
  TValueWriter w(m);
  w.WriteListBegin();
  // The three integers need 8, 16 and 32 bits, and the second string is longer than a one-byte
  // length could tell, so the different widths of storage are tried.
  w.WriteInteger(-5);
  w.WriteInteger(300);
  w.WriteInteger(-70000);
  w.WriteString("abc");
  w.WriteString(std::string(300, 'q'));
  w.WriteIdent("vsConfirm");
  w.WriteBoolean(true);
  w.WriteFloat(0.25);
  w.WriteListEnd();
  TValueReader r(m.Bytes());
  r.ReadListBegin();
  EXPECT_EQ(r.ReadInteger(), -5);
  EXPECT_EQ(r.ReadInteger(), 300);
  EXPECT_EQ(r.ReadInteger(), -70000);
  EXPECT_EQ(r.ReadString(), "abc");
  EXPECT_EQ(r.ReadString().size(), 300u);
  EXPECT_EQ(r.ReadIdent(), "vsConfirm");
  EXPECT_TRUE(r.ReadBoolean());
  EXPECT_EQ(r.ReadFloat(), 0.25);
  // EndOfList only looks: the end mark is still there for ReadListEnd to take.
  EXPECT_TRUE(r.EndOfList());
  r.ReadListEnd();
  EXPECT_TRUE(r.AtEnd());
  TValueReader skip(m.Bytes());
  // A single call passes over the list with everything inside it.
  skip.SkipValue();
  EXPECT_TRUE(skip.AtEnd());
}

}  // namespace
