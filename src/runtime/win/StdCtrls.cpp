/*
 * Implements edit, glyph button, panel and status bar controls on top of TWinControl. Each class
 * adds window styles in CreateParamsFor, finishes setup in CreateWindowHandleDone once the handle
 * exists, and handles in WndProc the notifications its parent sends back as CN_ messages. Setters
 * store the value and forward it to the window only when HandleAllocated, so values set earlier
 * are sent when the handle is created. TEdit and TStatusBar shrink their client area in
 * WM_NCCALCSIZE, and TEdit paints its bevel in the freed frame on WM_NCPAINT. Frame3D draws the
 * bevel rings used by the edit and the panel.
 */
#include "runtime/win/StdCtrls.h"

#include <commctrl.h>

#include <algorithm>

#include "runtime/win/ExtCtrls.h"
#include "win32/WindowText.h"

namespace folvane {

// ---- edit -------------------------------------------------------------

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {
  TabStop = true;
  SetColor(clWindow);
  Font().SetColor(clWindowText);
}

void TEdit::CreateParamsFor(CreateParams& params) {
  TWinControl::CreateParamsFor(params);
  params.baseClass = L"EDIT";
  // The password style is set only when a password character is chosen.
  params.style |= ES_AUTOHSCROLL | (ReadOnly ? ES_READONLY : 0) | (passwordChar_ ? ES_PASSWORD : 0);
  if (BorderStyle == TBorderStyle::bsSingle) {
    // A 3D look uses the sunken client edge; otherwise a plain one-pixel border is used.
    if (Ctl3D) params.exStyle |= WS_EX_CLIENTEDGE;
    else params.style |= WS_BORDER;
  }
}

void TEdit::CreateWindowHandleDone() {
  // A length of 0 leaves the edit at the platform's default limit.
  SendMessageW(Handle(), EM_LIMITTEXT, static_cast<WPARAM>(maxLength_), 0);
  if (passwordChar_) SendMessageW(Handle(), EM_SETPASSWORDCHAR, passwordChar_, 0);
  // Seeding lastText_ keeps the first EN_CHANGE for unchanged text from firing Change.
  lastText_ = Caption();
  // SWP_FRAMECHANGED makes the window run WM_NCCALCSIZE again, which reserves room for the bevel.
  if (BevelEdgeWidth() > 0)
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TEdit::SetPasswordChar(wchar_t c) {
  passwordChar_ = c;
  if (!HandleAllocated()) return;
  SendMessageW(Handle(), EM_SETPASSWORDCHAR, c, 0);
  InvalidateRect(Handle(), nullptr, TRUE);
}

int TEdit::BevelEdgeWidth() const {
  if (BevelKind == TBevelKind::bkNone) return 0;
  // Each cut that is not bvNone adds one pixel, so an outer raised and inner lowered bevel is 2
  // wide; bkNone always gives 0.
  return (BevelInner != TBevelCut::bvNone ? 1 : 0) + (BevelOuter != TBevelCut::bvNone ? 1 : 0);
}

void TEdit::PaintBevelEdges() {
  const int width = BevelEdgeWidth();
  if (width == 0) return;
  WindowDC dc(Handle(), WindowArea::WithFrame);
  RECT r{0, 0, Width(), Height()};
  // The bevel sits inside the border, which takes 2 px with Ctl3D and 1 px without. A 100x20 edit
  // with Ctl3D starts at (2,2,98,18).
  if (BorderStyle == TBorderStyle::bsSingle) InflateRect(&r, Ctl3D ? -2 : -1, Ctl3D ? -2 : -1);
  auto edge = [&](TBevelCut cut) {
    if (cut == TBevelCut::bvNone) return;
    const bool raised = cut == TBevelCut::bvRaised;
    Frame3D(dc.Get(), r, raised ? clBtnHighlight : clBtnShadow,
            raised ? clBtnShadow : clBtnHighlight, 1);
  };
  // Frame3D shrinks r after each ring, so the inner cut is drawn inside the outer one.
  edge(BevelOuter);
  edge(BevelInner);
}

void TMaskEdit::SetEditMask(const std::wstring& mask) {
  // Only an empty mask is accepted; any other mask throws.
  if (!mask.empty()) throw EInvalidOperation(L"Input masks are not supported");
  editMask_ = mask;
}

std::wstring TEdit::Text() const {
  // Before the handle exists, the caption holds the text.
  if (!HandleAllocated()) return Caption();
  return WindowTextOf(Handle());
}

void TEdit::SetText(const std::wstring& text) {
  if (HandleAllocated()) {
    SetWindowTextW(Handle(), text.c_str());  // EN_CHANGE runs Change
  } else if (text != Caption()) {
    SetCaptionField(text);
    Change();
  }
}

void TEdit::SetMaxLength(int length) {
  // Negative lengths become 0.
  maxLength_ = std::max(length, 0);
  if (HandleAllocated()) SendMessageW(Handle(), EM_LIMITTEXT, static_cast<WPARAM>(maxLength_), 0);
}

void TEdit::Change() {
  if (OnChange) OnChange(this);
}

void TEdit::WndProc(Message& m) {
  switch (m.msg) {
    case CN_COMMAND:
      if (HIWORD(m.wParam) == EN_CHANGE) {
        // The edit reports a change also when the same text is set again.
        std::wstring now = Text();
        if (now != lastText_) {
          lastText_ = now;
          // The caption follows what the user typed, so Caption and Text agree.
          SetCaptionField(now);
          Change();
        }
      }
      return;
    case CN_CTLCOLOREDIT:
    case CN_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(m.wParam);
      SetTextColor(dc, ColorToRGB(Font().Color()));
      SetBkColor(dc, ColorToRGB(Color()));
      m.result = reinterpret_cast<LRESULT>(ColorBrush());
      return;
    }
    case WM_NCCALCSIZE:
      TWinControl::WndProc(m);
      // rgrc[0] is the first member, so it is also the rectangle passed when wParam is FALSE. A
      // bevel of 2 makes the client 4 px narrower and 4 px shorter.
      if (const int bevel = BevelEdgeWidth(); bevel > 0 && m.lParam) {
        RECT& client = reinterpret_cast<NCCALCSIZE_PARAMS*>(m.lParam)->rgrc[0];
        InflateRect(&client, -bevel, -bevel);
      }
      return;
    case WM_NCPAINT:
      TWinControl::WndProc(m);
      // The base paints the border first, and the bevel is drawn inside it.
      PaintBevelEdges();
      return;
    default:
      break;
  }
  TWinControl::WndProc(m);
}

// ---- button with glyph ---------------------------------------------------

TBitBtn::TBitBtn(TComponent* owner) : TButtonControl(owner) { TabStop = true; }

void TBitBtn::CreateParamsFor(CreateParams& params) {
  TWinControl::CreateParamsFor(params);
  params.baseClass = L"BUTTON";
  // Owner-draw buttons report painting through WM_DRAWITEM, which arrives here as CN_DRAWITEM.
  params.style |= BS_OWNERDRAW;
}

void TBitBtn::SetGlyph(TBitmap glyph, int numGlyphs) {
  glyph_ = std::move(glyph);
  // At least one image keeps the glyph-width division valid. A 32 px glyph with 2 images gives a
  // 16 px normal image and a 16 px disabled image.
  numGlyphs_ = std::max(1, numGlyphs);
  Invalidate();
}

void TBitBtn::SetKind(TBitBtnKind kind) {
  kind_ = kind;
  // Only bkOK sets anything up; other kinds just store the kind.
  if (kind == TBitBtnKind::bkOK) {
    SetCaption(L"OK");
    ModalResult = mrOk;
    Default = true;
    try {
      SetGlyph(TBitmap::FromResource(L"OKGLYPH"), 2);
    } catch (...) {
      // A build without the picture still has a working OK button.
    }
  }
}

void TBitBtn::WndProc(Message& m) {
  switch (m.msg) {
    case CN_COMMAND:
      // Other button notifications are swallowed without reaching the base class.
      if (HIWORD(m.wParam) == BN_CLICKED) Click();
      return;
    case CN_DRAWITEM:
      DrawItem(*reinterpret_cast<DRAWITEMSTRUCT*>(m.lParam));
      m.result = TRUE;
      return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      TButtonControl::WndProc(m);
      // Repaints so the focus outline follows focus.
      Invalidate();
      return;
    default:
      break;
  }
  TButtonControl::WndProc(m);
}

void TBitBtn::DrawItem(const DRAWITEMSTRUCT& item) {
  HDC dc = item.hDC;
  RECT r = item.rcItem;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  const bool focused = (item.itemState & ODS_FOCUS) != 0;
  const bool disabled = (item.itemState & ODS_DISABLED) != 0;
  // The outline takes one pixel, and the face is drawn inside it.
  if (focused || Default) {
    // The button Enter would press has a dark outline.
    BrushHandle frame(CreateSolidBrush(ColorToRGB(clWindowText)));
    FrameRect(dc, &r, frame.Get());
    InflateRect(&r, -1, -1);
  }
  DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED | DFCS_FLAT : 0));
  // A pressed face shifts its contents one pixel down and right.
  if (pressed) OffsetRect(&r, 1, 1);

  SelectGuard font(dc, Font().Handle());
  const int glyphW = glyph_.Empty() ? 0 : glyph_.Width() / numGlyphs_;
  const int glyphH = glyph_.Empty() ? 0 : glyph_.Height();
  // A caption too long for one line beside the glyph breaks between words.
  const int room = std::max(0, static_cast<int>(r.right - r.left) - 6 - glyphW - (glyphW ? Spacing : 0));
  UINT textFlags = DT_SINGLELINE;
  RECT textRect{0, 0, 0, 0};
  DrawTextW(dc, Caption().c_str(), -1, &textRect, DT_CALCRECT | textFlags);
  // Wrapping happens only when there is a space to break at; a single long word stays on one line.
  if (textRect.right > room && Caption().find(L' ') != std::wstring::npos) {
    textFlags = DT_WORDBREAK | DT_CENTER;
    textRect = {0, 0, room, 0};
    DrawTextW(dc, Caption().c_str(), -1, &textRect, DT_CALCRECT | textFlags);
  }
  const int textW = textRect.right;
  const int gap = glyphW && textW ? Spacing : 0;
  // The glyph, gap and text are centred as one block.
  int x = r.left + (r.right - r.left - (glyphW + gap + textW)) / 2;
  const int cy = (r.top + r.bottom) / 2;
  if (glyphW) {
    // The second image is used when the button is disabled and two images exist.
    const int index = disabled && numGlyphs_ > 1 ? 1 : 0;
    // The bottom-left pixel's colour is treated as transparent.
    const TColor key = glyph_.Pixels().GetColor(0, glyphH - 1);
    TBitmap& g = const_cast<TBitmap&>(glyph_);
    TransparentBlt(dc, x, cy - glyphH / 2, glyphW, glyphH, g.DC(), index * glyphW, 0, glyphW,
                   glyphH, ColorToRGB(key));
    x += glyphW + gap;
  }
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ColorToRGB(disabled ? clGrayText : Font().Color()));
  // The text is centred vertically on cy using the height DT_CALCRECT measured.
  RECT t{x, cy - textRect.bottom / 2, x + textW, cy - textRect.bottom / 2 + textRect.bottom};
  DrawTextW(dc, Caption().c_str(), -1, &t, textFlags);
  // The focus rectangle is inset 4 px and is skipped when keyboard cues are hidden.
  if (focused && !(item.itemState & ODS_NOFOCUSRECT)) {
    RECT f = item.rcItem;
    InflateRect(&f, -4, -4);
    DrawFocusRect(dc, &f);
  }
}

// ---- panel and status bar ---------------------------------------------

TPanel::TPanel(TComponent* owner) : TWinControl(owner) {}

// Draws width one-pixel rings, light at top-left and dark at bottom-right, shrinking r by one each
// time and leaving it shrunk for the caller. Width 2 on (0,0,50,20) leaves (2,2,48,18).
void Frame3D(HDC dc, RECT& r, TColor topLeft, TColor bottomRight, int width) {
  PenHandle light(CreatePen(PS_SOLID, 1, ColorToRGB(topLeft)));
  PenHandle dark(CreatePen(PS_SOLID, 1, ColorToRGB(bottomRight)));
  for (int i = 0; i < width; ++i) {
    {
      SelectGuard p(dc, light.Get());
      POINT tl[3] = {{r.left, r.bottom - 1}, {r.left, r.top}, {r.right - 1, r.top}};
      Polyline(dc, tl, 3);
    }
    {
      SelectGuard p(dc, dark.Get());
      // Polyline leaves out its last point, so ending at left-1 still draws the bottom-left pixel.
      POINT br[3] = {{r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left - 1, r.bottom - 1}};
      Polyline(dc, br, 3);
    }
    InflateRect(&r, -1, -1);
  }
}

void TPanel::PaintBackground(HDC dc, const RECT& clip) {
  TWinControl::PaintBackground(dc, clip);
  RECT r;
  GetClientRect(Handle(), &r);
  auto bevel = [&](TBevelCut cut) {
    if (cut == TBevelCut::bvNone) return;
    const bool raised = cut == TBevelCut::bvRaised;
    Frame3D(dc, r, raised ? clBtnHighlight : clBtnShadow, raised ? clBtnShadow : clBtnHighlight,
            BevelWidth);
  };
  bevel(BevelOuter);
  bevel(BevelInner);
  if (!Caption().empty()) {
    SelectGuard font(dc, Font().Handle());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColorToRGB(Font().Color()));
    // The caption is centred in what the bevels leave.
    DrawTextW(dc, Caption().c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
}

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner) { Align = TAlign::alBottom; }

bool TStatusBar::SizeGripShown() const {
  const TForm* form = ParentForm();
  // The grip appears only when SizeGrip is set and the parent form is sizeable.
  return SizeGrip && form && form->BorderStyle == TFormBorderStyle::bsSizeable;
}

void TStatusBar::CreateParamsFor(CreateParams& params) {
  TWinControl::CreateParamsFor(params);
  params.baseClass = STATUSCLASSNAMEW;
  // Our own layout places it; the grip only where the form can be resized.
  params.style |= CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER;
  if (SizeGripShown()) params.style |= SBARS_SIZEGRIP;
}

void TStatusBar::CreateWindowHandleDone() {
  SendPanels();
  // Switches between one simple text and the panels.
  SendMessageW(Handle(), SB_SIMPLE, SimplePanel ? TRUE : FALSE, 0);
  SendMessageW(Handle(), SB_SETTEXTW, SB_SIMPLEID, reinterpret_cast<LPARAM>(simpleText_.c_str()));
  if (borderWidth_ > 0)
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TStatusBar::SendPanels() {
  if (!HandleAllocated() || Panels.empty()) return;
  std::vector<int> edges;
  int right = 0;
  for (size_t i = 0; i < Panels.size(); ++i) {
    right += Panels[i].Width;
    // Edges are cumulative right positions, and the last one is -1 to reach the window's edge.
    // Widths 50, 80, 30 give {50, 130, -1}.
    edges.push_back(i + 1 == Panels.size() ? -1 : right);
  }
  SendMessageW(Handle(), SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
  for (size_t i = 0; i < Panels.size(); ++i) SetPanelText(static_cast<int>(i), Panels[i].Text);
}

void TStatusBar::PanelsChanged() {
  SendPanels();
  Invalidate();
}

void TStatusBar::SetPanelText(int index, const std::wstring& text) {
  // Out-of-range indexes are ignored; the text is stored even without a handle.
  if (index < 0 || static_cast<size_t>(index) >= Panels.size()) return;
  Panels[static_cast<size_t>(index)].Text = text;
  if (!HandleAllocated()) return;
  const TStatusPanel& p = Panels[static_cast<size_t>(index)];
  WPARAM how = static_cast<WPARAM>(index);
  if (p.Style == TStatusPanelStyle::psOwnerDraw) how |= SBT_OWNERDRAW;
  const bool ownerDraw = p.Style == TStatusPanelStyle::psOwnerDraw;
  SendMessageW(Handle(), SB_SETTEXTW, how,
               ownerDraw ? 0 : reinterpret_cast<LPARAM>(p.Text.c_str()));
}

void TStatusBar::SetSimplePanel(bool simple) {
  SimplePanel = simple;
  if (HandleAllocated()) SendMessageW(Handle(), SB_SIMPLE, simple ? TRUE : FALSE, 0);
}

void TStatusBar::SetSimpleText(const std::wstring& text) {
  simpleText_ = text;
  if (HandleAllocated())
    SendMessageW(Handle(), SB_SETTEXTW, SB_SIMPLEID, reinterpret_cast<LPARAM>(simpleText_.c_str()));
}

void TStatusBar::SetBorderWidth(int width) {
  // Negative widths become 0, and the frame change applies the new inset.
  borderWidth_ = std::max(width, 0);
  if (HandleAllocated())
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TStatusBar::WndProc(Message& m) {
  switch (m.msg) {
    case WM_NCCALCSIZE:
      TWinControl::WndProc(m);
      // The client area shrinks by borderWidth_ on each side.
      if (borderWidth_ > 0 && m.lParam) {
        RECT& client = reinterpret_cast<NCCALCSIZE_PARAMS*>(m.lParam)->rgrc[0];
        InflateRect(&client, -borderWidth_, -borderWidth_);
      }
      return;
    case CN_DRAWITEM: {
      const auto& item = *reinterpret_cast<DRAWITEMSTRUCT*>(m.lParam);
      // itemID is the panel's index.
      if (OnDrawPanel) OnDrawPanel(this, item.hDC, static_cast<int>(item.itemID), item.rcItem);
      m.result = TRUE;
      return;
    }
    default:
      break;
  }
  TWinControl::WndProc(m);
}

}  // namespace folvane
