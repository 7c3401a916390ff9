/*
 * Fades a skinned control from its old face to its rebuilt cache. Both start functions copy the
 * cache into StartImage before sending SKC_REBUILDIMAGE, so each frame blends the old face with
 * the new cache by the step's factor. TsFadeTimer puts each frame straight onto a window DC,
 * unless the owner shows it itself. TsAnimTimer blends into FrameImage and repaints the owner,
 * telling the parent which child is painting. Each tick advances Step; past StepCount the owner is
 * sent SKC_STOPANIMATION. The shared alive_ flag lets a tick find out whether its timer was
 * destroyed during a send or a repaint.
 */
#include "paint/win/sFade.h"

#include <algorithm>
#include <cstring>

#include "paint/Blends.h"
#include "paint/win/sCommonData.h"
#include "runtime/win/Application.h"
#include "runtime/win/Control.h"
#include "skin/win/SkinCommands.h"
#include "skin/win/sSkinManager.h"
#include "win32/Handles.h"

namespace folvane {
namespace {

// Application may be null, and then the program is treated as not terminating.
bool ApplicationTerminating() { return Application && Application->Terminated(); }

// A 24-bit copy of `source` (the same size, whatever its format).
void CopyInto(TBitmap& target, const TBitmap& source) {
  // The target is rebuilt as 24-bit only when its size differs or it is empty; otherwise its
  // pixels are overwritten.
  if (target.Width() != source.Width() || target.Height() != source.Height() || target.Empty())
    target = TBitmap(source.Width(), source.Height(), PixelFormat::Bgr24);
  if (source.Empty() || target.Empty()) return;
  // Finishes pending GDI drawing before the DIB memory is read directly.
  GdiFlush();
  PixelBuffer& to = target.Pixels();
  const PixelBuffer& from = source.Pixels();
  for (int y = 0; y < from.Height(); ++y) {
    if (from.Format() == PixelFormat::Bgr24) {
      // A 24-bit row is copied whole, Width * 3 bytes. Other formats go pixel by pixel through
      // colours.
      std::memcpy(to.Row(y), from.Row(y), static_cast<size_t>(from.Width()) * 3);
    } else {
      for (int x = 0; x < from.Width(); ++x) to.SetColor(x, y, from.GetColor(x, y));
    }
  }
}

// The old face blended with the owner's cache by the step's factor.
void BlendStep(TBitmap& frame, const TBitmap& start, const TBitmap* cache, int step,
               int stepCount) {
  CopyInto(frame, start);
  // With no cache, the frame stays equal to the start image.
  if (cache && !cache->Empty()) BlendBitmaps(frame.Pixels(), cache->Pixels(), FadeFactor(step, stepCount));
}

int Iterations(const TsGeneralData& section, bool halve) {
  // A negative count gives 0, and halving rounds down: 9 gives 4.
  const int n = std::max(0, section.FadingIterations);
  return halve ? n / 2 : n;
}

bool SectionFades(const TsCommonData& data) {
  const TsGeneralData* section = data.Section();
  return section && section->FadingEnabled;
}

}  // namespace

bool EventAnimated(int event, TvtAnimatEvents events) {
  // Only events 0 to 3 have bits; event 2 uses bit 4. aeGlobalDef falls back to the default button
  // events.
  if (event < 0 || event > 3) return false;
  const unsigned bit = 1u << event;  // aeMouseEnter ... and beMouseEnter ... share bits
  if (events & bit) return true;
  return (events & aeGlobalDef) && (DefaultButtonEvents() & bit);
}

// --- TsFadeTimer

TsFadeTimer::TsFadeTimer(TsCommonData& data) : Data(&data) { SetInterval(kFadeInterval); }

// Lets a RunStep still on the stack see that its timer has been destroyed.
TsFadeTimer::~TsFadeTimer() { *alive_ = false; }

void TsFadeTimer::SetDirection(int direction) {
  direction_ = direction;
  // Direction 0 stops the timer. Only 1 and 2 make Timer run steps.
  SetEnabled(direction != 0);
}

void TsFadeTimer::Timer() {
  TControl* owner = Data ? Data->HostControl() : nullptr;
  if (!owner || owner->Destroying() || ApplicationTerminating()) {
    SetDirection(0);
    return;
  }
  // Step counts the next frame, so with StepCount 4 the stop comes once Step reaches 5. The
  // function returns at once, without touching members.
  if (StepCount < Step || Step < 0) {
    // The owner stops the fade (and may free this timer) and shows its
    // final face.
    SendSkinCommand(owner, SKC_STOPANIMATION);
    return;
  }
  if (direction_ == 1 || direction_ == 2) RunStep(owner);
}

void TsFadeTimer::RunStep(TControl* owner) {
  if (StepCount == 0) return;
  if (!owner->Enabled()) {
    // A disabled control shows its disabled face at once.
    SetEnabled(false);
    StepCount = 0;
    Data->Invalidate();
    return;
  }
  // A local copy of the flag outlives the timer when ShowFrame destroys it, and Step is then left
  // alone.
  const std::shared_ptr<bool> alive = alive_;
  BlendStep(frame_, StartImage, Data->CacheBitmap(), Step, StepCount);
  try {
    ShowFrame(owner);
  } catch (...) {
    if (*alive) ++Step;  // the fade goes on even when a frame could not be shown
    throw;
  }
  if (*alive) ++Step;
}

void TsFadeTimer::ShowFrame(TControl* owner) {
  // A non-zero answer means the owner showed the frame itself.
  if (SendSkinCommand(owner, SKC_SHOWFADEFRAME, reinterpret_cast<LPARAM>(&frame_)) != 0) return;
  if (frame_.Empty()) return;
  if (owner->IsWindowed()) {
    auto* w = static_cast<TWinControl*>(owner);
    if (!w->HandleAllocated()) return;
    WindowDC dc(w->Handle());
    BitBlt(dc.Get(), 0, 0, frame_.Width(), frame_.Height(), frame_.DC(), 0, 0, SRCCOPY);
  } else if (owner->Parent() && owner->Parent()->HandleAllocated()) {
    WindowDC dc(owner->Parent()->Handle());
    BitBlt(dc.Get(), owner->Left(), owner->Top(), frame_.Width(), frame_.Height(), frame_.DC(),
           0, 0, SRCCOPY);
  }
}

void StartFade(FadeTimerSlot& slot, TsCommonData& data, bool halve, int direction) {
  const TsGeneralData* section = data.Section();
  if (!section || !section->FadingEnabled) return;
  if (!slot) slot = std::make_unique<TsFadeTimer>(data);
  TsFadeTimer& timer = *slot;
  // The frames already shown by a running fade: a Step of 4 means 3 shown, so the new fade gets at
  // most 3 steps.
  const int shown = timer.Direction() != 0 && !timer.Frame().Empty() ? timer.Step - 1 : 0;
  timer.SetEnabled(false);
  timer.Data = &data;
  timer.SetInterval(kFadeInterval);
  timer.StepCount = Iterations(*section, halve);
  if (shown > 0) {
    // The running fade is taken over where it stands: from its last frame,
    // going back (or on) as far as it had come.
    CopyInto(timer.StartImage, timer.Frame());
    timer.StepCount = std::min(timer.StepCount, shown);
  } else if (data.CacheBitmap()) {
    // Captures the old face before SKC_REBUILDIMAGE replaces the cache.
    CopyInto(timer.StartImage, *data.CacheBitmap());
  }
  timer.Step = 1;
  SendSkinCommand(data.HostControl(), SKC_REBUILDIMAGE);
  timer.SetDirection(direction);
}

void StopFade(FadeTimerSlot& slot) {
  if (!slot) return;
  // The timer is disabled before it is freed.
  slot->SetDirection(0);
  slot.reset();
}

void ChangeStateAnimated(FadeTimerSlot& slot, TsCommonData& data, bool halve, int direction,
                         bool allowed) {
  if (!data.IsSkinned()) return;
  // A background that is already stale rules out a fade. Either path marks it stale afterwards.
  const bool canFade =
      allowed && !SkinLoading && SectionFades(data) && data.CacheBitmap() && !data.BackgroundStale();
  data.MarkBackgroundStale();
  if (canFade) {
    StartFade(slot, data, halve, direction);
    return;
  }
  StopFade(slot);
  if (TControl* owner = data.HostControl()) owner->Repaint();
}

// --- TsAnimTimer

TsAnimTimer::TsAnimTimer(TsCommonData& data) : Data(&data) { SetInterval(kFadeInterval); }

TsAnimTimer::~TsAnimTimer() { *alive_ = false; }

void TsAnimTimer::Timer() {
  TControl* owner = Data ? Data->HostControl() : nullptr;
  if (!owner || owner->Destroying() || ApplicationTerminating()) {
    SetEnabled(false);
    return;
  }
  // A Step past StepCount ends the animation and asks the owner to stop.
  if (Step < 0 || Step > StepCount) {
    SetEnabled(false);
    SendSkinCommand(owner, SKC_STOPANIMATION);
    return;
  }
  if (!owner->Enabled()) {
    // Disabled in the middle: stop and show the current face.
    SetEnabled(false);
    // Puts Step past the end, so any later tick stops the animation.
    Step = StepCount + 1;
    Data->Invalidate();
    return;
  }
  const std::shared_ptr<bool> alive = alive_;
  // Busy keeps a nested tick during Repaint from painting again; such a tick only advances Step.
  if (!Busy && StepCount != 0 && Step >= 0) {
    Busy = true;
    BlendStep(FrameImage, StartImage, Data->CacheBitmap(), Step, StepCount);
    TWinControl* parent = owner->Parent();
    // The parent knows which child is painting for the length of the repaint, and is cleared
    // afterwards.
    SendSkinCommand(parent, SKC_SETPAINTEDCHILD, reinterpret_cast<LPARAM>(owner));
    SendSkinCommand(owner, SKC_SETUPDATING, 0, 0);
    owner->Repaint();
    SendSkinCommand(parent, SKC_SETPAINTEDCHILD, 0);
    // When the timer was destroyed during the repaint, its members are no longer touched.
    if (!*alive) return;
    Busy = false;
  }
  ++Step;
}

void StartAnimation(AnimTimerSlot& slot, TsCommonData& data, bool halve) {
  int stepsLeft = 1;
  // With an old animation at StepCount 10 and Step 7, stepsLeft is 3. With none running, it stays
  // 1.
  if (slot && slot->Enabled()) stepsLeft = slot->StepCount - slot->Step;
  slot.reset();
  const TsGeneralData* section = data.Section();
  if (!section || !section->FadingEnabled) return;
  auto timer = std::make_unique<TsAnimTimer>(data);
  timer->StepCount = Iterations(*section, halve);
  // A reversal in the middle takes as many steps as the last one had left.
  timer->Step = std::clamp(stepsLeft, 1, std::max(1, timer->StepCount));
  // Captures the old face before SKC_REBUILDIMAGE.
  if (data.CacheBitmap()) CopyInto(timer->StartImage, *data.CacheBitmap());
  TsAnimTimer& started = *timer;
  slot = std::move(timer);
  SendSkinCommand(data.HostControl(), SKC_REBUILDIMAGE);
  // The corners are refreshed with the frame of state 1.
  data.RefreshCornersFromParent(1, kAllCorners);
  if (slot.get() != &started) return;  // replaced while repainting
  started.SetEnabled(true);
  started.Tick();
}

}  // namespace folvane
