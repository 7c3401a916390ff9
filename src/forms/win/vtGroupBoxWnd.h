#pragma once
// Group boxes: the section's frame from half the caption's height down and
// the caption over what lies behind the box. The windows inside the box
// are left out of its painting.

#include "base/PixelGeometry.h"
#include "forms/win/vtMainWnd.h"

namespace folvane {

class TvtGroupBoxWnd : public TvtPlainWnd {
 public:
  using TvtPlainWnd::TvtPlainWnd;
  void HandleMessage(Message& m) override;

  int CaptionHeight() const;

 protected:
  void PaintImage() override;

 private:
  void PaintWindow(WPARAM givenDC) override;
  SIZE CaptionTextSize() const;
};

// Copies what lies behind an image into `rect` of it (`behind` offsets at
// the image's origin).
void CopyBehind(class TBitmap& image, const BackgroundInfo& behind, const PixelRect& rect);

}  // namespace folvane
