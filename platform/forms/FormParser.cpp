/*
 * Turns the text of a form description into a tree of TFormObject in a single forward pass.
 * ParseObject calls itself for child objects and ParseProperty for properties; ParseValue picks
 * the value's form from its first character and recurses for lists and collections. All of them
 * share the cursor pos_ and the line counter, which must move together. The names in object_ and
 * property_ exist for messages. The first error throws EReadError, so no partial tree is returned.
 */
#include "platform/forms/FormParser.h"

#include "platform/core/Codepage.h"
#include "platform/core/Component.h"
#include "platform/core/Exception.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

// The cast matters: the character functions are undefined for negative values, which bytes above
// 127 are where char is signed.
bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || std::isdigit(static_cast<unsigned char>(c)); }

class TParser {
 public:
  // Both views are kept, not copied, so the caller's text and name must outlive the parser.
  TParser(std::string_view text, std::string_view formName) : text_(text), form_(formName) {}

  TFormObject ParseRoot() {
    SkipSpace();
    TFormObject root = ParseObject(0);
    SkipSpace();
    if (pos_ < text_.size()) Error("text after the final 'end'");
    return root;
  }

 private:
  [[noreturn]] void Error(const std::string& what) const {
    std::string where;
    if (!object_.empty()) where = object_ + (property_.empty() ? "" : "." + property_) + ": ";
    throw EReadError("Error reading " + std::string(form_) + " (line " + std::to_string(line_) +
                     "): " + where + what);
  }

  bool AtEnd() const { return pos_ >= text_.size(); }
  // Past the end this gives a zero character, which is no digit, letter or sign, so scanning loops
  // stop without a bounds test of their own.
  char Peek(size_t ahead = 0) const {
    return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
  }

  void SkipSpace() {
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      if (c == '\n') {
        ++line_;
        ++pos_;
      } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
        ++pos_;
      } else {
        break;
      }
    }
  }

  // An identifier, dotted when Dotted ("Font.Height", "dmQ7Values.VS_VT").
  std::string Ident(bool dotted, const char* what) {
    SkipSpace();
    if (!IsIdentStart(Peek())) Error(std::string(what) + " expected");
    size_t start = pos_;
    while (true) {
      while (IsIdentChar(Peek())) ++pos_;
      // A dot belongs to the name only when another identifier follows it directly; otherwise it
      // stays unread.
      if (dotted && Peek() == '.' && IsIdentStart(Peek(1))) {
        ++pos_;
        continue;
      }
      break;
    }
    return std::string(text_.substr(start, pos_ - start));
  }

  // Looks without consuming, so the caller must have skipped blanks and then advances by the
  // word's length. The character behind the word is tested too: "end" is not found in "EndColor"
  // or "End.X".
  bool PeekKeyword(std::string_view word) const {
    if (pos_ + word.size() > text_.size()) return false;
    if (!SameText(text_.substr(pos_, word.size()), word)) return false;
    return !IsIdentChar(Peek(word.size())) && Peek(word.size()) != '.';
  }

  void Expect(char c) {
    SkipSpace();
    if (Peek() != c) Error(std::string("'") + c + "' expected");
    ++pos_;
  }

  TFormObject ParseObject(int depth) {
    // Limits the recursion, and with it the stack that nested input can use.
    if (depth > kMaxFormObjectDepth) Error("objects nested too deeply");
    TFormObject obj;
    obj.Line = line_;
    SkipSpace();
    if (PeekKeyword("object")) {
      obj.Kind = TFormObject::TKind::Object;
      pos_ += 6;
    } else if (PeekKeyword("inherited")) {
      obj.Kind = TFormObject::TKind::Inherited;
      pos_ += 9;
    } else if (PeekKeyword("inline")) {
      obj.Kind = TFormObject::TKind::Inline;
      pos_ += 6;
    } else {
      Error("'object', 'inherited' or 'inline' expected");
    }
    std::string first = Ident(false, "component name");
    SkipSpace();
    // The colon decides what the first word was: "object Button1: TButton" has a name and a class,
    // "object TButton" just a class.
    if (Peek() == ':') {
      ++pos_;
      obj.Name = first;
      obj.ClassName = Ident(false, "class name");
    } else {
      obj.ClassName = first;  // an unnamed object
    }
    // Kept so that, once this object ends, messages name the enclosing object again.
    std::string outerObject = object_;
    object_ = obj.Name.empty() ? obj.ClassName : obj.Name;
    property_.clear();
    SkipSpace();
    if (Peek() == '[') Error("child positions ('[n]' after the class) are not supported");
    while (true) {
      SkipSpace();
      if (AtEnd()) Error("'end' of " + (obj.Name.empty() ? obj.ClassName : obj.Name) + " missing");
      // Tested before properties, because "end" is also a valid identifier and would be taken for
      // a property name. The same holds for the three object keywords below.
      if (PeekKeyword("end")) {
        pos_ += 3;
        object_ = outerObject;
        property_.clear();
        return obj;
      }
      if (PeekKeyword("object") || PeekKeyword("inherited") || PeekKeyword("inline")) {
        obj.Children.push_back(ParseObject(depth + 1));
        continue;
      }
      obj.Properties.push_back(ParseProperty(0));
    }
  }

  // Depth 0 is a property of an object, larger depths one of a collection item. Only depth 0 sets
  // the name used in messages, so an error inside an item is reported under the collection's
  // property.
  TFormProperty ParseProperty(int depth) {
    TFormProperty p;
    p.Line = line_;
    p.Path = Ident(true, "property name");
    std::string outerProperty = property_;
    if (depth == 0) property_ = p.Path;
    Expect('=');
    p.Value = ParseValue(depth);
    property_ = depth == 0 ? std::string() : outerProperty;
    return p;
  }

  TFormValue ParseValue(int depth) {
    // Nested lists and collections raise the depth, and this stops them before the stack does.
    if (depth > kMaxFormValueDepth) Error("values nested too deeply");
    SkipSpace();
    TFormValue v;
    v.Line = line_;
    char c = Peek();
    if (c == '\'' || c == '#') {
      ParseString(v);
    } else if (c == '-' || c == '+' || c == '$' || std::isdigit(static_cast<unsigned char>(c))) {
      ParseNumber(v);
    } else if (IsIdentStart(c)) {
      // Words are not interpreted: True, False and nil also arrive as Ident.
      v.Kind = TFormValue::TKind::Ident;
      v.Str = Ident(true, "identifier");
    } else if (c == '[') {
      ++pos_;
      v.Kind = TFormValue::TKind::Set;
      SkipSpace();
      // An empty set "[]" is valid; after a comma another element is required, since Ident throws
      // without one.
      if (Peek() != ']') {
        while (true) {
          TFormValue item;
          item.Kind = TFormValue::TKind::Ident;
          item.Line = line_;
          item.Str = Ident(false, "set element");
          v.Items.push_back(std::move(item));
          SkipSpace();
          if (Peek() == ',') {
            ++pos_;
            continue;
          }
          break;
        }
      }
      Expect(']');
    } else if (c == '(') {
      ++pos_;
      v.Kind = TFormValue::TKind::List;
      while (true) {
        // Elements are separated by blanks alone, so (1 2) has two items; a comma would be an
        // unexpected character.
        SkipSpace();
        if (AtEnd()) Error("')' missing");
        if (Peek() == ')') {
          ++pos_;
          break;
        }
        v.Items.push_back(ParseValue(depth + 1));
      }
    } else if (c == '<') {
      ++pos_;
      v.Kind = TFormValue::TKind::Collection;
      while (true) {
        SkipSpace();
        if (AtEnd()) Error("'>' missing");
        if (Peek() == '>') {
          ++pos_;
          break;
        }
        // Each item runs from "item" to its own "end", and the '>' closes the collection.
        if (!PeekKeyword("item")) Error("'item' expected");
        TFormItem item;
        item.Line = line_;
        pos_ += 4;
        while (true) {
          SkipSpace();
          if (AtEnd()) Error("'end' of item missing");
          if (PeekKeyword("end")) {
            pos_ += 3;
            break;
          }
          item.Properties.push_back(ParseProperty(depth + 1));
        }
        v.CollectionItems.push_back(std::move(item));
      }
    } else if (c == '{') {
      ++pos_;
      v.Kind = TFormValue::TKind::Binary;
      // Holds the first digit of a byte until the second arrives, with -1 for none. Blanks and
      // line breaks may separate the two: "4 A" stores 4 and then gives 4 << 4 | 10 = 74.
      int nibble = -1;
      while (true) {
        SkipSpace();
        if (AtEnd()) Error("'}' missing");
        char h = Peek();
        if (h == '}') {
          ++pos_;
          break;
        }
        int d = std::isdigit(static_cast<unsigned char>(h)) ? h - '0'
                : (h >= 'a' && h <= 'f')                    ? h - 'a' + 10
                : (h >= 'A' && h <= 'F')                    ? h - 'A' + 10
                                                            : -1;
        if (d < 0) Error("hexadecimal digit expected in binary data");
        ++pos_;
        if (nibble < 0) {
          nibble = d;
        } else {
          v.Bytes.push_back(static_cast<uint8_t>(nibble << 4 | d));
          nibble = -1;
        }
      }
      // A digit still waiting here has no partner to complete its byte.
      if (nibble >= 0) Error("binary data with an odd number of digits");
    } else {
      Error(AtEnd() ? "value expected" : std::string("unexpected character '") + c + "'");
    }
    return v;
  }

  // The sign is taken first and applied at the end, for hexadecimal, real and whole numbers alike.
  // No blank may follow it.
  void ParseNumber(TFormValue& v) {
    bool negative = false;
    if (Peek() == '-' || Peek() == '+') {
      negative = Peek() == '-';
      ++pos_;
    }
    if (Peek() == '$') {
      ++pos_;
      size_t start = pos_;
      uint64_t value = 0;
      while (std::isxdigit(static_cast<unsigned char>(Peek()))) {
        // Sixteen digits fill 64 bits, so the shift below never pushes any out.
        if (pos_ - start >= 16) Error("hexadecimal number too long");
        char h = Peek();
        // Setting bit 0x20 folds a letter to lower case: 'F' becomes 'f', giving 15.
        int d = std::isdigit(static_cast<unsigned char>(h)) ? h - '0' : (h | 0x20) - 'a' + 10;
        value = value << 4 | static_cast<uint64_t>(d);
        ++pos_;
      }
      if (pos_ == start) Error("hexadecimal digits expected after '$'");
      if (value > 0x7FFFFFFFFFFFFFFFull) Error("hexadecimal number out of range");
      v.Kind = TFormValue::TKind::Integer;
      // $FFFFFFFF is the 32-bit pattern -1, as the description format writes colours.
      int64_t i = value <= 0xFFFFFFFFull ? static_cast<int64_t>(static_cast<int32_t>(value))
                                         : static_cast<int64_t>(value);
      // The value is already a signed 64-bit number whose negation fits: -$FFFFFFFF gives 1.
      v.Int = negative ? -i : i;
      return;
    }
    size_t start = pos_;
    while (std::isdigit(static_cast<unsigned char>(Peek()))) ++pos_;
    if (pos_ == start) Error("number expected");
    bool real = false;
    // A dot counts as a decimal point only with a digit behind it.
    if (Peek() == '.' && std::isdigit(static_cast<unsigned char>(Peek(1)))) {
      real = true;
      ++pos_;
      while (std::isdigit(static_cast<unsigned char>(Peek()))) ++pos_;
    }
    // The exponent is looked at in full before anything is consumed, so an 'e' without digits
    // stays unread and the number ends before it.
    if ((Peek() == 'e' || Peek() == 'E') &&
        (std::isdigit(static_cast<unsigned char>(Peek(1))) ||
         ((Peek(1) == '-' || Peek(1) == '+') && std::isdigit(static_cast<unsigned char>(Peek(2)))))) {
      real = true;
      // Steps over the 'e' and the sign or first digit, whichever follows; the loop takes the
      // rest, if any.
      pos_ += 2;
      while (std::isdigit(static_cast<unsigned char>(Peek()))) ++pos_;
    }
    std::string digits(text_.substr(start, pos_ - start));
    if (digits.size() > 40) Error("number too long");
    if (real) {
      v.Kind = TFormValue::TKind::Float;
      v.Float = std::strtod(digits.c_str(), nullptr);
      if (negative) v.Float = -v.Float;
      // A value such as 1e999 becomes infinity in strtod and is refused here.
      if (!std::isfinite(v.Float)) Error("number out of range");
      return;
    }
    // Eighteen digits stay below the 64-bit limit of about 9.2e18, so strtoll cannot overflow.
    // Leading zeros count towards the length.
    if (digits.size() > 18) Error("integer out of range");
    v.Kind = TFormValue::TKind::Integer;
    v.Int = std::strtoll(digits.c_str(), nullptr, 10);
    if (negative) v.Int = -v.Int;
  }

  // Joins quoted pieces and # codes, which may touch as in 'a'#13#10'b', into one value. The text
  // is gathered both as bytes and as UTF-16, because a code above 255 may turn up only at the end;
  // which of the two is kept is settled after the loop.
  void ParseString(TFormValue& v) {
    v.Kind = TFormValue::TKind::String;
    std::u16string wide;
    std::string bytes;
    while (true) {
      char c = Peek();
      if (c == '\'') {
        ++pos_;
        while (true) {
          // A quoted piece must close on its own line; longer strings are continued with '+'.
          if (AtEnd() || Peek() == '\n' || Peek() == '\r') Error("unterminated string");
          char s = Peek();
          ++pos_;
          if (s == '\'') {
            // Two quotes inside a string stand for one: 'it''s' gives it's.
            if (Peek() == '\'') {
              ++pos_;
            } else {
              break;
            }
          }
          bytes.push_back(s);
          wide.push_back(Cp1252ToUnicode(static_cast<uint8_t>(s)));
        }
      } else if (c == '#') {
        ++pos_;
        uint32_t code = 0;
        size_t start = pos_;
        if (Peek() == '$') {
          ++pos_;
          // Moved behind the '$' so that the test for missing digits counts digits alone.
          start = pos_;
          while (std::isxdigit(static_cast<unsigned char>(Peek())) && pos_ - start < 6) {
            char h = Peek();
            code = code * 16 + static_cast<uint32_t>(std::isdigit(static_cast<unsigned char>(h))
                                                         ? h - '0'
                                                         : (h | 0x20) - 'a' + 10);
            ++pos_;
          }
        } else {
          // At most six digits are taken, which keeps the code well within 32 bits until its range
          // is checked.
          while (std::isdigit(static_cast<unsigned char>(Peek())) && pos_ - start < 6) {
            code = code * 10 + static_cast<uint32_t>(Peek() - '0');
            ++pos_;
          }
        }
        if (pos_ == start) Error("character code expected after '#'");
        if (code > 0xFFFF) Error("character code out of range");
        if (code > 255) {
          v.Wide = true;
          bytes.push_back('?');
        } else {
          bytes.push_back(static_cast<char>(code));
        }
        wide.push_back(static_cast<char16_t>(code));
      } else {
        // A '+' continues the string on the next piece, possibly on the next line.
        size_t save = pos_;
        int saveLine = line_;
        SkipSpace();
        if (Peek() == '+') {
          ++pos_;
          SkipSpace();
          if (Peek() == '\'' || Peek() == '#') continue;
          Error("string expected after '+'");
        }
        pos_ = save;
        line_ = saveLine;
        break;
      }
    }
    if (v.Wide) {
      // The 8-bit form is derived from WideText, as the local string has been moved from by then.
      v.WideText = std::move(wide);
      v.Str = Utf16ToCp1252(v.WideText);
    } else {
      v.Str = std::move(bytes);
    }
  }

  std::string_view text_;
  std::string_view form_;
  std::string object_;    // for messages: the object and property being parsed
  std::string property_;
  size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace

TFormObject ParseFormText(std::string_view text, std::string_view formName) {
  return TParser(text, formName).ParseRoot();
}

}  // namespace platform
