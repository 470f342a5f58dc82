#pragma once
// A small set of the members of an enumeration, stored as bits (member n is bit n) in the
// unsigned integer type TBits: the sets that form descriptions write as [a, b] and that values,
// styles and layouts pass around.

#include <initializer_list>
#include <type_traits>

namespace platform {

template <class E, class TBits>
class TFlagSet {
  static_assert(std::is_enum_v<E> && std::is_unsigned_v<TBits>);

 public:
  constexpr TFlagSet() = default;
  constexpr TFlagSet(std::initializer_list<E> members) {
    for (E e : members) bits_ = static_cast<TBits>(bits_ | Bit(e));
  }
  static constexpr TFlagSet FromBits(TBits bits) {
    TFlagSet s;
    s.bits_ = bits;
    return s;
  }

  constexpr TBits Bits() const { return bits_; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr bool Has(E e) const { return (bits_ & Bit(e)) != 0; }
  constexpr bool HasAny(TFlagSet o) const { return (bits_ & o.bits_) != 0; }

  constexpr TFlagSet operator|(TFlagSet o) const { return FromBits(static_cast<TBits>(bits_ | o.bits_)); }
  constexpr TFlagSet operator&(TFlagSet o) const { return FromBits(static_cast<TBits>(bits_ & o.bits_)); }
  constexpr TFlagSet operator-(TFlagSet o) const { return FromBits(static_cast<TBits>(bits_ & ~o.bits_)); }
  constexpr TFlagSet& operator|=(TFlagSet o) {
    bits_ = static_cast<TBits>(bits_ | o.bits_);
    return *this;
  }
  constexpr bool operator==(const TFlagSet&) const = default;

 private:
  static constexpr TBits Bit(E e) { return static_cast<TBits>(TBits{1} << static_cast<unsigned>(e)); }
  TBits bits_ = 0;
};

}  // namespace platform
