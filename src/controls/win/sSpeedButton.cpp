/*
 * Draws a windowless button, separator or divider from the skin data's cached face, or with the
 * platform's button frame when there is no skin. Setters and state changes call AppearanceChanged,
 * which marks the face stale and repaints through the parent. Paint reuses the cache only when
 * NeedsRebuild finds nothing changed. RebuildCache fills in what lies behind the button, composes
 * the divider or the button (body, caption, glyph, border and the 16-pixel drop-down arrow part),
 * adds the disabled look and the OnPaint hook, then records the values it used. Mouse messages
 * move pressed_, dragOut_ and down_, and may cross-fade between looks. Buttons sharing a
 * GroupIndex keep at most one of their number down at a time. The drop-down menu runs with a flag
 * that tells whether the button was destroyed meanwhile.
 */
#include "controls/win/sSpeedButton.h"

#include <windowsx.h>

#include <algorithm>

#include "paint/ImageListItem.h"
#include "paint/PaintColor.h"
#include "paint/PaintGlyph.h"
#include "paint/PaintMask.h"
#include "paint/SectionPainting.h"
#include "paint/win/TextCanvas.h"
#include "paint/win/sSkinText.h"
#include "skin/SkinModel.h"

namespace folvane {

namespace {


// The speed button always wraps its caption.
UINT TextFlags(TAlignment a) {
  const UINT align = a == TAlignment::taLeftJustify    ? DT_LEFT
                     : a == TAlignment::taRightJustify ? DT_RIGHT
                                                       : DT_CENTER;
  // The platform's drawing flags are built from the alignment: left, right or centred.
  return align | DT_EXPANDTABS | DT_WORDBREAK;
}

// Repaints the skin section on a parent that asks for it by name.
constexpr WORD kRepaintThroughParent = 13;

// The whole face becomes what lies behind the button at `at`.
void FillBackground(PixelBuffer& face, const BackgroundInfo& behind, PixelPoint at) {
  // Without a bitmap, the face is filled with the background colour.
  if (!behind.IsBitmap || !behind.Bitmap) {
    face.Fill(ConvertColor(behind.Color));
    return;
  }
  for (int y = 0; y < face.Height(); ++y)
    for (int x = 0; x < face.Width(); ++x) {
      // The sums are taken in long long so large offsets cannot overflow int. Points outside the
      // bitmap keep their earlier pixels; for example, x 0 with an offset of -5 and at.X 2 gives
      // -3, which is skipped.
      const long long bx = 0LL + x + behind.OffsetX + at.X, by = 0LL + y + behind.OffsetY + at.Y;
      if (bx < 0 || by < 0 || bx >= behind.Bitmap->Width() || by >= behind.Bitmap->Height())
        continue;
      face.SetColor(x, y, behind.Bitmap->GetColor(static_cast<int>(bx), static_cast<int>(by)));
    }
}

TColor ImageListFill(const TImageList& list) {
  const COLORREF background = ImageList_GetBkColor(list.Handle());
  // CLR_NONE becomes KeyColor.
  return background == CLR_NONE ? KeyColor : static_cast<TColor>(background);
}

}  // namespace

TsSpeedButton::TsSpeedButton(TComponent* owner) : TGraphicControl(owner), SkinData(this, true) {
  SkinData.ControlKind = ControlKindCode::SpeedButton;
  SkinData.PrepareCache = [this] { RebuildCache(); };
}

TsSpeedButton::~TsSpeedButton() {
  MarkDestroying();
  // If the destructor runs while ShowDropdownMenu waits in Popup, this sets that call's local flag
  // so it touches nothing of the button afterwards.
  if (destroyed_) *destroyed_ = true;
  anim_.reset();
}

void TsSpeedButton::Loaded() {
  TGraphicControl::Loaded();
  SkinData.Loaded();
}

// --- properties

void TsSpeedButton::AppearanceChanged() {
  SkinData.MarkBackgroundStale();
  RepaintThroughParent();
}

void TsSpeedButton::LookChanged(LookPart) { AppearanceChanged(); }

void TsSpeedButton::SetDown(bool value) {
  // Only a grouped button or a check button can stay down; any other is kept up.
  if (GroupIndex == 0 && style_ != TToolButtonStyle::tbsCheck) value = false;
  if (value == down_) return;
  down_ = value;
  // The recursive calls pass false, so they never enter this branch again.
  if (value && GroupIndex != 0 && Parent()) {
    // The others of the group go up.
    for (TControl* c : Parent()->Controls()) {
      auto* other = dynamic_cast<TsSpeedButton*>(c);
      if (other && other != this && other->GroupIndex == GroupIndex) other->SetDown(false);
    }
  }
  AppearanceChanged();
}

void TsSpeedButton::SetButtonStyle(TToolButtonStyle value) {
  style_ = value;
  AppearanceChanged();
}

void TsSpeedButton::SetGlyph(TBitmap glyph, int numGlyphs) {
  glyph_ = std::move(glyph);
  // A glyph count below 1 is stored as 1.
  numGlyphs_ = std::max(1, numGlyphs);
  AppearanceChanged();
}

void TsSpeedButton::SetSpacing(int value) {
  spacing_ = value;
  AppearanceChanged();
}

void TsSpeedButton::SetTextOffset(int value) {
  textOffset_ = value;
  AppearanceChanged();
}

// --- state

bool TsSpeedButton::IsSeparatorLike() const {
  return style_ == TToolButtonStyle::tbsSeparator || style_ == TToolButtonStyle::tbsDivider;
}

int TsSpeedButton::PaintState() const {
  // State 2 means shown down. A held button dragged away (dragOut_) is not down, so it drops to
  // hot or normal.
  if (down_ || (pressed_ && !dragOut_)) return 2;
  // A drop-down button without a click of its own is the menu's handle.
  if (menuShowing_ && !OnClick) return 2;
  return SkinData.IsHot() ? 1 : 0;
}

void TsSpeedButton::Invalidate() {
  // Marks the face stale so the next Paint rebuilds it.
  SkinData.MarkBackgroundStale();
  TGraphicControl::Invalidate();
}

// The parent paints only this child while it repaints.
void TsSpeedButton::RepaintThroughParent() {
  TWinControl* parent = Parent();
  if (!parent || !parent->HandleAllocated()) return;
  // The parent is told which child is painted during the repaint, and is told 0 when the repaint
  // is done.
  SendSkinCommand(parent, SKC_SETPAINTEDCHILD, reinterpret_cast<LPARAM>(this));
  Repaint();
  SendSkinCommand(parent, SKC_SETPAINTEDCHILD, 0);
}

// A look change: cross-fades from the face shown when the skin fades.
void TsSpeedButton::Animate(bool halve) {
  // Unskinned buttons, separators and dividers are only invalidated.
  if (!SkinData.IsSkinned() || IsSeparatorLike()) {
    TGraphicControl::Invalidate();
    return;
  }
  const TBitmap* cache = SkinData.CacheBitmap();
  // A fade needs a current face with a known state. If StartAnimation leaves anim_ empty, the
  // plain repaint below follows.
  if (cache && !cache->Empty() && !SkinData.BackgroundStale() && cachedState_ >= 0) {
    StartAnimation(anim_, SkinData, halve);
    if (anim_) return;
  }
  anim_.reset();
  AppearanceChanged();
}

void TsSpeedButton::TakeHoverFromSiblings() {
  if (!Parent()) return;
  const std::vector<TControl*> siblings = Parent()->Controls();
  for (TControl* c : siblings) {
    auto* other = dynamic_cast<TsSpeedButton*>(c);
    // Sends a leave to every other hovered speed button in the parent, so only the entered one
    // shows hot.
    if (other && other != this && other->SkinData.Hovered) other->Perform(CM_MOUSELEAVE);
  }
}

void TsSpeedButton::Click() {
  // A check button outside a group toggles on click; grouped buttons are set in MouseUp.
  if (style_ == TToolButtonStyle::tbsCheck && GroupIndex == 0) SetDown(!down_);
  TGraphicControl::Click();
}

void TsSpeedButton::MouseDown() {
  if (!Enabled() || IsSeparatorLike()) return;
  pressed_ = true;
  dragOut_ = false;
  const bool fade = EventAnimated(kEventMouseDown, AnimatEvents);
  if (down_) return;  // already shown down
  if (fade) Animate(true);
  else AppearanceChanged();
}

void TsSpeedButton::MouseUp(Message& m) {
  if (!pressed_) return;
  pressed_ = false;
  const int x = GET_X_LPARAM(m.lParam), y = GET_Y_LPARAM(m.lParam);
  // The release point must lie in the bounds; for example, with a width of 20, x = 20 is outside.
  const bool inside = x >= 0 && y >= 0 && x < Width() && y < Height();
  const bool wasDown = down_;
  if (inside && Enabled()) {
    // An up grouped button goes down. A down one goes up only when AllowAllUp is set.
    if (GroupIndex != 0) {
      if (!down_) SetDown(true);
      else if (AllowAllUp) SetDown(false);
    }
    Click();
  }
  // When SetDown changed down_ inside the button, it has already repainted, so only the other
  // cases repaint here.
  if (down_ == wasDown || !inside) {
    if (EventAnimated(kEventMouseUp, AnimatEvents)) Animate(true);
    else AppearanceChanged();
  }
}

// --- messages

void TsSpeedButton::WndProc(Message& m) {
  if (m.msg == SM_VANTILECMD) {
    // Skin commands that SkinCommand does not take go to the base control.
    if (!SkinCommand(m)) TGraphicControl::WndProc(m);
    return;
  }
  // Hover is read before the skin data handles the message. On entry, the siblings give up their
  // hover first.
  const bool wasHovered = SkinData.Hovered;
  if (m.msg == CM_MOUSEENTER && Enabled() && !wasHovered) TakeHoverFromSiblings();
  if (SkinData.HandleMessage(m)) return;
  switch (m.msg) {
    case CM_MOUSEENTER:
      // An entry is ignored while disabled or when already hovered.
      if (!Enabled() || wasHovered) return;
      TGraphicControl::WndProc(m);
      dragOut_ = false;
      if (EventAnimated(kEventMouseEnter, AnimatEvents)) Animate(false);
      else AppearanceChanged();
      return;
    case CM_MOUSELEAVE:
      if (!wasHovered) return;
      TGraphicControl::WndProc(m);
      // Held by the mouse and dragged away: shown up until it comes back.
      if (pressed_) dragOut_ = true;
      if (EventAnimated(kEventMouseLeave, AnimatEvents)) Animate(false);
      else AppearanceChanged();
      return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // A press on the menu part opens the menu instead. A double click is handled like a press.
      if (OpensMenu(GET_X_LPARAM(m.lParam))) {
        ShowDropdownMenu();
        return;
      }
      MouseDown();
      return;  // the click comes from the release, not the runtime
    case WM_LBUTTONUP:
      MouseUp(m);
      return;
    case CM_ENABLEDCHANGED:
      // An enabled change ends any fade and any press.
      anim_.reset();
      pressed_ = false;
      TGraphicControl::WndProc(m);
      AppearanceChanged();
      return;
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
      TGraphicControl::WndProc(m);
      AppearanceChanged();
      return;
    default:
      break;
  }
  TGraphicControl::WndProc(m);
}

bool TsSpeedButton::SkinCommand(Message& m) {
  const WORD code = SkinCommandCode(m.wParam);
  const bool ours = SkinData.ConcernsManager(m.lParam);
  switch (code) {
    case SKC_NEWSKIN:
    case SKC_REMOVESKIN:
    case SKC_REFRESH:
      // Only a command for this button's manager ends the fade. It then sets cachedState_ to -1,
      // so Animate will not start from the old face.
      if (ours) anim_.reset();
      SkinData.HandleMessage(m);
      if (ours) {
        cachedState_ = -1;
        TGraphicControl::Invalidate();
      }
      return true;
    case SKC_REPAINTIFCHANGED:
      if (SkinData.IsPaintSuspended()) {
        SkinData.AllowPaint();
        Repaint();
      }
      m.result = 0;
      return true;
    case SKC_ISBGCHANGED:
      m.result = SkinData.PaintHeld();
      return true;
    case kRepaintThroughParent:
      RepaintThroughParent();
      m.result = 0;
      return true;
    case SKC_STOPANIMATION:
      anim_.reset();
      SkinData.HandleMessage(m);
      SkinData.MarkBackgroundStale();
      TGraphicControl::Invalidate();
      m.result = 0;
      return true;
    case SKC_REBUILDIMAGE:
      // Rebuilds at once, outside of painting.
      RebuildCache();
      m.result = 0;
      return true;
    default:
      return SkinData.HandleMessage(m);
  }
}

// --- painting

ButtonGeometry TsSpeedButton::Geometry() const {
  ButtonGeometry g = LookGeometry(Width(), Height(), glyph_, numGlyphs_, spacing_, Caption());
  g.DropDown = style_ == TToolButtonStyle::tbsDropDown ? 16 : 0;
  return g;
}

bool TsSpeedButton::NeedsRebuild() const {
  const TBitmap* cache = SkinData.CacheBitmap();
  // Any state above 0 always rebuilds, so only the normal face is reused. A new size, a stale or
  // outside background, or a change in the recorded state, down, spacing or glyph count also
  // rebuilds.
  return !cache || cache->Empty() || cache->Width() != Width() || cache->Height() != Height() ||
         SkinData.BackgroundStale() || SkinData.OutsideParent || PaintState() > 0 ||
         cachedState_ != PaintState() || cachedDown_ != down_ || cachedSpacing_ != spacing_ ||
         cachedGlyphs_ != numGlyphs_;
}

void TsSpeedButton::PaintCaptionAndGlyph(TBitmap& cache, int state) {
  ButtonGeometry g = Geometry();
  if (g.HasCaption) {
    TextCanvas canvas(cache.DC());
    canvas.Font = Font();
    // DT_CALCRECT wraps the caption within the box width (never below 0) and gives back its
    // height. That measured size then places the caption for the state.
    RECT box{0, 0, std::max(0, SpeedButtonCaptionBoxWidth(g)), 0};
    canvas.DrawFormatted(Caption().c_str(), static_cast<int>(Caption().size()), box,
                         DT_CALCRECT | TextFlags(textAlignment_));
    g.TextWidth = box.right - box.left;
    g.TextHeight = box.bottom - box.top;
    const PixelRect p = SpeedButtonCaptionRect(g, textOffset_, state);
    RECT r{p.Left, p.Top, p.Right, p.Bottom};
    canvas.BrushClear = true;
    if (SkinData.IsSkinned()) {
      DrawControlText(canvas, Caption(), Enabled(), r, TextFlags(textAlignment_), SkinData,
                      state != 0);
    } else {
      // Unskinned disabled captions are drawn in the grey text colour.
      if (!Enabled()) canvas.Font.SetColor(clGrayText);
      canvas.DrawFormatted(Caption().c_str(), static_cast<int>(Caption().size()), r,
                           TextFlags(textAlignment_));
    }
    GdiFlush();
  }
  const PixelRect r = GlyphRect(g, state);
  GlyphLook look;
  look.Enabled = Enabled();
  look.State = state;
  look.Down = down_;
  look.Grayed = grayed_;
  look.Blend = blend_;
  look.DisabledKind = disabledGlyphKind_;
  // A glyph bitmap takes precedence over the image list.
  if (!glyph_.Empty()) {
    DrawButtonGlyph(cache.Pixels(), {r.Left, r.Top}, glyph_.Pixels(), numGlyphs_, look);
  } else if (ImageGlyphSelected()) {
    TBitmap item;
    ImageListItemToBitmap(item, *images_, imageIndex_);
    GdiFlush();
    // An empty image list item leaves the face without a glyph.
    if (item.Empty()) return;
    const PixelBuffer& px = item.Pixels();
    DrawImageListGlyph(cache.Pixels(), {r.Left, r.Top}, px, ImageListFill(*images_),
                       px.GetColor(0, px.Height() - 1), look);
  }
}

void TsSpeedButton::ComposeDivider(PixelBuffer& face, const BackgroundInfo& behind) {
  const SkinModel& model = *SkinData.Model();
  const int section = model.FindSection("DIVIDER");
  const int index = model.FindMask(section, "DIVIDER", "BORDERSMASK");
  const TsMaskData* mask = model.Mask(index);
  // Without a mask or with no images there is nothing to draw. One image is the mask width divided
  // by the count; for example, width 30 with 3 images gives 10, centred at 7 in a 24-wide button.
  if (!mask || mask->ImageCount < 1) return;
  const int w = mask->Width() / mask->ImageCount;
  const int left = (Width() - w) / 2;
  BackgroundInfo b = behind;
  // The background offsets move to the divider's place, so the mask blends with what lies behind
  // it there.
  b.OffsetX += Left() + left;
  b.OffsetY += Top();
  PaintMask(face, {left, 0, left + w, Height()}, true, true, 0, *mask, b);
}

void TsSpeedButton::ComposeButton(TBitmap& cache, int state, const BackgroundInfo& behind) {
  PixelBuffer& face = cache.Pixels();
  const int arrow = style_ == TToolButtonStyle::tbsDropDown ? 16 : 0;
  // The body leaves room for the arrow part and never goes below zero width.
  const PixelRect body{0, 0, std::max(0, Width() - arrow), Height()};
  const PixelPoint at{Left(), Top()};
  // Over the border, the whole control section is painted and the caption is drawn last. Otherwise
  // the background comes first, then the caption, and the border mask is laid over both.
  if (drawOverBorder_) {
    PaintControlSection(SkinData, behind, true, true, face, at, body, state);
    SkinData.RefreshCornersFromParent(state);
    PaintCaptionAndGlyph(cache, state);
  } else {
    const TColor custom = SkinData.CustomColor() ? ConvertColor(Color()) : KeyColor;
    const SkinModel& model = *SkinData.Model();
    PaintSectionBackground(SkinData.SectionIndex, SkinData.SectionName(), behind, custom,
                           SkinData.HotTextureIndex, SkinData.TextureIndex, model, face, at, body,
                           state);
    PaintCaptionAndGlyph(cache, state);
    if (const TsMaskData* border = model.Mask(SkinData.FrameMaskIndex)) {
      BackgroundInfo b = behind;
      b.OffsetX += Left();
      b.OffsetY += Top();
      PaintMask(face, body, true, true, state, *border, b);
    }
  }
  if (arrow) PaintArrowPart(cache, behind);
}

// The arrow part looks pressed while the menu shows, hot with the button.
void TsSpeedButton::PaintArrowPart(TBitmap& cache, const BackgroundInfo& behind) {
  // The arrow part uses 2 while the menu shows, the button is down or it is held inside; it uses 1
  // while hot and 0 otherwise.
  const int state = menuShowing_ || down_ || (pressed_ && !dragOut_) ? 2
                    : SkinData.IsHot()                              ? 1
                                                                    : 0;
  PixelBuffer& face = cache.Pixels();
  const PixelRect part{std::max(0, Width() - 16), 0, Width(), Height()};
  const PixelPoint at{Left() + part.Left, Top()};
  const SkinModel& model = *SkinData.Model();
  if (drawOverBorder_) {
    PaintControlSection(SkinData, behind, true, true, face, at, part, state);
  } else {
    const TColor custom = SkinData.CustomColor() ? ConvertColor(Color()) : KeyColor;
    PaintSectionBackground(SkinData.SectionIndex, SkinData.SectionName(), behind, custom,
                           SkinData.HotTextureIndex, SkinData.TextureIndex, model, face, at, part,
                           state);
    if (const TsMaskData* border = model.Mask(SkinData.FrameMaskIndex)) {
      BackgroundInfo b = behind;
      b.OffsetX += Left();
      b.OffsetY += Top();
      PaintMask(face, part, true, true, state, *border, b);
    }
  }
  const int glyph = model.CachedIndexes().ComboBoxGlyph;
  if (const TsMaskData* arrow = model.Mask(glyph)) {
    const MaskSize size = model.MaskStateSize(glyph);
    // The arrow is centred in the 16-pixel part and moved one pixel right. For example, an arrow 8
    // wide starts 5 pixels into the part.
    PaintGlyph(face, {part.Left + (16 - size.x) / 2 + 1, (Height() - size.y) / 2}, state,
               BitmapBackground(face), *arrow, kGlyphNormal);
  }
}

bool TsSpeedButton::OpensMenu(int x) const {
  if (style_ != TToolButtonStyle::tbsDropDown || !DropdownMenu || !Enabled()) return false;
  // The menu part is the last 16 pixels; for example, at a width of 40, x from 24 opens it. A
  // button without OnClick opens the menu anywhere.
  return x >= Width() - 16 || !OnClick;
}

void TsSpeedButton::ShowDropdownMenu() {
  TWinControl* parent = Parent();
  // While the menu already shows, another call does nothing.
  if (menuShowing_ || !parent || !parent->HandleAllocated()) return;
  anim_.reset();
  menuShowing_ = true;
  AppearanceChanged();
  POINT at{Left(), Top() + Height() + 1};
  // The menu opens one pixel below the button, in screen coordinates.
  ClientToScreen(parent->Handle(), &at);
  // A chosen item may close the form and free this button: nothing of it
  // is touched after the menu then.
  bool destroyed = false;
  destroyed_ = &destroyed;
  DropdownMenu->PopupComponent = this;
  DropdownMenu->Popup(at.x, at.y);
  if (destroyed) return;
  destroyed_ = nullptr;
  menuShowing_ = false;
  POINT cursor{};
  GetCursorPos(&cursor);
  ScreenToClient(parent->Handle(), &cursor);
  const RECT bounds = BoundsRect();
  // If the cursor left the button during the menu, the hover is cleared.
  if (!PtInRect(&bounds, cursor) && SkinData.Hovered) Perform(CM_MOUSELEAVE);
  AppearanceChanged();
}

void TsSpeedButton::RebuildCache() {
  // Without a skin no face is cached; Paint uses the platform frame.
  if (!SkinData.IsSkinned()) return;
  const int state = PaintState();
  SkinData.InitCacheBitmap();
  TBitmap* cache = SkinData.CacheBitmap();
  if (!cache || cache->Empty()) return;
  const BackgroundInfo behind = SkinData.GetBackground();
  // Queued GDI drawing is flushed before the pixels are written directly.
  GdiFlush();
  PixelBuffer& face = cache->Pixels();
  // Separators and dividers show what lies behind them.
  FillBackground(face, behind, {Left(), Top()});
  if (style_ == TToolButtonStyle::tbsDivider) ComposeDivider(face, behind);
  else if (style_ != TToolButtonStyle::tbsSeparator) ComposeButton(*cache, state, behind);
  // Separators and dividers never get the disabled look.
  if (!Enabled() && !IsSeparatorLike())
    ApplyDisabledLook(face, disabledKind_, ConvertColor(SkinData.ControlBackColor(false)),
                      {Left(), Top()}, behind);
  // The hook draws on the finished face, after the disabled look.
  if (OnPaint) OnPaint(this, *cache);
  SkinData.MarkBackgroundCurrent();
  // The values used are recorded for NeedsRebuild to compare against.
  SkinData.OutsideParent = false;
  cachedState_ = state;
  cachedDown_ = down_;
  cachedSpacing_ = spacing_;
  cachedGlyphs_ = numGlyphs_;
}

void TsSpeedButton::Paint(HDC dc) {
  if (!SkinData.IsSkinned()) {
    PaintPlatform(dc);
    return;
  }
  // While painting is suspended and no fade runs, nothing is drawn.
  if (SkinData.IsPaintSuspended() && !anim_) return;
  // A fade frame is shown only when its width matches the button's current width.
  if (anim_ && anim_->FrameImage.Width() == Width() && !anim_->FrameImage.Empty()) {
    BitBlt(dc, 0, 0, Width(), Height(), anim_->FrameImage.DC(), 0, 0, SRCCOPY);
    return;
  }
  if (NeedsRebuild()) RebuildCache();
  TBitmap* cache = SkinData.CacheBitmap();
  if (cache && !cache->Empty()) BitBlt(dc, 0, 0, Width(), Height(), cache->DC(), 0, 0, SRCCOPY);
}

// Without a skin: the platform's button frame under glyph and caption.
void TsSpeedButton::PaintPlatform(HDC dc) {
  RECT r{0, 0, Width(), Height()};
  if (IsSeparatorLike()) {
    BrushHandle brush(CreateSolidBrush(ColorToRGB(clBtnFace)));
    FillRect(dc, &r, brush.Get());
    return;
  }
  const int state = PaintState();
  // A flat button shows the platform frame only while hot or down.
  if (!Flat || state > 0)
    DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (state == 2 ? DFCS_PUSHED : 0));
  // What the DC holds is copied into a 24-bit bitmap, the caption and glyph are drawn over it, and
  // the result is copied back.
  TBitmap face(Width(), Height(), PixelFormat::Bgr24);
  BitBlt(face.DC(), 0, 0, Width(), Height(), dc, 0, 0, SRCCOPY);
  GdiFlush();
  PaintCaptionAndGlyph(face, state);
  BitBlt(dc, 0, 0, Width(), Height(), face.DC(), 0, 0, SRCCOPY);
}

}  // namespace folvane
