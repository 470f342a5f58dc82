#pragma once
// What a class sees of the form reader and writer when it defines properties of its own.

#include <functional>
#include <string_view>

namespace platform {

class TPersistent;
class TValueReader;
class TValueWriter;
class TStreamReader;
class TMemoryStream;

class TFiler {
 public:
  // A property held as framework values (lists, strings, integers), read and written through
  // the value-kind stream.
  using TReadProc = std::function<void(TValueReader&)>;
  using TWriteProc = std::function<void(TValueWriter&)>;
  // A property held as a blob of bytes ("{ hex }" in text); the reader gets a bounds-checked
  // view of exactly the blob.
  using TBinaryReadProc = std::function<void(TStreamReader&)>;
  using TBinaryWriteProc = std::function<void(TMemoryStream&)>;

  virtual ~TFiler() = default;
  virtual void DefineProperty(std::string_view name, const TReadProc& read,
                              const TWriteProc& write, bool hasData) = 0;
  virtual void DefineBinaryProperty(std::string_view name, const TBinaryReadProc& read,
                                    const TBinaryWriteProc& write, bool hasData) = 0;
  // The object of the ancestor description being compared with; this system writes
  // descriptions without ancestors, so writers give null.
  virtual const TPersistent* Ancestor() const { return nullptr; }
};

}  // namespace platform
