#include "win32/SystemCalls.h"

namespace folvane {

namespace {

// The library stays loaded for the process: each entry is asked for once.
template <typename Proc>
Proc LateBound(const wchar_t* library, const char* name) {
  HMODULE lib = GetModuleHandleW(library);
  if (!lib) lib = LoadLibraryW(library);
  return lib ? reinterpret_cast<Proc>(reinterpret_cast<void*>(GetProcAddress(lib, name))) : nullptr;
}

}  // namespace

void SwitchWindowTheme(HWND wnd, bool off) {
  using Proc = HRESULT(WINAPI*)(HWND, LPCWSTR, LPCWSTR);
  static const Proc proc = LateBound<Proc>(L"uxtheme.dll", "SetWindowTheme");
  if (proc && IsWindow(wnd)) off ? proc(wnd, L" ", L" ") : proc(wnd, nullptr, nullptr);
}

bool InitializeFlatScrollBars(HWND wnd) {
  using Proc = BOOL(WINAPI*)(HWND);
  static const Proc proc = LateBound<Proc>(L"comctl32.dll", "InitializeFlatSB");
  return proc && proc(wnd);
}

bool UninitializeFlatScrollBars(HWND wnd) {
  // UninitializeFlatSB answers an HRESULT: S_OK (0) when it let go.
  using Proc = HRESULT(WINAPI*)(HWND);
  static const Proc proc = LateBound<Proc>(L"comctl32.dll", "UninitializeFlatSB");
  return proc && SUCCEEDED(proc(wnd));
}

}  // namespace folvane
