#pragma once
// Owners for the handles the program creates. Each one keeps the live count
// of its kind up to date, so tests can compare counts before and after.
// The device contexts are in DeviceContexts.h.

#include <windows.h>

#include <utility>

#include "win32/DeviceContexts.h"
#include "win32/HandleCount.h"

namespace folvane {

// Owns a GDI object (font, brush, pen, bitmap, region).
template <typename H>
class GdiObject {
 public:
  GdiObject() = default;
  explicit GdiObject(H h) : h_(h) {
    if (h_) HandleCount::Created(HandleKind::Gdi);
  }
  ~GdiObject() { Reset(); }
  GdiObject(GdiObject&& o) noexcept : h_(std::exchange(o.h_, nullptr)) {}
  GdiObject& operator=(GdiObject&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, nullptr);
    }
    return *this;
  }
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;

  void Reset(H h = nullptr) {
    if (h_) {
      DeleteObject(h_);
      HandleCount::Released(HandleKind::Gdi);
    }
    h_ = h;
    if (h_) HandleCount::Created(HandleKind::Gdi);
  }
  H Get() const { return h_; }
  explicit operator bool() const { return h_ != nullptr; }
  // Gives the object to someone who frees it (a window owns the region it
  // is given); it no longer counts as ours.
  H Release() {
    if (h_) HandleCount::Released(HandleKind::Gdi);
    return std::exchange(h_, nullptr);
  }

 private:
  H h_ = nullptr;
};

using FontHandle = GdiObject<HFONT>;
using BrushHandle = GdiObject<HBRUSH>;
using PenHandle = GdiObject<HPEN>;
using BitmapHandle = GdiObject<HBITMAP>;
using RegionHandle = GdiObject<HRGN>;

class IconHandle {
 public:
  IconHandle() = default;
  explicit IconHandle(HICON h) : h_(h) {
    if (h_) HandleCount::Created(HandleKind::Icon);
  }
  ~IconHandle() { Reset(); }
  IconHandle(IconHandle&& o) noexcept : h_(std::exchange(o.h_, nullptr)) {}
  IconHandle& operator=(IconHandle&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, nullptr);
    }
    return *this;
  }
  IconHandle(const IconHandle&) = delete;
  IconHandle& operator=(const IconHandle&) = delete;
  void Reset() {
    if (h_) {
      DestroyIcon(h_);
      HandleCount::Released(HandleKind::Icon);
    }
    h_ = nullptr;
  }
  HICON Get() const { return h_; }
  explicit operator bool() const { return h_ != nullptr; }

 private:
  HICON h_ = nullptr;
};

}  // namespace folvane
