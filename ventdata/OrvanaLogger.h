#pragma once
// The weaning-session logger. The feature exists only as data: the logger is created at
// start-up and keeps eleven values of the data module; nothing fills or shows a session.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "values/IntValue.h"
#include "values/StringListRTUTF8.h"
#include "ventdata/VentMonitorValue.h"

namespace values {
class TStringsValue;
}

namespace ventdata {

class TVentMonitorValue;

// A measured value whose number the program sets; optional texts by code.
class TOVMonitorValue : public TCustomVentMonitorValue {
 public:
  explicit TOVMonitorValue(platform::TComponent* owner);
  ~TOVMonitorValue() override;

  int32_t GetAsInteger() const override { return ownValue_; }
  void SetAsInteger(int32_t v) override;
  void FormatValue(int32_t v, std::string& s) const override;
  platform::TStrings& GetStrings() const override;

  const values::TStringListRTUTF8& StringList() const { return *stringList_; }
  values::TStringListRTUTF8& StringListRef() { return *stringList_; }
  void SetStringList(const platform::TStrings& lines) { stringList_->Assign(lines); }

 private:
  int32_t ownValue_ = 0;
  std::unique_ptr<values::TStringListRTUTF8> stringList_;
};

#pragma pack(push, 1)
struct TOVSessionHeader {
  uint8_t Reserved[16] = {};
  char Text[56] = {};  // the session's text, at offset 16
};
#pragma pack(pop)
static_assert(sizeof(TOVSessionHeader) == 72);

// One recorded session in memory.
class TOVSession {
 public:
  ~TOVSession() { SetCount(0); }
  void SetCount(int32_t n);
  int32_t Count() const { return count_; }

  TOVSessionHeader Header;
  std::vector<int32_t> Times;
  std::array<std::vector<int16_t>, 8> Channels;

 private:
  int32_t count_ = 0;
};

class TOrvanaLogger : public values::TIntValue {
 public:
  explicit TOrvanaLogger(platform::TComponent* owner);
  ~TOrvanaLogger() override;

  // It passes nothing on: no OnChange, no links.
  void Change(values::TValueEvents) override {}
  void DoChange(values::TValue*, values::TValueEvents) override {}
  bool ConfirmEdit() override { return false; }

  // The eleven references, each watched for destruction.
  enum TRef { OVDiagnosis, OVDuration, OVPhase, OVfpn, OVVT, OVetCO2, OVPasb, MonPEEP, Monfspn, MonVtASB,
              MonetCO2, RefCount };
  values::TValue* Ref(TRef r) const { return refs_[r]; }
  void SetOVDiagnosis(TOVMonitorValue* v) { SetRef(OVDiagnosis, v); }
  void SetOVDuration(values::TIntValue* v) { SetRef(OVDuration, v); }
  void SetOVPhase(values::TStringsValue* v);
  void SetOVfpn(values::TIntValue* v) { SetRef(OVfpn, v); }
  void SetOVVT(values::TIntValue* v) { SetRef(OVVT, v); }
  void SetOVetCO2(values::TIntValue* v) { SetRef(OVetCO2, v); }
  void SetOVPasb(TOVMonitorValue* v) { SetRef(OVPasb, v); }
  void SetMonPEEP(TVentMonitorValue* v);
  void SetMonfspn(TVentMonitorValue* v);
  void SetMonVtASB(TVentMonitorValue* v);
  void SetMonetCO2(TVentMonitorValue* v);

  TOVSession& Session() const { return *session_; }

 protected:
  void Notification(platform::TComponent* component, platform::TOperation op) override;

 private:
  void SetRef(TRef r, values::TValue* v);
  std::array<values::TValue*, RefCount> refs_{};
  std::unique_ptr<TOVSession> session_;
};

extern TOrvanaLogger* OrvanaLogger;
void CreateOrvanaLogger();
void FreeOrvanaLogger();

}  // namespace ventdata
