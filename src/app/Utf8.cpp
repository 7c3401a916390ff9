/*
 * Converts between UTF-8 bytes and UTF-16 code units. Decoding never fails: each bad lead byte or
 * broken sequence gives U+FFFD and skips only its lead byte. Encoding joins surrogate pairs into
 * one code point and fails on a lone surrogate.
 */
#include "app/Utf8.h"

#include <cstdint>

namespace folvane {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf16(char32_t c, std::wstring& text) {
  if (c < 0x10000) {
    text += static_cast<wchar_t>(c);
    return;
  }
  // U+1F600 less 0x10000 is 0xF600; its top ten bits give D83D and its bottom ten give DE00.
  c -= 0x10000;
  text += static_cast<wchar_t>(0xD800 + (c >> 10));
  text += static_cast<wchar_t>(0xDC00 + (c & 0x3FF));
}

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The code point starting at bytes[i] and how many bytes it takes; overlong
// forms, surrogates and values past U+10FFFF count as one bad byte.
char32_t NextCodePoint(std::string_view bytes, std::size_t i, std::size_t& length) {
  const auto lead = static_cast<unsigned char>(bytes[i]);
  length = 1;
  if (lead < 0x80) return lead;
  std::size_t count = 0;
  char32_t c = 0, minimum = 0;
  if ((lead & 0xE0) == 0xC0) count = 1, c = lead & 0x1F, minimum = 0x80;
  else if ((lead & 0xF0) == 0xE0) count = 2, c = lead & 0x0F, minimum = 0x800;
  else if ((lead & 0xF8) == 0xF0) count = 3, c = lead & 0x07, minimum = 0x10000;
  else return kReplacement;
  for (std::size_t k = 1; k <= count; ++k) {
    // A short or broken sequence keeps length 1, so the next byte is read again as a lead: E2 41
    // gives U+FFFD and then A.
    if (i + k >= bytes.size()) return kReplacement;
    const auto b = static_cast<unsigned char>(bytes[i + k]);
    if (!IsContinuation(b)) return kReplacement;
    c = c << 6 | (b & 0x3F);
  }
  // C0 80 decodes to 0, which is below its minimum of 0x80, so it gives U+FFFD.
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kReplacement;
  length = count + 1;
  return c;
}

}  // namespace

std::wstring DecodeUtf8(std::string_view bytes) {
  std::wstring text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    std::size_t length = 1;
    AppendUtf16(NextCodePoint(bytes, i, length), text);
    i += length;
  }
  return text;
}

bool EncodeUtf8(std::wstring_view text, std::string& bytes) {
  bytes.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Masked to 16 bits so each wchar_t counts as one UTF-16 unit, whatever its width.
    char32_t c = static_cast<std::uint32_t>(text[i]) & 0xFFFF;
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()) {
      const char32_t low = static_cast<std::uint32_t>(text[i + 1]) & 0xFFFF;
      if (low >= 0xDC00 && low <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        ++i;
      }
    }
    // On false, bytes keeps the text encoded before the lone surrogate.
    if (c >= 0xD800 && c <= 0xDFFF) return false;
    if (c < 0x80) {
      bytes += static_cast<char>(c);
    } else if (c < 0x800) {
      // U+00E9 gives 0xC0|3 and 0x80|0x29, that is C3 A9.
      bytes += static_cast<char>(0xC0 | c >> 6);
      bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      bytes += static_cast<char>(0xE0 | c >> 12);
      bytes += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      bytes += static_cast<char>(0xF0 | c >> 18);
      bytes += static_cast<char>(0x80 | (c >> 12 & 0x3F));
      bytes += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      bytes += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return true;
}

}  // namespace folvane
