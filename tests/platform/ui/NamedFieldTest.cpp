// Named fields of a root: each binds itself to the component of its name once the root's
// description has been read, in data modules, forms and frames, and in a derived root whose
// description changes its base's; a missing component or one of another class is an error
// that names the root, the component and the class expected.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exception.h"
#include "platform/core/NamedField.h"
#include "platform/forms/FormReader.h"
#include "platform/ui/DataModule.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Registration.h"
#include "platform/ui/RootReader.h"
#include "platform/ui/SpeedButton.h"
#include "platform/loop/Timer.h"
#include "tests/support/Harness.h"

namespace uitest {
namespace {

using namespace platform;
using testsupport::THarness;

class TFieldModule : public TDataModule {
 public:
  using TDataModule::TDataModule;
  KAVEO_FIELD(TTimer, Ticker);
  KAVEO_FIELD(TComponent, Anything);
  // The interval the module saw in its own loaded step.
  int32_t intervalAtLoaded = -1;

 protected:
  void Loaded() override {
    TDataModule::Loaded();
    intervalAtLoaded = static_cast<int32_t>(Ticker->Interval());
  }
};

// A device's module over the base one: its description changes the base's and adds a timer.
class TDerivedModule : public TFieldModule {
 public:
  using TFieldModule::TFieldModule;
  KAVEO_FIELD(TTimer, Extra);
};

class TFieldForm : public TForm {
 public:
  using TForm::TForm;
  KAVEO_FIELD(TPanel, Panel1);
  KAVEO_FIELD(TSpeedButton, Button1);  // nested in the panel, owned by the form
};

class TFieldFrame : public TFrame {
 public:
  using TFrame::TFrame;
  KAVEO_FIELD(TPanel, Inside);
};

constexpr const char* kModule =
    "object FieldModule: TFieldModule\n  object Ticker: TTimer\n    Interval = 55\n  end\n"
    "  object Anything: TTimer\n  end\nend\n";

struct NamedFields : ::testing::Test {
  void SetUp() override {
    RegisterUiClasses();
    RegisterClass<TFieldModule, TDataModule>("TFieldModule");
    RegisterClass<TDerivedModule, TFieldModule>("TDerivedModule");
    RegisterClass<TFieldForm, TForm>("TFieldForm");
    RegisterClass<TFieldFrame, TFrame>("TFieldFrame");
  }
  void TearDown() override { SetRootReader(nullptr); }

  // Reads Text as the description of every root of class T.
  template <class T>
  void Describe(std::string text) {
    SetRootReader([text](TComponent& root) {
      if (dynamic_cast<T*>(&root)) ReadComponentText(root, text, root.ClassName());
    });
  }
  template <class T>
  std::string ErrorOf() {
    try {
      Create<T>(static_cast<TComponent&>(h.App()));
    } catch (const EComponentError& e) {
      return e.what();
    }
    return "no error";
  }

  THarness h;
};

TEST_F(NamedFields, ADataModulesFieldsAreBoundBeforeItsOwnLoadedStepRuns) {
  Describe<TFieldModule>(kModule);
  TFieldModule& m = Create<TFieldModule>(static_cast<TComponent&>(h.App()));
  EXPECT_EQ(m.Ticker, m.FindComponent("Ticker"));
  EXPECT_EQ(m.Ticker->Interval(), 55u);
  EXPECT_EQ(m.intervalAtLoaded, 55);
  EXPECT_EQ(static_cast<TComponent*>(m.Anything), m.FindComponent("Anything"));  // any subclass will do
}

TEST_F(NamedFields, ADerivedRootBindsItsOwnFieldsAfterTheWholeDescription) {
  SetRootReader([](TComponent& root) {
    const TFormSource levels[] = {
        {"TFieldModule", kModule},
        {"TDerivedModule", "inherited FieldModule: TDerivedModule\n  inherited Ticker: TTimer\n"
                           "    Interval = 200\n  end\n  object Extra: TTimer\n  end\nend\n"}};
    ReadComponentTexts(root, levels);
  });
  TDerivedModule& m = Create<TDerivedModule>(static_cast<TComponent&>(h.App()));
  EXPECT_EQ(m.intervalAtLoaded, 200);  // the loaded step ran once, after both descriptions
  EXPECT_EQ(m.Extra, m.FindComponent("Extra"));
  EXPECT_NE(m.Extra, m.Ticker);
}

TEST_F(NamedFields, FormsAndFramesBindTheComponentsTheyOwn) {
  Describe<TFieldForm>(
      "object FieldForm: TFieldForm\n  object Panel1: TPanel\n    object Button1: TSpeedButton\n"
      "      Left = 7\n    end\n  end\nend\n");
  TFieldForm& form = Create<TFieldForm>(static_cast<TComponent&>(h.App()));
  ASSERT_NE(form.Button1, nullptr);
  EXPECT_EQ(form.Button1->Parent(), form.Panel1);
  EXPECT_EQ((*form.Button1).Left(), 7);

  Describe<TFieldFrame>("object FieldFrame: TFieldFrame\n  object Inside: TPanel\n  end\nend\n");
  TFieldFrame& frame = Create<TFieldFrame>(static_cast<TComponent&>(form));
  EXPECT_EQ(frame.Inside, frame.FindComponent("Inside"));
}

TEST_F(NamedFields, AMissingComponentNamesTheRootTheFieldAndTheClassExpected) {
  Describe<TFieldModule>("object FieldModule: TFieldModule\n  object Anything: TTimer\n  end\nend\n");
  EXPECT_EQ(ErrorOf<TFieldModule>(),
            "FieldModule (TFieldModule): the description holds no Ticker (a TTimer expected)");
}

TEST_F(NamedFields, AComponentOfAnotherClassNamesBothClasses) {
  Describe<TFieldForm>(
      "object FieldForm: TFieldForm\n  object Panel1: TSpeedButton\n  end\n"
      "  object Button1: TSpeedButton\n  end\nend\n");
  EXPECT_EQ(ErrorOf<TFieldForm>(), "FieldForm (TFieldForm): Panel1 is a TSpeedButton, not a TPanel");
}

}  // namespace
}  // namespace uitest
