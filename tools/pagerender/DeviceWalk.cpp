/*
 * Drives a simulated device from power-on through self test, start, ventilation and standby, and
 * has the renderer visit its pages in each state. The order matters: each phase starts from the
 * state the one before left, and failing to reach start or ventilation throws. Within a phase,
 * TWalk sets named values to combinations from the dimension tables, renders those the renderer
 * calls new, and puts the values back. Names that lead to no value are collected in missing_ and
 * returned to the caller.
 */
#include "DeviceWalk.h"

#include <climits>
#include <functional>
#include <stdexcept>

#include "PageRender.h"
#include "frontpanel/DeviceState.h"
#include "frontpanel/Kaveo7Frame.h"
#include "model/VentModel.h"
#include "tests/support/ProgramHarness.h"
#include "values/Value.h"

namespace pagerender {

namespace {

// A setting that stands for the value's own integer, whatever it was.
constexpr int32_t kOwn = INT32_MIN;

// One value the screen follows and the settings it is shown with.
struct TDimension {
  const char* value;
  // An empty name adds nothing to the state's description, which suits the ordinary setting.
  std::vector<std::pair<int32_t, const char*>> settings;  // the setting and its name in the report
};

// With all four values found this makes 3 * 2 * 2 * 3 = 36 combinations, the last row changing
// fastest.
const std::vector<TDimension> kStartDimensions = {
    {"st_StartPatientChoice", {{2, ""}, {0, "adults only"}, {1, "paediatrics only"}}},
    {"strt_ByPatient", {{0, ""}, {1, "by patient"}}},
    {"strt_NIV", {{0, ""}, {1, "NIV"}}},
    {"st_StartCase", {{-1, ""}, {0, "adult confirmed"}, {1, "paediatric confirmed"}}},
};

// With all five values found this makes 8 * 2 * 2 * 2 * 2 = 128 combinations, so one more two-way
// row doubles the work.
const std::vector<TDimension> kVentilationDimensions = {
    {"VS_VentMode",
     {{0, "mode 0 IPPV"}, {1, "mode 1 SIMV"}, {2, "mode 2 BIPAP"}, {3, "mode 3 CPAP/ASB"}, {4, "mode 4 APRV"},
      {5, "mode 5 MMV"}, {6, "mode 6 BIPAP assist"}, {7, "mode 7 PPS"}}},
    {"VF_QUELLIX", {{0, ""}, {1, "Quellix"}}},
    {"VF_PRESSURELIMITED", {{0, ""}, {1, "pressure limit"}}},
    // The model keeps both rates equal from a BIPAP rate of 5 up.
    {"VS_FREQBIPAP", {{kOwn, ""}, {0, "unequal rates"}}},
    {"strt_NIV", {{0, ""}, {1, "NIV"}}},
};

class TWalk {
 public:
  TWalk(TPageRender& render, testsupport::TProgramHarness& h) : render_(render), h_(h) {}

  // Null when there is no such component or it is not a value. Each failed lookup adds the name
  // again, so a name used by both tables can be listed twice.
  values::TValue* Find(const char* name) {
    auto* v = dynamic_cast<values::TValue*>(h_.FindComponent(name));
    if (!v) missing_.push_back(name);
    return v;
  }

  // Every combination of the dimensions' settings; the values are put back afterwards.
  void Combinations(const std::string& state, const std::vector<TDimension>& dims) {
    std::vector<std::pair<values::TValue*, const TDimension*>> found;
    for (const TDimension& d : dims)
      if (values::TValue* v = Find(d.value)) found.emplace_back(v, &d);
    // Read in full before the first change and in step with found, so original[i] belongs to
    // found[i] and can serve both kOwn and the final restore.
    std::vector<int32_t> original;
    for (auto& [v, d] : found) original.push_back(v->AsInteger());
    render_.ForgetVariants();
    // Level i goes through the settings of one value and calls the next level for each; past the
    // last level the state is complete. With no dimensions the first call is already complete, so
    // the current state is offered once. The name is passed by value, so each branch extends its
    // own copy.
    std::function<void(size_t, std::string)> step = [&](size_t i, std::string name) {
      if (i == found.size()) {
        if (render_.IsNewVariant()) render_.VisitAllPages(name);
        return;
      }
      auto [v, d] = found[i];
      for (auto [setting, label] : d->settings) {
        v->SetAsInteger(setting == kOwn ? original[i] : setting);
        step(i + 1, *label ? name + ", " + label : name);
      }
      // Restored at each level, so the next setting of an outer value starts with the inner values
      // back at their originals.
      v->SetAsInteger(original[i]);
    };
    step(0, state);
    h_.Turn();
  }

  // Every alarm message with its advice and the help line, and every limit message, in the
  // bars of the page shown.
  void Messages(frontpanel::TKaveo7Frame& frame) {
    model::TVentModel* model = model::VentModel;
    values::TValue* info = Find("st_Info");
    values::TValue* clip = Find("VS_ClipInfo");
    if (!model || !info) return;
    info->SetAsInteger(1);
    // The number is where the set's alarms begin: advisories cover 0 to 15, cautions 16 to 31 and
    // warnings 32 to 63. Bit 3 of the cautions is therefore reported as alarm 19.
    const std::pair<model::TVentMessageFlags*, int> sets[] = {
        {model->Advisories.get(), 0}, {model->Cautions.get(), 16}, {model->Warnings.get(), 32}};
    for (auto [set, first] : sets) {
      for (int bit = 0; first + bit < (first == 32 ? 64 : first + 16); ++bit) {
        // One bit at a time, shifted as unsigned because the warnings go up to bit 31, the sign
        // bit of the int32 passed on.
        set->SetValue(static_cast<int32_t>(uint32_t{1} << bit));
        render_.RenderShownPage("ventilation, help line, alarm " + std::to_string(first + bit));
        set->SetValue(0);
      }
    }
    frame.st_Alarm->ResetAlarms();
    if (clip) {
      const int32_t original = clip->AsInteger();
      for (int32_t message = 1; message < 64; ++message) {
        clip->SetAsInteger(message);
        render_.RenderShownPage("ventilation, limit message " + std::to_string(message));
      }
      clip->SetAsInteger(original);
    }
    info->SetAsInteger(0);
    h_.Turn();
  }

  std::vector<std::string> missing_;

 private:
  TPageRender& render_;
  testsupport::TProgramHarness& h_;
};

}  // namespace

std::vector<std::string> WalkDeviceStates(TPageRender& render, testsupport::TProgramHarness& h,
                                          frontpanel::TKaveo7Frame& frame) {
  TWalk walk(render, h);
  frame.SetOn(true);
  h.RunTicks(60);  // the self-test clock part of the way round
  render.VisitShownPage("self test");
  // Polls after each tick, for at most 200 more, so the walk goes on as soon as the start state is
  // reached.
  for (int i = 0; i < 200 && frame.State() != frontpanel::dsStart; ++i) h.RunTicks(1);
  if (frame.State() != frontpanel::dsStart) throw std::runtime_error("the self test did not end in the start state");

  walk.Combinations("start", kStartDimensions);
  values::TValue* info = walk.Find("st_Info");
  if (info) {
    info->SetAsInteger(1);
    // The empty list renders just the current state. The help line is switched around the call
    // because Combinations restores only values from its own list.
    walk.Combinations("start, help line", {});
    info->SetAsInteger(0);
  }

  // Ventilation starts from the values Combinations put back, not from the last variant rendered.
  h.Click(60, 145 + 500, platform::THostButton::Middle);  // the knob pushed: the start confirmed
  if (frame.State() != frontpanel::dsVentilation) throw std::runtime_error("the start did not begin ventilation");
  walk.Combinations("ventilation", kVentilationDimensions);
  if (info) {
    info->SetAsInteger(1);
    walk.Combinations("ventilation, help line", {});
    info->SetAsInteger(0);
  }

  walk.Messages(frame);

  // Comes after Messages, which needs the ventilation page still shown.
  frame.SetState(frontpanel::dsStandby);
  h.Turn();
  walk.Combinations("standby", {});
  return walk.missing_;
}

}  // namespace pagerender
