/*
 * Records events together with a snapshot of the sixteen setting numbers, and replays the selected
 * entry's snapshot into the columns. LogEvent appends an entry, moves range, selection and edit
 * value to it and signals a change; DoChange then turns the edit value into column numbers.
 * AssignSettings has to name the columns' values first, because LogEvent finds a setting's column
 * by its pointer. When a logged value is freed, Notification freezes the entry's text so that the
 * entry stays readable.
 */
#include "ventdata/VentLogger.h"

#include <algorithm>
#include <utility>

namespace ventdata {

using values::veData;
using values::veNames;
using values::veText;
using values::veUnit;
using values::veValue;

TVentLogger* VentLogger = nullptr;

namespace {
platform::TOwned<TVentLogger>* gLogger = nullptr;
}

void CreateVentLogger() {
  if (VentLogger) return;
  gLogger = new platform::TOwned<TVentLogger>(platform::CreateUnowned<TVentLogger>());
  VentLogger = gLogger->get();
}

void FreeVentLogger() {
  // Cleared before the delete, so code that runs during destruction finds no logger.
  VentLogger = nullptr;
  delete std::exchange(gLogger, nullptr);
}

// ---- TVentLogSetting ------------------------------------------------------------------------

std::string TVentLogSetting::GetText() const {
  std::string s;
  // The target supplies the format and this column the number; without a target the text is empty.
  if (values::TValue* target = LookupValue()) target->FormatValue(shown_, s);
  return s;
}

void TVentLogSetting::SetAsInteger(int32_t v) {
  // DoChange writes to all the columns on each text event; this keeps unchanged ones from raising
  // events.
  if (v == shown_) return;
  shown_ = v;
  Change({veValue, veText});
}

void TVentLogSetting::LookupChanged(values::TValue*, values::TValueEvents events) {
  const values::TValueEvents passed = events & values::TValueEvents{veNames, veUnit};
  if (!passed.Empty()) Change(passed);
}

// ---- TVentLogger ----------------------------------------------------------------------------

TVentLogger::TVentLogger(platform::TComponent* owner) : values::TIntValue(owner) {
  SetStyles({values::vsIncrement, values::vsReverseInc, values::vsNoTimeout});
  SetLiveEdit(true);
  emptyTarget_ = platform::Create<values::TValue>(this);
  for (TVentLogSetting*& c : columns_) {
    c = platform::Create<TVentLogSetting>(this);
    c->SetLookupValue(emptyTarget_);
  }
  // LogEvent drops events until the logger is enabled.
  SetEnabled(false);
  // -1 stands for no selected entry; the columns then show their baselines.
  SetAsInteger(-1);
}

TVentLogger::~TVentLogger() { ForgetEntries(); }

void TVentLogger::ForgetEntries() {
  for (const auto& e : entries_)
    if (e->Value && !e->Value->IsDestroying()) RemoveFreeNotification(*e->Value);
  entries_.clear();
}

void TVentLogger::Clear() {
  values::WithUpdate(*this, [&] {
    // Entries go first: with none left and the baselines at 0, a DoChange raised in this update
    // writes 0 to the columns.
    ForgetEntries();
    for (TVentLogSetting* c : columns_) {
      c->SetLookupValue(emptyTarget_);
      c->SetBaseline(0);
      c->SetAsInteger(0);
    }
    current_.fill(0);
    SetRange(0, 0);
    SetAsInteger(-1);
    Change({veText, veData});
  });
}

int TVentLogger::ColumnOf(const values::TValue* v) const {
  for (int i = 0; i < kLogColumnCount; ++i)
    if (columns_[static_cast<size_t>(i)]->LookupValue() == v) return i;
  // A value without a column is still logged, but leaves the current settings as they were.
  return -1;
}

void TVentLogger::AssignSettings(const std::array<values::TValue*, kLogColumnCount>& settings) {
  for (int i = 0; i < kLogColumnCount; ++i) {
    TVentLogSetting& c = *columns_[static_cast<size_t>(i)];
    values::TValue* v = settings[static_cast<size_t>(i)];
    c.SetLookupValue(v);
    // A null setting leaves its column at 0.
    const int32_t n = v ? v->GetAsInteger() : 0;
    c.SetBaseline(n);
    c.SetAsInteger(n);
    current_[static_cast<size_t>(i)] = n;
  }
}

void TVentLogger::LogEvent(uint8_t kind, values::TValue& value) {
  if (!GetEnabled()) return;
  // Trims the oldest entries down to 40 first, so that the new one makes at most 41.
  values::WithUpdate(*this, [&] {
    while (entries_.size() > kLogMaxEntries - 1) entries_.erase(entries_.begin());
    auto e = std::make_unique<TVentLogEvent>();
    e->Time = platform::Now();
    e->Value = &value;
    e->ValueInteger = value.GetAsInteger();
    e->Kind = kind;
    if (kind == lkSetting) {
      const int col = ColumnOf(&value);
      // Updated before the snapshot, so a setting's entry already contains its new number:
      // confirming 15 over 12 stores 15 here, while the entry before keeps 12.
      if (col >= 0) current_[static_cast<size_t>(col)] = e->ValueInteger;
    }
    e->Settings = current_;
    // Asks for the Notification call that clears the entry's pointer when the value is freed.
    FreeNotification(value);
    entries_.push_back(std::move(e));
    const int32_t last = static_cast<int32_t>(entries_.size()) - 1;
    SetRange(0, last);
    SetAsInteger(last);
    // DoChange and GetDateTime read the edit value, so it has to move along with the selection.
    SetEditValue(last);
    // Once the book is full the selection's number stays the same: say that its entry changed.
    Change({veText, veData});
  });
}

// Refreshes the columns before passing the event on, so observers told by the base class read
// numbers that match the selection. An index past the end falls back to the newest entry: with 5
// entries, 7 reads entry 4. A negative index or an empty book gives the baselines.
void TVentLogger::DoChange(values::TValue* sender, values::TValueEvents events) {
  if (events.Has(veText)) {
    const int32_t n = GetEditValue();
    for (int i = 0; i < kLogColumnCount; ++i) {
      TVentLogSetting& c = *columns_[static_cast<size_t>(i)];
      int32_t v = c.Baseline();
      if (n >= 0 && !entries_.empty())
        v = entries_[static_cast<size_t>(std::min<int32_t>(n, GetEventCount() - 1))]->Settings[static_cast<size_t>(i)];
      c.SetAsInteger(v);
    }
  }
  values::TIntValue::DoChange(sender, events);
}

platform::TDateTime TVentLogger::GetDateTime() const {
  const int32_t n = GetEditValue();
  if (n >= 0 && n < GetEventCount()) return entries_[static_cast<size_t>(n)]->Time;
  // Without a selected entry the logbook shows the present time.
  return platform::Now();
}

const TVentLogEvent* TVentLogger::Entry(int i) const {
  if (i < 0 || i >= GetEventCount()) return nullptr;
  return entries_[static_cast<size_t>(i)].get();
}

platform::TDateTime TVentLogger::GetEventTime(int i) const {
  const TVentLogEvent* e = Entry(i);
  return e ? e->Time : 0;
}

// A setting reads as symbol, number and unit, such as "X: 5 mbar"; the other kinds give only the
// formatted number.
std::string TVentLogger::TextOf(const TVentLogEvent& e) const {
  if (!e.Value) return e.FrozenText;
  std::string n;
  e.Value->FormatValue(e.ValueInteger, n);
  if (e.Kind != lkSetting) return n;
  return e.Value->GetSymbolShort() + ": " + n + " " + e.Value->GetUnitText();
}

std::string TVentLogger::GetEventText(int i) const {
  const TVentLogEvent* e = Entry(i);
  return e ? TextOf(*e) : std::string();
}

std::string TVentLogger::GetSettingText(int i) const {
  if (i < 0 || i >= kLogColumnCount) return {};
  const TVentLogSetting& c = *columns_[static_cast<size_t>(i)];
  // The first two columns are written with a colon and without a unit.
  if (i < 2) return c.GetSymbolShort() + ": " + c.GetText();
  return c.GetSymbolShort() + " " + c.GetText() + " " + c.GetUnitText();
}

void TVentLogger::Notification(platform::TComponent* component, platform::TOperation op) {
  values::TIntValue::Notification(component, op);
  if (op != platform::TOperation::opRemove || component == nullptr) return;
  // An entry outlives the value it is about: keep its text as it reads now.
  for (const auto& e : entries_) {
    if (e->Value == component) {
      // The text has to be taken while the pointer is still set, because TextOf returns FrozenText
      // once it is null.
      e->FrozenText = TextOf(*e);
      e->Value = nullptr;
    }
  }
}

}  // namespace ventdata
