// desktop.ini files from strangers: read one, write one key, serialise and
// read the result back. The written value reads back as written (after the
// document's own transformations: a line break becomes a blank, surrounding
// blanks and one pair of matching quotes go, 2047 characters at most), every
// other line keeps its text and line break (and its bytes while the file
// stays in its encoding), and writing the same value again changes nothing.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/CodePage.h"
#include "app/Latin1CodePage.h"
#include "app/ProfileDocument.h"
#include "app/Utf8.h"

namespace {

using folvane::ProfileDocument;

// A failed check unwinds to the entry point, which traps, so that one check
// can be tried under a second reading of the same edit first.
struct Mismatch {};

void Check(bool condition) {
  if (!condition) throw Mismatch{};
}

// The tests' single-byte code page: every byte is the Latin-1 character of
// the same number, and nothing above U+00FF fits, so some writes turn the
// file into UTF-16 and a file's bytes and its text map one to one.
const folvane::test_support::Latin1CodePage kCodePage;

// A line as stored (`raw`: its units without the break, one per byte or per
// UTF-16 unit) and as read (`text`).
struct Line {
  std::wstring raw;
  std::wstring text;
  std::wstring lineBreak;
  bool operator==(const Line& other) const { return text == other.text && lineBreak == other.lineBreak; }
};

enum class Encoding { CodePage, Utf8, Utf16 };

Encoding EncodingOf(std::string_view file) {
  if (file.substr(0, 2) == std::string_view("\xFF\xFE", 2)) return Encoding::Utf16;
  if (file.substr(0, 3) == std::string_view("\xEF\xBB\xBF", 3)) return Encoding::Utf8;
  return Encoding::CodePage;
}

// The file's units after its byte-order mark: UTF-16LE units (a stray odd
// byte at the end is none), otherwise one per byte.
std::wstring Units(std::string_view file, Encoding encoding) {
  std::wstring units;
  if (encoding == Encoding::Utf16) {
    for (std::size_t i = 2; i + 1 < file.size(); i += 2) {
      units += static_cast<wchar_t>(static_cast<unsigned char>(file[i]) |
                                    static_cast<unsigned char>(file[i + 1]) << 8);
    }
  } else {
    for (char c : file.substr(encoding == Encoding::Utf8 ? 3 : 0)) {
      units += static_cast<wchar_t>(static_cast<unsigned char>(c));
    }
  }
  return units;
}

// The text of one line's units: Latin-1 bytes are their characters; line
// breaks are single bytes in UTF-8, so a line decodes on its own.
std::wstring TextOf(const std::wstring& raw, Encoding encoding) {
  if (encoding != Encoding::Utf8) return raw;
  std::string bytes;
  for (wchar_t c : raw) bytes += static_cast<char>(c);
  return folvane::DecodeUtf8(bytes);
}

std::vector<Line> Lines(std::string_view file) {
  const Encoding encoding = EncodingOf(file);
  const std::wstring units = Units(file, encoding);
  std::vector<Line> lines;
  Line line;
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (units[i] == L'\r' && i + 1 < units.size() && units[i + 1] == L'\n') {
      line.lineBreak = L"\r\n";
      ++i;
    } else if (units[i] == L'\r' || units[i] == L'\n') {
      line.lineBreak = std::wstring(1, units[i]);
    } else {
      line.raw += units[i];
      continue;
    }
    line.text = TextOf(line.raw, encoding);
    lines.push_back(std::move(line));
    line = Line();
  }
  if (!line.raw.empty()) {
    line.text = TextOf(line.raw, encoding);
    lines.push_back(std::move(line));
  }
  return lines;
}

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\v'; }

std::wstring OneLine(std::wstring_view text) {
  std::wstring flat;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
    flat += (text[i] == L'\r' || text[i] == L'\n') ? L' ' : text[i];
  }
  return flat;
}

std::wstring ReadsBackAs(std::wstring_view value) {
  std::wstring text = OneLine(value);
  while (!text.empty() && IsBlank(text.back())) text.pop_back();
  std::size_t start = 0;
  while (start < text.size() && IsBlank(text[start])) ++start;
  text.erase(0, start);
  if (text.size() >= 2 && (text[0] == L'"' || text[0] == L'\'') && text.back() == text[0]) {
    text = text.substr(1, text.size() - 2);
  }
  return text.substr(0, ProfileDocument::kMaxValueLength);
}

// A name the file can hold as it is: a line of its own with no character
// that would make it a comment, a section or a key of another name.
bool IsPlainName(std::wstring_view name) {
  if (name.empty() || IsBlank(name.front()) || IsBlank(name.back())) return false;
  return name.find_first_of(L"=[];\r\n") == std::wstring_view::npos;
}

std::wstring TakeText(FuzzedDataProvider& input, std::size_t maxLength) {
  const bool wide = input.ConsumeBool();
  const std::string bytes = input.ConsumeRandomLengthString(maxLength);
  std::wstring text;
  if (wide) {
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
      text += static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) |
                                   static_cast<unsigned char>(bytes[i + 1]) << 8);
    }
  } else {
    for (char c : bytes) text += static_cast<wchar_t>(static_cast<unsigned char>(c));
  }
  return text;
}

std::wstring TakeName(FuzzedDataProvider& input, std::initializer_list<const wchar_t*> known) {
  const std::size_t choice = input.ConsumeIntegralInRange<std::size_t>(0, known.size());
  if (choice < known.size()) return known.begin()[choice];
  std::wstring name = TakeText(input, 24);
  return IsPlainName(name) ? name : std::wstring(known.begin()[0]);
}

std::wstring TakeValue(FuzzedDataProvider& input) {
  std::wstring value = TakeText(input, 300);
  // Now and then a value past the reader's limit.
  if (input.ConsumeIntegralInRange<int>(0, 15) == 0 && !value.empty()) {
    while (value.size() <= ProfileDocument::kMaxValueLength) value += value;
  }
  return value;
}

bool EndsWith(std::wstring_view text, std::wstring_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Only the key's own line changed, or its line (and its section's header)
// was inserted, with a line break added to an unterminated last line.
void CheckOtherLinesKept(const std::vector<Line>& before, const std::vector<Line>& after,
                         const std::wstring& section, const std::wstring& key, const std::wstring& value,
                         bool sameEncoding, bool matchFromTheEnd) {
  std::size_t prefix = 0;
  while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) ++prefix;
  std::size_t suffix = 0;
  while (matchFromTheEnd && suffix < before.size() - prefix && suffix < after.size() - prefix &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
    ++suffix;
  }
  // Kept lines of a file that stayed in its encoding keep their bytes.
  if (sameEncoding) {
    for (std::size_t i = 0; i < prefix; ++i) Check(before[i].raw == after[i].raw);
    for (std::size_t i = 1; i <= suffix; ++i) Check(before[before.size() - i].raw == after[after.size() - i].raw);
  }
  const std::vector<Line> removed(before.begin() + prefix, before.end() - suffix);
  std::vector<Line> added(after.begin() + prefix, after.end() - suffix);
  std::wstring newBreak = L"\r\n";
  for (const Line& line : before) {
    if (!line.lineBreak.empty()) {
      newBreak = line.lineBreak;
      break;
    }
  }
  const std::wstring flat = OneLine(value);
  if (removed.size() == 1 && added.size() == 1) {
    // Replaced in place: what stood before the old value stays.
    const std::wstring& oldText = removed[0].text;
    const std::wstring& newText = added[0].text;
    Check(added[0].lineBreak == removed[0].lineBreak);
    Check(EndsWith(newText, flat));
    const std::wstring kept = newText.substr(0, newText.size() - flat.size());
    Check(oldText.compare(0, kept.size(), kept) == 0 && kept.find(L'=') != std::wstring::npos);
    return;
  }
  Check(removed.size() <= 1);
  std::size_t at = prefix;  // where the next added line stands in `after`
  if (removed.size() == 1) {
    // The unterminated last line, now ending with the file's line break; the
    // last added line takes over its place and ends without one.
    Check(prefix + 1 == before.size() && removed[0].lineBreak.empty() && added.size() >= 2);
    Check(added[0].text == removed[0].text && added[0].lineBreak == newBreak);
    Check(added.back().lineBreak.empty() && after.back().lineBreak.empty());
    added.erase(added.begin());
    ++at;
  }
  // New lines end as the file's lines do, except that a lone "\r" before an
  // empty "\n" line becomes "\r\n", so the two do not read back as one break.
  auto breakFits = [&](std::size_t index) {
    if (index + 1 == after.size() && !removed.empty()) return after[index].lineBreak.empty();
    const bool beforeEmptyLf =
        index + 1 < after.size() && after[index + 1].text.empty() && after[index + 1].lineBreak == L"\n";
    const std::wstring expected = newBreak == L"\r" && beforeEmptyLf ? L"\r\n" : newBreak;
    return after[index].lineBreak == expected;
  };
  Check(added.size() <= 2);
  if (added.size() == 2) {
    Check(added[0].text == L"[" + section + L"]" && breakFits(at));
    added.erase(added.begin());
    ++at;
  }
  if (added.size() == 1) Check(added[0].text == key + L"=" + flat && breakFits(at));
}

void WriteAndReadBack(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::wstring section = TakeName(input, {L".ShellClassInfo", L"ViewState", L"\u00C9t\u00E9"});
  const std::wstring key = TakeName(input, {L"IconResource", L"IconFile", L"IconIndex", L"InfoTip"});
  const std::wstring value = TakeValue(input);
  const std::string file = input.ConsumeRemainingBytesAsString();

  ProfileDocument document(file, kCodePage);
  document.WriteString(section, key, value);
  const std::string written = document.Bytes();
  const std::wstring expected = ReadsBackAs(value);
  Check(document.ReadString(section, key, L"\x1F") == expected);
  // The one change of encoding a write may make is to UTF-16.
  const Encoding was = EncodingOf(file), is = EncodingOf(written);
  Check(is == was || is == Encoding::Utf16);
  Check((is == Encoding::Utf16) == document.IsUtf16());
  const std::vector<Line> before = Lines(file), after = Lines(written);
  try {
    CheckOtherLinesKept(before, after, section, key, value, is == was, true);
  } catch (const Mismatch&) {
    // Lines appended after an unterminated last line leave the file
    // unterminated, and the last of them may repeat the old last line's text:
    // matched from the end, the new line then reads as the old one.
    if (before.empty() || !before.back().lineBreak.empty()) throw;
    CheckOtherLinesKept(before, after, section, key, value, is == was, false);
  }

  ProfileDocument reread(written, kCodePage);
  Check(reread.ReadString(section, key, L"\x1F") == expected);
  reread.WriteString(section, key, value);
  Check(reread.Bytes() == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    WriteAndReadBack(data, size);
  } catch (const Mismatch&) {
    __builtin_trap();
  }
  return 0;
}
