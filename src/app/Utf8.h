#pragma once

#include <string>
#include <string_view>

namespace folvane {

// UTF-8 to UTF-16 code units (one unit per wchar_t, whatever its width).
// Bytes that are no valid UTF-8 become U+FFFD, one per bad sequence.
std::wstring DecodeUtf8(std::string_view bytes);

// UTF-16 code units to UTF-8; false for a lone surrogate, which has no form.
bool EncodeUtf8(std::wstring_view text, std::string& bytes);

}  // namespace folvane
