#pragma once

#include <functional>
#include <string>

namespace folvane {

// A status text made to fit a narrow status line without losing its end,
// where a failure's reason stands: folder names in the middle of its path
// give way to "..." one by one, from the left, until `fits` accepts it
// ("IO Error: C:\...\Photos\a.ico does not exist"). The text as it is
// when it fits; the shortest form when nothing fits.
std::wstring ShortenPathToFit(const std::wstring& text, const std::function<bool(const std::wstring&)>& fits);

}  // namespace folvane
