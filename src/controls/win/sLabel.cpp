/*
 * Draws a label whose font colour follows the active skin of the primary skin manager. On each
 * Paint, the colour is taken from the nearest parent section that is not mostly transparent or
 * from the label's own named section. That own section is also painted behind the text, and then
 * the base label paints. Disabled text under a skin is drawn blended toward the parent's colour.
 * The inColorStep_ flag keeps the font changes made while painting from resizing and invalidating
 * the label.
 */
#include "controls/win/sLabel.h"

#include <string>

#include "paint/PaintColor.h"
#include "paint/SectionPainting.h"
#include "paint/win/sCommonData.h"
#include "runtime/win/Bitmap.h"
#include "skin/SkinModel.h"
#include "skin/win/sSkinManager.h"

namespace folvane {

namespace {

// A parent chain deeper than this is not a real form.
constexpr int kMaxParentDepth = 64;

// Uppercases ASCII letters and keeps each character as one byte, using '?' above 0xFF. For
// example, "Edit" gives "EDIT".
std::string SectionBytes(const std::wstring& name) {
  std::string out;
  for (wchar_t c : name) {
    const wchar_t upper = c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
    out.push_back(upper <= 0xFF ? static_cast<char>(upper) : '?');
  }
  return out;
}

// What the parent shows, for the dimmed text of a disabled label.
TColor ParentColor(TWinControl* parent) {
  // Without a parent, the button face colour is used.
  if (!parent) return ConvertColor(clBtnFace);
  const TColor answer =
      static_cast<TColor>(SendSkinCommand(parent, SKC_GETBGCOLOR, KeyColor));
  // An answer of 0 or KeyColor counts as no answer, and the parent's own colour is used instead.
  return answer == 0 || answer == KeyColor ? ConvertColor(parent->Color()) : answer;
}

}  // namespace

TColor LabelSkinColor(TWinControl* parent, const SkinModel& model) {
  // Walks up to kMaxParentDepth parents. A section with Transparency above 50 passes on to the
  // next parent; the first other section gives its font colour only if GiveOwnFont is set. In
  // every other case the model's global text colour is returned.
  for (int depth = 0; parent && depth < kMaxParentDepth; ++depth) {
    // The parent answers its SectionIndex + 1, 0 when it shows no section.
    const int index = static_cast<int>(SendSkinCommand(parent, SKC_GETSECTIONINDEX)) - 1;
    const TsGeneralData* section = model.Section(index);
    // When the model has no section for the index, the walk stops.
    if (!section) break;
    if (section->Transparency > 50) {
      parent = parent->Parent();
      continue;
    }
    if (section->GiveOwnFont) return ConvertColor(section->FontColor);
    break;
  }
  return model.GlobalTextColor();
}

TsCustomLabel::TsCustomLabel(TComponent* owner) : TLabel(owner) { Transparent = true; }

const SkinModel* TsCustomLabel::ActiveModel() {
  TsSkinManager* manager = TsSkinManager::PrimaryManager();
  // There is no model unless a primary manager exists, is not being destroyed and has a skin
  // active.
  if (!manager || manager->Destroying() || !manager->SkinActive()) return nullptr;
  return &manager->Model();
}

int TsCustomLabel::OwnSectionIndex(const SkinModel& model) const {
  if (skinSection_.empty()) return kNoIndex;
  const int index = model.FindSection(SectionBytes(skinSection_));
  // Only a found index above 0 counts; anything else is kNoIndex.
  return index > 0 ? index : kNoIndex;
}

void TsCustomLabel::SetSkinSection(const std::wstring& section) {
  if (section == skinSection_) return;
  skinSection_ = section;
  Invalidate();
}

void TsCustomLabel::ApplySkinColor(const SkinModel& model) {
  // The flag keeps the font changes below from running AdjustSize and Invalidate in WndProc, which
  // would otherwise queue another paint from inside Paint.
  inColorStep_ = true;
  if (FollowsSkinColor()) {
    const TColor color = LabelSkinColor(Parent(), model);
    // A KeyColor result leaves the font as it is.
    if (color != KeyColor) Font().SetColor(color);
  }
  // The label's own section wins over the colour taken from the parents.
  if (const TsGeneralData* own = model.Section(OwnSectionIndex(model)))
    Font().SetColor(ConvertColor(own->FontColor));
  inColorStep_ = false;
}

void TsCustomLabel::PaintOwnSection(HDC dc, const SkinModel& model, int section) {
  // A label with no width or height paints nothing.
  if (Width() <= 0 || Height() <= 0) return;
  TBitmap face(Width(), Height());
  BackgroundRequest request;
  RequestBackground(Parent(), request);
  const BackgroundInfo behind = BackgroundFromAnswer(request);
  // The section is painted over the parent's background at the label's position, so the two line
  // up. The face is copied under the text that the base label paints next.
  PaintSection(SectionPaint(model, section, SectionBytes(skinSection_))
                   .Over(behind)
                   .At({Left(), Top()})
                   .FillingCentre(true),
               face.Pixels(), {0, 0, Width(), Height()});
  BitBlt(dc, 0, 0, Width(), Height(), face.DC(), 0, 0, SRCCOPY);
}

void TsCustomLabel::Paint(HDC dc) {
  if (const SkinModel* model = ActiveModel()) {
    ApplySkinColor(*model);
    const int section = OwnSectionIndex(*model);
    if (section != kNoIndex) PaintOwnSection(dc, *model, section);
  }
  TLabel::Paint(dc);
}

void TsCustomLabel::DoDrawText(HDC dc, RECT& rect, UINT flags) {
  // The base draws when the label is enabled, when only measuring (DT_CALCRECT has to fill the
  // rect) or when no skin is active.
  if (Enabled() || (flags & DT_CALCRECT) || !ActiveModel()) {
    TLabel::DoDrawText(dc, rect, flags);
    return;
  }
  // Disabled in a skin: 40 percent font colour over 60 percent parent.
  const std::wstring text = TextToDraw(flags);
  SelectGuard font(dc, Font().Handle());
  SetBkMode(dc, TRANSPARENT);
  const TColor dimmed = LerpColors(ConvertColor(Font().Color()), ParentColor(Parent()), 0.4);
  // The high byte is masked off before the colour goes to SetTextColor.
  SetTextColor(dc, dimmed & 0xFFFFFF);
  DrawTextW(dc, text.c_str(), -1, &rect, flags);
}

void TsCustomLabel::WndProc(Message& m) {
  // Removing the primary manager's skin resets a following label to the window text colour. The
  // message is consumed without reaching the base label.
  if (m.msg == SM_VANTILECMD && SkinCommandCode(m.wParam) == SKC_REMOVESKIN &&
      reinterpret_cast<TsSkinManager*>(m.lParam) == TsSkinManager::PrimaryManager()) {
    if (FollowsSkinColor()) {
      Font().SetColor(clWindowText);
      Invalidate();
    }
    m.result = 0;
    return;
  }
  TLabel::WndProc(m);
  // A font change made outside the colour step resizes the label to its text.
  if (m.msg == CM_FONTCHANGED && !inColorStep_) {
    AdjustSize();
    Invalidate();
  }
}

}  // namespace folvane
