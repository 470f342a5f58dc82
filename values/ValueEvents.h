#pragma once
// The change kinds a value announces and the style flags it carries. Both are small sets
// passed by value; TValueEvents is one 32-bit word (bit n = member n).

#include <cstdint>
#include <initializer_list>

namespace values {

enum TValueEvent : uint8_t {
  veGeneral = 0,
  veEditState = 1,
  veConfirmed = 2,
  veLimitReached = 3,
  veValue = 4,
  veDefault = 5,
  veText = 6,
  veState = 7,
  veRange = 8,
  veLoaded = 9,
  veList = 10,
  veNames = 11,
  veTag = 12,
  veTimeout = 13,
  veData = 14,
  // bit 15 is unused
  veUnit = 16,
  veVisible = 17,
};

class TValueEvents {
 public:
  constexpr TValueEvents() = default;
  constexpr TValueEvents(std::initializer_list<TValueEvent> members) {
    for (TValueEvent e : members) bits_ |= Bit(e);
  }
  static constexpr TValueEvents FromBits(uint32_t bits) {
    TValueEvents s;
    s.bits_ = bits;
    return s;
  }

  constexpr uint32_t Bits() const { return bits_; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr bool Has(TValueEvent e) const { return (bits_ & Bit(e)) != 0; }
  constexpr bool HasAny(TValueEvents o) const { return (bits_ & o.bits_) != 0; }

  constexpr TValueEvents operator|(TValueEvents o) const { return FromBits(bits_ | o.bits_); }
  constexpr TValueEvents operator&(TValueEvents o) const { return FromBits(bits_ & o.bits_); }
  constexpr TValueEvents operator-(TValueEvents o) const { return FromBits(bits_ & ~o.bits_); }
  constexpr TValueEvents& operator|=(TValueEvents o) {
    bits_ |= o.bits_;
    return *this;
  }
  constexpr bool operator==(const TValueEvents&) const = default;

 private:
  static constexpr uint32_t Bit(TValueEvent e) { return uint32_t{1} << e; }
  uint32_t bits_ = 0;
};

// A full re-announcement: every kind except the edit-cycle ones.
inline constexpr TValueEvents veAll = TValueEvents::FromBits(0x37FF1);
// What a newly attached value link, and a set whose membership changed, announce.
inline constexpr TValueEvents veAllButLoaded = TValueEvents::FromBits(0x37DF1);

enum TValueStyle : uint8_t {
  vsConfirm = 0,
  vsDefault = 1,
  vsIncrement = 2,
  vsAction = 3,
  vsReverseInc = 4,
  vsNoTimeout = 5,
};

class TValueStyles {
 public:
  constexpr TValueStyles() = default;
  constexpr TValueStyles(std::initializer_list<TValueStyle> members) {
    for (TValueStyle s : members) bits_ = static_cast<uint8_t>(bits_ | Bit(s));
  }
  static constexpr TValueStyles FromBits(uint8_t bits) {
    TValueStyles s;
    s.bits_ = bits;
    return s;
  }
  constexpr uint8_t Bits() const { return bits_; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr bool Has(TValueStyle s) const { return (bits_ & Bit(s)) != 0; }
  constexpr bool operator==(const TValueStyles&) const = default;

 private:
  static constexpr uint8_t Bit(TValueStyle s) { return static_cast<uint8_t>(1u << s); }
  uint8_t bits_ = 0;
};

}  // namespace values
