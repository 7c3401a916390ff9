/*
 * Provides the painting and message helpers shared by the skinned edit and mask edit. A control
 * first calls PrepareEditFace, which marks the cache stale when the control was or is outside its
 * parent and rebuilds it through the callback. RebuildEditFace then paints the section, text and
 * disabled look into the skin data's cache bitmap. The paint helpers copy the frame ring or the
 * client part of that bitmap onto the window, measuring the frame from the window and client
 * rectangles. RedrawEdit picks a full invalidation or a frame-only paint, and
 * HandleEditSkinCommand answers the skin commands both controls treat alike.
 */
#include "controls/win/sEditFace.h"

#include <algorithm>

#include "paint/DcPrimitives.h"
#include "paint/PaintColor.h"
#include "paint/SectionPainting.h"
#include "paint/win/TextCanvas.h"
#include "paint/win/sSkinText.h"
#include "runtime/win/Application.h"
#include "skin/SkinModel.h"

namespace folvane {

// Each bevel counts as present whenever its cut or kind is anything but none.
EditBorderSettings BorderSettingsOf(const TEdit& edit) {
  EditBorderSettings s;
  s.SingleBorder = edit.BorderStyle == TBorderStyle::bsSingle;
  s.Ctl3D = edit.Ctl3D;
  s.InnerBevel = edit.BevelInner != TBevelCut::bvNone;
  s.OuterBevel = edit.BevelOuter != TBevelCut::bvNone;
  s.BevelKind = edit.BevelKind != TBevelKind::bkNone;
  return s;
}

void RebuildEditFace(TEdit& edit, TsCommonData& data, TsDisabledKind disabledKind,
                     const EditFaceText& text, bool noBorder) {
  // The cache is created or resized before it is read. Without a cache or a model the function
  // returns before MarkBackgroundCurrent, so the face stays stale and the next prepare tries
  // again.
  data.InitCacheBitmap();
  TBitmap* cache = data.CacheBitmap();
  const SkinModel* model = data.Model();
  if (!cache || cache->Empty() || !model) return;
  // Edits use only two states: 1 when hot and 0 otherwise.
  const int state = data.IsHot() ? 1 : 0;
  const BackgroundInfo behind = data.GetBackground();
  const PixelRect all{0, 0, edit.Width(), edit.Height()};
  // The control's position in its parent lines the parent's background up with the face.
  const PixelPoint at{edit.Left(), edit.Top()};
  // Without a border, only the section background is painted, using the owner's colour when it is
  // custom or KeyColor otherwise. With a border, the full control section is painted, frame
  // included.
  if (noBorder) {
    const TColor custom = data.CustomColor() ? ConvertColor(data.OwnerColor()) : KeyColor;
    PaintSectionBackground(data.SectionIndex, data.SectionName(), behind, custom,
                           data.HotTextureIndex, data.TextureIndex, *model, cache->Pixels(), at,
                           all, state);
  } else {
    PaintControlSection(data, behind, true, true, cache->Pixels(), at, all, state);
  }
  if (!text.Text.empty()) {
    TextCanvas canvas(cache->DC());
    // Drawn as enabled: a disabled edit gets its look from the whole face
    // below, which would otherwise dim the text twice.
    DrawControlText(canvas, text.Text, true, text.Rect, text.Flags, data, state != 0);
    // Flushes the queued GDI text so it is in the pixels before ApplyDisabledLook reads them.
    GdiFlush();
  }
  if (!edit.Enabled())
    ApplyDisabledLook(cache->Pixels(), disabledKind, ConvertColor(edit.Color()), at,
                      data.GetBackground());
  data.MarkBackgroundCurrent();
}

namespace {

// Returns false when there is no parent or the parent has no window. Otherwise it returns true
// only when the bounds lie fully in the parent's client area; for example, a client 100 wide and a
// right edge of 101 gives false.
bool InsideParent(const TControl& control) {
  const TWinControl* parent = control.Parent();
  if (!parent || !parent->HandleAllocated()) return false;
  RECT client;
  GetClientRect(parent->Handle(), &client);
  const RECT r = control.BoundsRect();
  return r.left >= client.left && r.top >= client.top && r.right <= client.right &&
         r.bottom <= client.bottom;
}

}  // namespace

void PrepareEditFace(TEdit& edit, TsCommonData& data, bool mayRebuild,
                     const std::function<void()>& rebuild) {
  // The background is stale if the edit was outside its parent last time or the parent reports
  // being outside. The current answer is then stored for next time.
  if (data.OutsideParent ||
      (edit.Parent() && SendSkinCommand(edit.Parent(), SKC_ISOUTSIDE) != 0))
    data.MarkBackgroundStale();
  data.OutsideParent = !InsideParent(edit);
  // A rebuild happens only when the face is stale, rebuilding is allowed and a callback was given.
  if (data.BackgroundStale() && mayRebuild && rebuild) rebuild();
  // The corners are refreshed on every call, always in state 0.
  data.RefreshCornersFromParent(0);
}

// Gives the frame thickness at the left and top. For example, a window left edge at 100 and a
// client origin at 102 give x = 2.
POINT ClientOffset(HWND wnd) {
  RECT window{};
  GetWindowRect(wnd, &window);
  POINT origin{0, 0};
  ClientToScreen(wnd, &origin);
  return {origin.x - window.left, origin.y - window.top};
}

int UsableFrameWidth(HWND wnd, int wanted) {
  const POINT offset = ClientOffset(wnd);
  // Clamps the ring to the thinner real frame side and to at least 0. For example, wanted 3 with
  // an offset of (2, 1) gives 1.
  return std::max(0, std::min<int>(wanted, std::min(offset.x, offset.y)));
}

void PaintFrameFromCache(TWinControl& control, TsCommonData& data, int ring) {
  TBitmap* cache = data.CacheBitmap();
  // A ring of 0 or less paints nothing. The window DC covers the frame, so the ring is copied at
  // the window's own corner.
  if (!control.HandleAllocated() || !cache || cache->Empty() || ring <= 0) return;
  WindowDC dc(control.Handle(), WindowArea::WithFrame);
  CopyBorderFrame(dc.Get(), 0, 0, cache->Width(), cache->Height(), cache->DC(), 0, 0, ring);
}

void PaintClientFromCache(TWinControl& control, TsCommonData& data, HDC dc) {
  TBitmap* cache = data.CacheBitmap();
  if (!control.HandleAllocated() || !cache || cache->Empty() || !dc) return;
  RECT client;
  GetClientRect(control.Handle(), &client);
  const POINT offset = ClientOffset(control.Handle());
  // The source starts at the client offset, so the client shows the part of the face that lies
  // under it.
  BitBlt(dc, 0, 0, client.right, client.bottom, cache->DC(), offset.x, offset.y, SRCCOPY);
}

void RedrawEdit(TWinControl& control, bool client) {
  if (!control.HandleAllocated()) return;
  // The full redraw only invalidates frame and client with erase; painting follows when messages
  // are processed.
  if (client) {
    RedrawWindow(control.Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE);
    return;
  }
  // Only the frame, at once: the client keeps its pixels.
  SendMessageW(control.Handle(), WM_NCPAINT, 1, 0);
}

bool HandleEditSkinCommand(TWinControl& control, TsCommonData& data, Message& m) {
  if (m.msg != SM_VANTILECMD) return false;
  switch (SkinCommandCode(m.wParam)) {
    case SKC_NEWSKIN:
    case SKC_REMOVESKIN:
    case SKC_REFRESH: {
      // Both values are read before HandleMessage, which receives the message by reference.
      const bool own = data.ConcernsManager(m.lParam);
      const WORD code = SkinCommandCode(m.wParam);
      data.HandleMessage(m);
      // A removed skin gives the frame back to the platform, which draws
      // its own border on the next frame paint.
      if (own && code != SKC_NEWSKIN) RedrawEdit(control, true);
      return true;
    }
    case SKC_REPAINTIFCHANGED:
      // Painting is allowed again and the control redrawn only when it was suspended.
      if (data.IsPaintSuspended()) {
        data.AllowPaint();
        RedrawEdit(control, true);
      }
      m.result = 0;
      return true;
    case SKC_ISSKINNED:
      m.result = 1;
      return true;
    case SKC_GETAPPLICATION:
      m.result = reinterpret_cast<LRESULT>(Application);
      return true;
    default:
      return false;
  }
}

}  // namespace folvane
