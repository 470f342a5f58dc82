#pragma once
// The abstract string list. Derived lists decide where lines live: TStringList stores them;
// a read-only view overrides Get/GetCount and makes Clear/Delete/Insert do nothing.
// Lines are 8-bit strings (Windows-1252 or mark-up); IndexOf compares in any ASCII case.

#include "platform/core/Persistent.h"

#include <string>
#include <string_view>

namespace platform {

class TStrings : public TPersistent {
 public:
  virtual int Count() const = 0;
  // EListError when Index is out of range.
  virtual std::string Get(int index) const = 0;
  virtual void Put(int index, std::string_view s);
  virtual TObject* GetObject(int index) const;
  virtual void PutObject(int index, TObject* object);
  virtual void Insert(int index, std::string_view s) = 0;
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;

  std::string operator[](int index) const { return Get(index); }
  // Appends; the position of the new line (the count before, also for read-only lists).
  int Add(std::string_view s);
  int AddObject(std::string_view s, TObject* object);
  void AddStrings(const TStrings& source);
  virtual int IndexOf(std::string_view s) const;
  // Lines joined with CR LF after each; SetText splits at CR LF, CR or LF.
  std::string Text() const;
  void SetText(std::string_view text);
  bool Equals(const TStrings& other) const;

  // Changes between BeginUpdate and the outer EndUpdate are announced once, at the end.
  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return updateCount_; }

  // From another string list: the lines (and objects) replace these, inside one update.
  void Assign(const TPersistent& source) override;
  // "Strings": a list of string values.
  void DefineProperties(TFiler& filer) override;

 protected:
  // Called with true at the first BeginUpdate and false at the last EndUpdate.
  virtual void SetUpdateState(bool updating);
  void ReadStrings(class TValueReader& reader);
  void WriteStrings(class TValueWriter& writer) const;

 private:
  int updateCount_ = 0;
};

}  // namespace platform
