#pragma once
// Conversions between the program's string kinds. Inside the program text
// is UTF-16: std::wstring at the Win32 edge (wchar_t is 16 bits there) and
// std::u16string in window-free code. Skin files hold single-byte text,
// read as Latin-1 (byte n is code unit n).

#include <string>
#include <string_view>

namespace folvane {

// Code unit for code unit. On Windows both kinds hold the same UTF-16 code
// units; natively (tests) wchar_t is wider and only the basic plane
// survives a round trip.
std::u16string ToU16(std::wstring_view text);
std::wstring ToWide(std::u16string_view text);

// Single-byte skin text to UTF-16 and back; code units above 0xFF become "?".
std::u16string WidenLatin1(std::string_view text);
std::wstring WidenLatin1ToWide(std::string_view text);
std::string NarrowLatin1(std::u16string_view text);

}  // namespace folvane
