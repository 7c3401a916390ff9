/*
 * Converts between wide, UTF-16 and single-byte text one code unit at a time, without decoding
 * surrogates or multibyte sequences.
 */
#include "base/TextConversion.h"

namespace folvane {

std::u16string ToU16(std::wstring_view text) {
  std::u16string out;
  out.reserve(text.size());
  // Each unit is cast, so a unit above 0xFFFF loses its high bits.
  for (wchar_t c : text) out.push_back(static_cast<char16_t>(c));
  return out;
}

std::wstring ToWide(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }

std::u16string WidenLatin1(std::string_view text) {
  std::u16string wide;
  wide.reserve(text.size());
  // The cast through unsigned char keeps byte 0xE9 as U+00E9 rather than a sign-extended value.
  for (char c : text) wide.push_back(static_cast<unsigned char>(c));
  return wide;
}

std::wstring WidenLatin1ToWide(std::string_view text) {
  std::wstring wide;
  wide.reserve(text.size());
  for (char c : text) wide.push_back(static_cast<unsigned char>(c));
  return wide;
}

std::string NarrowLatin1(std::u16string_view text) {
  std::string narrow;
  narrow.reserve(text.size());
  // A unit such as 0x0100 becomes '?', while 0xFF and below keep their byte.
  for (char16_t c : text) narrow.push_back(c <= 0xFF ? static_cast<char>(c) : '?');
  return narrow;
}

}  // namespace folvane
