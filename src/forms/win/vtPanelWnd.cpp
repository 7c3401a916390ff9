/*
 * Skins container windows: while skinned, a container paints its client from the cached image in
 * WM_PAINT and WM_PRINTCLIENT, then paints its windowless child controls over it, and draws its
 * border from the same image in WM_NCPAINT. Panels take their section from their bevels, and
 * dialog panels take theirs from their class, borrowing the panel colour until they detach.
 * Transparent panes copy the image while erasing instead of painting. While unskinned, every
 * message goes to the base HandleMessage.
 */
#include "forms/win/vtPanelWnd.h"

#include "forms/AdapterLook.h"
#include "forms/win/ButtonWindow.h"
#include "paint/win/sCommonData.h"
#include "runtime/win/Form.h"
#include "runtime/win/StdCtrls.h"
#include "skin/SkinModel.h"
#include "skin/win/SkinCommands.h"
#include "skin/win/sSkinManager.h"
#include "win32/DeviceContexts.h"

namespace folvane {

namespace {

// Anything other than lowered or raised maps to no bevel.
PanelBevel BevelOf(TBevelCut cut) {
  switch (cut) {
    case TBevelCut::bvLowered: return PanelBevel::Lowered;
    case TBevelCut::bvRaised: return PanelBevel::Raised;
    case TBevelCut::bvNone: break;
  }
  return PanelBevel::None;
}

// Each visible windowless child that meets clip is painted with its bounds as the clip and its
// top-left as the viewport origin, and the DC is then restored for the next child.
void PaintGraphicChildren(TWinControl* parent, HDC dc, const RECT& clip) {
  if (!parent) return;
  for (TControl* c : parent->Controls()) {
    if (c->IsWindowed() || !c->Visible()) continue;
    RECT r = c->BoundsRect(), hit;
    if (!IntersectRect(&hit, &r, &clip)) continue;
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
    SetViewportOrgEx(dc, r.left, r.top, nullptr);
    c->Paint(dc);
    RestoreDC(dc, saved);
  }
}

}  // namespace

// --- containers

void TvtContainerWnd::HandleMessage(Message& m) {
  if (!Skinned()) {
    TvtMainWnd::HandleMessage(m);
    return;
  }
  switch (m.msg) {
    case WM_PAINT: {
      PaintDC paint(Handle(), m.wParam);
      PaintClient(paint.Get());
      m.result = 0;
      return;
    }
    case WM_PRINTCLIENT:
      PaintClient(reinterpret_cast<HDC>(m.wParam));
      m.result = 0;
      return;
    case WM_MOVE:
      MarkImageChanged();  // what shows through may differ at the new place
      break;
    case WM_ERASEBKGND:
      // Everything, graphic children included, is painted in WM_PAINT.
      m.result = 1;
      return;
    case WM_NCPAINT:
      PaintBorder();
      m.result = 0;
      return;
    case WM_PARENTNOTIFY:
      TvtMainWnd::HandleMessage(m);
      // After the base has handled the notice, creating a child asks the host control's form to
      // adapt this control.
      if (LOWORD(m.wParam) == WM_CREATE)
        if (auto* control = dynamic_cast<TWinControl*>(HostControl()))
          SendSkinCommand(control->ParentForm(), SKC_ADAPTCONTROL,
                          reinterpret_cast<LPARAM>(control));
      return;
    default:
      break;
  }
  TvtMainWnd::HandleMessage(m);
}

void TvtContainerWnd::PaintImage() {
  TBitmap* image = SizedImage();
  if (!image) return;
  PaintSectionImage(LookState::Normal);
  auto* panel = dynamic_cast<TPanel*>(HostControl());
  // Only a TPanel with a caption gets text, centred in the client area moved into image
  // coordinates.
  if (!panel || panel->Caption().empty()) return;
  const POINT client = ClientOrigin();
  RECT clientRect{};
  GetClientRect(Handle(), &clientRect);
  OffsetRect(&clientRect, client.x, client.y);
  DrawAdapterText(image->DC(), panel->Font(), panel->Caption(), panel->Enabled(), clientRect,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE, *SkinData(), false);
}

void TvtContainerWnd::PaintClient(HDC dc) {
  if (!dc) return;
  TBitmap* image = ImageForPaint(false);
  if (!image) return;
  const POINT client = ClientOrigin();
  RECT clientRect{};
  GetClientRect(Handle(), &clientRect);
  // Only the client part of the image is copied, its source starting at the client origin.
  BitBlt(dc, 0, 0, clientRect.right, clientRect.bottom, image->DC(), client.x, client.y, SRCCOPY);
  PaintGraphicChildren(dynamic_cast<TWinControl*>(HostControl()), dc, clientRect);
}

void TvtContainerWnd::PaintBorder() {
  RefreshGeometry();
  const POINT client = ClientOrigin();
  RECT clientRect{};
  GetClientRect(Handle(), &clientRect);
  // A border exists when the client area is inset or smaller than the window; without one nothing
  // is drawn, and the answer 0 also skips the default frame.
  const bool hasBorder = client.x > 0 || client.y > 0 || clientRect.right < WindowExtent.cx ||
                         clientRect.bottom < WindowExtent.cy;
  if (!hasBorder) return;
  RenderImage();
  TBitmap* image = SkinData()->CacheBitmap();
  if (!image || image->Empty()) return;
  WindowDC dc(Handle(), WindowArea::WithFrame);
  if (!dc.Get()) return;
  // The client is clipped out, so painting the border leaves the client's content alone.
  ExcludeClipRect(dc.Get(), client.x, client.y, client.x + clientRect.right,
                  client.y + clientRect.bottom);
  BitBlt(dc.Get(), 0, 0, image->Width(), image->Height(), image->DC(), 0, 0, SRCCOPY);
}

// --- panels

void TvtPanelWnd::OnAttach() {
  auto* panel = dynamic_cast<TPanel*>(HostControl());
  if (!panel) return;
  SkinData()->SetSkinSection(
      PanelSection(BevelOf(panel->BevelOuter), BevelOf(panel->BevelInner), false));
}

void TvtDlgPanelWnd::OnAttach() {
  TControl* control = HostControl();
  // Only the exact class TPanel counts as plain; every other control gets GROUPBOX.
  const bool plainPanel = control && std::wstring(control->ClassName()) == L"TPanel";
  if (plainPanel) {
    if (TsSkinManager* manager = SkinManager()) {
      // The colour is saved only when it is replaced, and OnDetach restores it unless the control
      // is being destroyed.
      savedColor_ = control->Color();
      colorTaken_ = true;
      control->SetColor(manager->Model().GlobalBackColor());
    }
  }
  SkinData()->SetSkinSection(plainPanel ? L"CHECKBOX" : L"GROUPBOX");
}

void TvtDlgPanelWnd::OnDetach() {
  TControl* control = HostControl();
  if (colorTaken_ && control && !control->Destroying()) control->SetColor(savedColor_);
  colorTaken_ = false;
}

// --- nested dialog panes

void TvtTransPanelWnd::HandleMessage(Message& m) {
  if (!Skinned()) {
    TvtMainWnd::HandleMessage(m);
    return;
  }
  switch (m.msg) {
    case WM_ERASEBKGND: {
      RefreshGeometry();
      RenderImage();
      TBitmap* image = SkinData()->CacheBitmap();
      auto dc = reinterpret_cast<HDC>(m.wParam);
      // Erasing copies the image with its client part at the DC's origin and answers 1; WM_NCPAINT
      // answers 0 without painting.
      if (dc && image && !image->Empty()) {
        const POINT client = ClientOrigin();
        BitBlt(dc, -client.x, -client.y, image->Width(), image->Height(), image->DC(), 0, 0,
               SRCCOPY);
      }
      m.result = 1;
      return;
    }
    case WM_NCPAINT:
      m.result = 0;
      return;
    default:
      break;
  }
  TvtMainWnd::HandleMessage(m);
}

}  // namespace folvane
