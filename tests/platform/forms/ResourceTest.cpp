/*
 * Exercises the lookup of forms and files in the resource store, alone and with a language module
 * in front of it. Modules are built in memory with BuildLanguageModule, turned back into objects
 * by Parse or Load, and installed with SetLanguageModule; InitInheritedComponent then reads a root
 * from whatever description the store serves. The store is shared by the tests, so the fixture
 * takes the module out after each one. The malformed modules show that a single bad entry costs
 * the whole module, with an error text that says why.
 */
#include "TestClasses.h"

#include "RegisterFormTestResources.h"
#include "platform/core/Exception.h"
#include "platform/forms/FormReader.h"
#include "platform/forms/LanguageModule.h"
#include "platform/forms/ResourceStore.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace platform;
using namespace formtest;

namespace {

std::string AsText(std::span<const uint8_t> b) { return std::string(b.begin(), b.end()); }

std::vector<uint8_t> Text(std::string_view s) { return std::vector<uint8_t>(s.begin(), s.end()); }

struct ResourceTest : ::testing::Test {
  void SetUp() override {
    RegisterTestClasses();
    RegisterFormTestResources();
    Log().clear();
  }
  // Runs even when a failed ASSERT leaves a test early, so an installed module cannot answer the
  // lookups of the next test.
  void TearDown() override { Resources().SetLanguageModule(nullptr); }
};

TEST_F(ResourceTest, EmbeddedFilesAreFoundByClassAndFileName) {
  // The lower-case name must find the description of TTestRoot: class names are matched without
  // regard to case.
  auto form = FindFormResource("ttestroot");
  ASSERT_TRUE(form);
  EXPECT_EQ(form->substr(0, 27), "object EmbeddedForm: TTestR");
  auto bmp = Resources().Find(TResourceKind::Bitmap, "tiny.bmp");
  ASSERT_TRUE(bmp);
  // The explicit length 5 is needed because the literal holds a zero byte, at which a plain
  // conversion to std::string would stop.
  EXPECT_EQ(AsText(*bmp), std::string("BM\x00\x01\x02", 5));
  auto data = Resources().Find(TResourceKind::Data, "sub/notes.dat");
  ASSERT_TRUE(data);
  EXPECT_EQ(AsText(*data), "hello");
  auto cursor = Resources().Find(TResourceKind::Cursor, "empty.cur");
  ASSERT_TRUE(cursor);
  // An empty file is still a found file: the result is set and holds no bytes, unlike the lookup
  // below, which yields nothing because the kind is part of the key.
  EXPECT_TRUE(cursor->empty());
  EXPECT_FALSE(Resources().Find(TResourceKind::Picture, "tiny.bmp"));
}

TEST_F(ResourceTest, ARootIsReadFromTheDescriptionsOfItsClassChain) {
  auto root = CreateUnowned<TDerivedRoot>();
  // The base description names its root EmbeddedForm, so the name Derived shows that the derived
  // class's own description has the last word.
  EXPECT_TRUE(InitInheritedComponent(*root));
  EXPECT_EQ(root->Name(), "Derived");
  auto* a = dynamic_cast<TThing*>(root->FindComponent("A"));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Size, 5);
  EXPECT_EQ(a->Caption, "derived");
  auto other = CreateUnowned<TOtherRoot>();
  EXPECT_FALSE(InitInheritedComponent(*other));  // no description: nothing read
}

TEST_F(ResourceTest, ALanguageModuleServesFirstAndTheProgramFillsTheGaps) {
  std::string translated = "object EmbeddedForm: TTestRoot\n object A: TThing\n Caption = 'Hallo'\n end\nend\n";
  // The module carries a form and a bitmap but no data file, so the lookup of sub/notes.dat below
  // has to fall through to the embedded one.
  auto bytes = BuildLanguageModule({{TResourceKind::Form, "TTestRoot", Text(translated)},
                                    {TResourceKind::Bitmap, "tiny.bmp", Text("BMxx")}});
  std::string error;
  auto module = TLanguageModule::Parse(bytes, "kaveo.DEU", &error);
  ASSERT_TRUE(module) << error;
  Resources().SetLanguageModule(std::move(module));
  auto root = CreateUnowned<TTestRoot>();
  ASSERT_TRUE(InitInheritedComponent(*root));
  EXPECT_EQ(dynamic_cast<TThing*>(root->FindComponent("A"))->Caption, "Hallo");
  EXPECT_EQ(AsText(*Resources().Find(TResourceKind::Bitmap, "tiny.bmp")), "BMxx");
  EXPECT_EQ(AsText(*Resources().Find(TResourceKind::Data, "sub/notes.dat")), "hello");
  Resources().SetLanguageModule(nullptr);
  EXPECT_EQ(AsText(*Resources().Find(TResourceKind::Bitmap, "tiny.bmp")).substr(0, 2), "BM");
  // Both bitmaps begin with BM, so the size tells them apart: five bytes embedded, four in the
  // module.
  EXPECT_EQ(Resources().Find(TResourceKind::Bitmap, "tiny.bmp")->size(), 5u);
}

TEST_F(ResourceTest, AModuleIsReadFromAFileAndAMissingFileIsNoModule) {
  std::string path = ::testing::TempDir() + "kaveo_test_module.ENG";
  auto bytes = BuildLanguageModule({{TResourceKind::Data, "x", Text("1")}});
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  std::string error;
  auto module = TLanguageModule::Load(path, &error);
  ASSERT_TRUE(module) << error;
  EXPECT_EQ(module->Entries().size(), 1u);
  std::remove(path.c_str());
  // The file is gone by now, so Load must return no module and put the reason in the error text.
  EXPECT_FALSE(TLanguageModule::Load(path, &error));
  EXPECT_NE(error.find("not found"), std::string::npos);
}

TEST_F(ResourceTest, EveryMalformedModuleIsRejectedWhole) {
  auto good = BuildLanguageModule({{TResourceKind::Form, "TTestRoot", Text("object X: TTestRoot end ")},
                                   {TResourceKind::Data, "b", Text("12345")}});
  std::string error;
  ASSERT_TRUE(TLanguageModule::Parse(good, "m", &error)) << error;
  // Every truncation.
  for (size_t n = 0; n < good.size(); ++n) {
    // The span covers exactly the first n bytes, from an empty file up to one byte short of the
    // whole.
    std::span<const uint8_t> cut(good.data(), n);
    EXPECT_FALSE(TLanguageModule::Parse(cut, "m", &error)) << n;
  }
  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> spoil;
    const char* mention;
  };
  // The offsets follow the layout of the good module: magic at 0, version at 4, entry count at 8,
  // then the first entry with its kind at 12, name length at 13 and name from 14. TTestRoot has
  // nine characters, so the data length starts at 23. Changing that first entry's name shifts the
  // later offsets and breaks these cases.
  const Case cases[] = {
      {"bad magic", [](auto& b) { b[0] = 'X'; }, "magic"},
      {"other version", [](auto& b) { b[4] = 2; }, "version"},
      {"count beyond the file", [](auto& b) { b[8] = 0xFF; b[9] = 0xFF; b[10] = 0xFF; b[11] = 0x7F; }, "count"},
      {"one entry more than there is", [](auto& b) { b[8] = 3; }, "truncated"},
      {"unknown kind", [](auto& b) { b[12] = 9; }, "kind"},
      {"empty name", [](auto& b) { b[13] = 0; }, "name"},
      {"data length beyond the file", [](auto& b) { b[23] = 0xFF; b[24] = 0xFF; }, "data length"},
      {"bytes after the last entry", [](auto& b) { b.push_back(0); }, "after the last entry"},
      {"control character in a name", [](auto& b) { b[14] = 1; }, "printable"},
  };
  for (const Case& c : cases) {
    // Each case spoils its own copy, so just one thing is wrong at a time.
    auto bytes = good;
    c.spoil(bytes);
    error.clear();
    EXPECT_FALSE(TLanguageModule::Parse(bytes, "kaveo.FRA", &error)) << c.name;
    EXPECT_NE(error.find(c.mention), std::string::npos) << c.name << ": " << error;
    EXPECT_NE(error.find("kaveo.FRA"), std::string::npos) << c.name;
  }
  // The names differ in case alone, which counts as the same entry within one kind.
  auto twice = BuildLanguageModule({{TResourceKind::Data, "b", Text("1")}, {TResourceKind::Data, "B", Text("2")}});
  EXPECT_FALSE(TLanguageModule::Parse(twice, "m", &error));
  EXPECT_NE(error.find("twice"), std::string::npos);
}

TEST_F(ResourceTest, AModuleWithAFormThatDoesNotParseIsRejectedWhole) {
  std::string error;
  // Neither object is closed. The error names A, the innermost one still open, and the valid data
  // entry before the form does not save the module.
  auto broken = BuildLanguageModule(
      {{TResourceKind::Data, "a", Text("1")},
       {TResourceKind::Form, "TTestRoot", Text("object M: TTestRoot\n object A: TThing\n Size = 1\n")}});
  EXPECT_FALSE(TLanguageModule::Parse(broken, "kaveo.ITA", &error));
  EXPECT_NE(error.find("'end' of A missing"), std::string::npos) << error;
  // The form is well formed but filed under another class than the one it declares.
  auto misfiled = BuildLanguageModule({{TResourceKind::Form, "TOtherRoot", Text("object M: TTestRoot end")}});
  EXPECT_FALSE(TLanguageModule::Parse(misfiled, "kaveo.ITA", &error));
  EXPECT_NE(error.find("not one of class TOtherRoot"), std::string::npos) << error;
}

TEST_F(ResourceTest, ABadFormInAModuleIsAReadErrorNamingIt) {
  // A string for the integer Size is sound syntax, so Parse lets it pass and the mismatch appears
  // when the property is read. Size stands on the third line of the text, which is the line the
  // error must give.
  auto bytes = BuildLanguageModule(
      {{TResourceKind::Form, "TTestRoot", Text("object EmbeddedForm: TTestRoot\n object A: TThing\n Size = 'x'\n end\nend\n")}});
  std::string error;
  Resources().SetLanguageModule(TLanguageModule::Parse(bytes, "m", &error));
  auto root = CreateUnowned<TTestRoot>();
  try {
    InitInheritedComponent(*root);
    FAIL() << "no error";
  } catch (const EReadError& e) {
    EXPECT_NE(e.Message().find("TTestRoot (line 3): A.Size"), std::string::npos) << e.Message();
  }
}

}  // namespace
