/*
 * Skinned status bar that paints its whole face into a cache bitmap and copies that bitmap to the
 * window. WndProc routes skin commands first. When the bar is skinned, has a handle and is
 * visible, it then takes the paint messages. Every other message goes to the platform bar, and
 * AfterPlatform then marks the cached background stale wherever text, parts or position changed.
 * RebuildCache paints in a fixed order: the bar face, then each panel area (mask or divider, then
 * text), then the size grip, and finally marks the background current. PrepareCache rebuilds only
 * when something asks for it, and PaintClient and PaintFrame copy from the result.
 */
#include "controls/win/sStatusBar.h"

#include <vector>

#include "controls/StatusBarLayout.h"
#include "controls/win/sEditFace.h"
#include "paint/DcPrimitives.h"
#include "paint/PaintGlyph.h"
#include "paint/PaintMask.h"
#include "paint/SectionPainting.h"
#include "paint/win/TextCanvas.h"
#include "paint/win/sSkinText.h"
#include "runtime/win/Application.h"
#include "skin/SkinModel.h"
#include "win32/DeviceContexts.h"

namespace folvane {

namespace {

// Maps a panel's alignment to the DrawText horizontal flag; left-justify and any value outside the
// switch end at DT_LEFT.
UINT AlignmentFlags(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::taCenter: return DT_CENTER;
    case TAlignment::taRightJustify: return DT_RIGHT;
    case TAlignment::taLeftJustify: break;
  }
  return DT_LEFT;
}

}  // namespace

// PrepareCache is the hook the skin data calls when it needs a fresh cache. Loaded runs at once
// unless the component is being streamed in, in which case the Loaded override runs it afterwards.
TsStatusBar::TsStatusBar(TComponent* owner) : TStatusBar(owner), SkinData(this, true) {
  SkinData.ControlKind = ControlKindCode::StatusBar;
  SkinData.PrepareCache = [this] { RebuildCache(); };
  if (!Loading()) SkinData.Loaded();
}

TsStatusBar::~TsStatusBar() { MarkDestroying(); }

void TsStatusBar::Loaded() {
  TStatusBar::Loaded();
  SkinData.Loaded();
}

// A section with normal or hot transparency shows what lies behind the bar, so a move must repaint
// it (see WM_MOVE). No section means false.
bool TsStatusBar::TransparentSection() const {
  const TsGeneralData* s = SkinData.Section();
  return s && (s->Transparency > 0 || s->HotTransparency > 0);
}

// --- the cache

void TsStatusBar::RebuildCache() {
  SkinData.InitCacheBitmap();
  TBitmap* cache = SkinData.CacheBitmap();
  // An empty cache or no loaded skin model leaves the cache unpainted and the background still
  // stale.
  if (!cache || cache->Empty() || !SkinData.Model()) return;
  SkinData.OutsideParent = false;
  // Outside means the top-left is not in the parent's client rect or the bottom-right passes its
  // right or bottom edge. Example: client 200 wide, Left 150, Width 100 gives bottomRight.x 250 >
  // 200, so the bar is outside. Without a parent handle the flag stays false.
  if (TWinControl* parent = Parent(); parent && parent->HandleAllocated()) {
    RECT client;
    GetClientRect(parent->Handle(), &client);
    POINT topLeft{Left(), Top()}, bottomRight{Left() + Width(), Top() + Height()};
    SkinData.OutsideParent = !PtInRect(&client, topLeft) ||
                             bottomRight.x > client.right || bottomRight.y > client.bottom;
  }
  // Order matters: panel areas paint over the face and the grip over both. Marking the background
  // current last lets PrepareCache skip the next rebuild.
  PaintBarFace(SkinData.GetBackground());
  PaintTextAreas();
  if (SizeGripShown()) PaintGrip();
  SkinData.MarkBackgroundCurrent();
}

void TsStatusBar::PaintBarFace(const BackgroundInfo& behind) {
  PaintControlSection(SkinData, behind, true, true, SkinData.CacheBitmap()->Pixels(),
                      {Left(), Top()}, {0, 0, Width(), Height()}, 0);
}

void TsStatusBar::PaintTextAreas() {
  // Panels are laid out in the interior (size minus the border on both sides) and then shifted by
  // the border into cache coordinates. Example: a 300x20 bar with border 2 lays out in 296x16, and
  // an area at x=0 moves to x=2.
  const int bw = BorderWidth();
  const int w = Width() - 2 * bw, h = Height() - 2 * bw;
  std::vector<int> widths;
  for (const TStatusPanel& p : Panels) widths.push_back(p.Width);
  // Simple mode gives one area, passed to PaintAreaText as index -1 so SimpleText is drawn.
  const bool simple = SimplePanel || Panels.empty();
  std::vector<PixelRect> areas = StatusPanelAreas(simple, widths, w, h);
  for (PixelRect& a : areas) a = {a.Left + bw, a.Top + bw, a.Right + bw, a.Bottom + bw};

  const SkinModel& model = *SkinData.Model();
  // When the bar's own section has a STATUSPANELMASK, every area gets that mask (in simple mode,
  // the whole bar) and no dividers are drawn.
  const TsMaskData* panelMask = model.Mask(
      model.FindMask(SkinData.SectionIndex, SkinData.SectionName(), "STATUSPANELMASK"));
  PixelBuffer& cache = SkinData.CacheBitmap()->Pixels();
  for (size_t i = 0; i < areas.size(); ++i) {
    if (panelMask) {
      const PixelRect where = simple ? PixelRect{0, 0, Width(), Height()} : areas[i];
      PaintMask(cache, where, false, true, 0, *panelMask,
                BitmapBackground(cache, where.Left, where.Top));
    } else if (i + 1 < areas.size()) {
      PaintDivider(areas[i]);
    }
    PaintAreaText(simple ? -1 : static_cast<int>(i), areas[i]);
  }
}

void TsStatusBar::PaintDivider(const PixelRect& area) {
  const SkinModel& model = *SkinData.Model();
  const int section = model.FindSection("DIVIDER");
  const int mask = model.FindMask(section, "DIVIDER", "BORDERSMASK");
  // A skin without the DIVIDER section or its BORDERSMASK gets no dividers.
  if (section < 0 || mask < 0) return;
  PixelBuffer& cache = SkinData.CacheBitmap()->Pixels();
  const PixelRect r = StatusDividerRect(area, model.MaskStateSize(mask).x, Height());
  // Skipped when the divider rect is empty or runs past either side of the cache.
  if (r.IsEmpty() || r.Left < 0 || r.Right > cache.Width()) return;
  // The divider is painted over a copy of what the bar shows there.
  PixelBuffer behind(r.Width(), r.Height(), PixelFormat::Bgr24);
  // Copying the pixels into a separate 24-bit buffer keeps the background source apart from the
  // cache that PaintSection writes into.
  for (int y = 0; y < r.Height(); ++y)
    for (int x = 0; x < r.Width(); ++x)
      behind.SetColor(x, y, cache.GetColor(r.Left + x, r.Top + y));
  PaintSection(
      SectionPaint(model, section, "DIVIDER").Over(BitmapBackground(behind)).FillingCentre(true),
      cache, r);
}

std::wstring TsStatusBar::FittedText(const std::wstring& text, int width) {
  TBitmap* cache = SkinData.CacheBitmap();
  WindowDC screen(nullptr);
  // Text is measured with the cache's DC when there is a cache, otherwise with the screen's DC,
  // and is cut with an ellipsis to fit `width`.
  TextCanvas canvas(cache && !cache->Empty() ? cache->DC() : screen.Get());
  canvas.Font = Font();
  return FitTextWithEllipsis(canvas, text, width);
}

void TsStatusBar::PaintAreaText(int panel, const PixelRect& area) {
  const PixelRect t = StatusTextRect(area);
  const RECT rect{t.Left, t.Top, t.Right, t.Bottom};
  TBitmap* cache = SkinData.CacheBitmap();
  // An owner-drawn panel hands its handler the cache DC and the full area, not the inset text
  // rect. GdiFlush makes the batched GDI drawing reach the bitmap before its pixels are used.
  if (panel >= 0 && Panels[static_cast<size_t>(panel)].Style == TStatusPanelStyle::psOwnerDraw &&
      OnDrawPanel) {
    const RECT inset{area.Left, area.Top, area.Right, area.Bottom};
    OnDrawPanel(this, cache->DC(), panel, inset);
    GdiFlush();
    return;
  }
  const std::wstring& text = panel < 0 ? SimpleText() : Panels[static_cast<size_t>(panel)].Text;
  // Empty text or a text rect with no room leaves only the background.
  if (text.empty() || t.IsEmpty()) return;
  // Simple text is always left-aligned.
  const UINT align =
      panel < 0 ? DT_LEFT : AlignmentFlags(Panels[static_cast<size_t>(panel)].Alignment);
  TextCanvas canvas(cache->DC());
  canvas.Font = Font();
  const std::wstring shown = FitTextWithEllipsis(canvas, text, t.Width());
  // Text is drawn on one line, centred vertically, with '&' shown literally; the enabled and hot
  // states choose its look.
  DrawControlText(canvas, shown, Enabled(), rect, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX,
                  SkinData, SkinData.IsHot());
  GdiFlush();
}

void TsStatusBar::PaintGrip() {
  const SkinModel& model = *SkinData.Model();
  // The grip image comes from GLOBALINFO's own mask, or else from the FORM section's GRIPIMAGE;
  // with neither, no grip is drawn.
  int mask = model.FindOwnMask("GLOBALINFO", "GRIPIMAGE");
  if (mask < 0) mask = model.FindMask(model.FindSection("FORM"), "FORM", "GRIPIMAGE");
  const TsMaskData* grip = model.Mask(mask);
  if (!grip) return;
  const MaskSize size = model.MaskStateSize(mask);
  PixelBuffer& cache = SkinData.CacheBitmap()->Pixels();
  const PixelPoint at = StatusGripPosition(Width(), Height(), BorderWidth(), size.x, size.y);
  PaintGlyph(cache, at, 0, BitmapBackground(cache), *grip, kGlyphNormal);
}

// --- painting

void TsStatusBar::PrepareCache() {
  // ParentBackgroundForced blocks the rebuild in every case. Otherwise a stale background, a bar
  // outside its parent, or a parent answering SKC_ISOUTSIDE with non-zero forces it.
  const bool parentAsks = Parent() && SendSkinCommand(Parent(), SKC_ISOUTSIDE) != 0;
  if ((SkinData.BackgroundStale() || SkinData.OutsideParent || parentAsks) &&
      !SkinData.ParentBackgroundForced)
    RebuildCache();
}

void TsStatusBar::PaintClient(HDC dc) {
  TBitmap* cache = SkinData.CacheBitmap();
  if (!cache || cache->Empty()) return;
  RECT client;
  GetClientRect(Handle(), &client);
  // The cache is offset by the border width because it also holds the frame, while the client DC
  // starts inside it. Graphic children paint over the copied face.
  CopyCacheToDC(this, SkinData, {BorderWidth(), BorderWidth()}, {0, 0}, false, dc, client);
  PaintGraphicChildren(dc, client);
}

void TsStatusBar::PaintFrame() {
  if (BorderWidth() <= 0) return;
  // The frame is copied from the cache, so the cache is brought up to date first.
  PrepareCache();
  PaintFrameFromCache(*this, SkinData, UsableFrameWidth(Handle(), BorderWidth()));
}

bool TsStatusBar::HandleSkinnedPaint(Message& m) {
  switch (m.msg) {
    case WM_PAINT: {
      // Suspended painting still begins and ends the paint, so the region is validated.
      PaintDC paint(Handle(), m.wParam);
      if (!SkinData.IsPaintSuspended()) {
        PrepareCache();
        PaintClient(paint.Get());
      }
      m.result = 0;
      return true;
    }
    case WM_ERASEBKGND:
      // Answers 1 so the platform never erases. With a stale cache nothing is drawn here, and
      // WM_PAINT rebuilds it instead.
      if (!SkinData.BackgroundStale()) PaintClient(reinterpret_cast<HDC>(m.wParam));
      m.result = 1;
      return true;
    case WM_NCPAINT:
      // A borderless bar leaves the non-client area to the platform.
      if (BorderWidth() <= 0) return false;
      PaintFrame();
      m.result = 0;
      return true;
    case WM_PRINT:
    case WM_PRINTCLIENT: {
      HDC dc = reinterpret_cast<HDC>(m.wParam);
      RebuildCache();
      if (TBitmap* cache = SkinData.CacheBitmap(); cache && !cache->Empty() && dc) {
        // WM_PRINT copies from the cache origin, frame included; WM_PRINTCLIENT skips the border.
        // Example: Width 100, border 2 copies 98 pixels from cache x=2.
        const int from = m.msg == WM_PRINT ? 0 : BorderWidth();
        BitBlt(dc, 0, 0, Width() - from, Height() - from, cache->DC(), from, from, SRCCOPY);
      }
      m.result = 0;
      return true;
    }
    default:
      return false;
  }
}

bool TsStatusBar::HandleSkinCommand(Message& m) {
  // Non-skin messages go to the skin data. A true result means the message is consumed and WndProc
  // stops.
  if (m.msg != SM_VANTILECMD) return SkinData.HandleMessage(m);
  const WORD code = SkinCommandCode(m.wParam);
  const bool own = SkinData.ConcernsManager(m.lParam);
  switch (code) {
    case SKC_NEWSKIN:
    case SKC_REFRESH:
      SkinData.HandleMessage(m);  // also walks the children
      // Only a refresh addressed to this bar's manager redraws it, including the frame and
      // children; a new skin is handled by the skin data alone.
      if (own && code == SKC_REFRESH && HandleAllocated())
        RedrawWindow(Handle(), nullptr, nullptr,
                     RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
      return true;
    case SKC_REMOVESKIN:
      SkinData.HandleMessage(m);
      // The platform paints its own bar again.
      if (own && HandleAllocated())
        RedrawWindow(Handle(), nullptr, nullptr,
                     RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
      return true;
    case SKC_REPAINTIFCHANGED:
      SkinData.AllowPaint();
      // Redraws whatever manager sent it, once painting is allowed again, but does not walk the
      // children.
      if (HandleAllocated())
        RedrawWindow(Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE);
      m.result = 0;
      return true;
    case SKC_ISSKINNED:
      m.result = 1;
      return true;
    case SKC_GETAPPLICATION:
      // The application object's pointer is passed back through the result.
      m.result = reinterpret_cast<LRESULT>(Application);
      return true;
    default:
      return SkinData.HandleMessage(m);
  }
}

void TsStatusBar::AfterPlatform(const Message& m) {
  switch (m.msg) {
    case WM_MOVE:
      if (TransparentSection()) SkinData.MarkBackgroundStale();
      break;
    case SB_SETTEXTW:
    case SB_SETTEXTA:
    case SB_SIMPLE:
    case SB_SETPARTS:
      SkinData.MarkBackgroundStale();
      // The whole face changes (a text is fitted anew); the platform bar
      // invalidates only what it would have drawn, and not always that.
      if (SkinData.IsSkinned() && HandleAllocated()) InvalidateRect(Handle(), nullptr, FALSE);
      break;
    case SB_GETRECT:
      // SB_GETRECT also marks the background stale.
      SkinData.MarkBackgroundStale();
      break;
    case WM_SIZE:
      if (BorderWidth() > 0 && SkinData.IsSkinned() && HandleAllocated())
        SendMessageW(Handle(), WM_NCPAINT, 1, 0);
      break;
    default:
      break;
  }
}

void TsStatusBar::WndProc(Message& m) {
  // Skin commands are answered even on an unskinned bar. AfterPlatform runs only for messages that
  // reached the platform bar.
  if (HandleSkinCommand(m)) return;
  if (SkinData.IsSkinned() && HandleAllocated() && Visible() && HandleSkinnedPaint(m)) return;
  TStatusBar::WndProc(m);
  AfterPlatform(m);
}

}  // namespace folvane
