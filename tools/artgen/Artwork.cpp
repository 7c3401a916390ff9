/*
 * Builds every artwork file the tool writes, each as a name paired with its encoded bytes. The
 * icon file packs one picture per size into a single .ico, and each bitmap comes from one picture
 * function through encodeBmp. Most bitmaps pass 24 to encodeBmp; DefaultFolder.bmp and NoIcon.bmp
 * pass 32.
 */
#include "Artwork.h"

#include "Pictures.h"

namespace folvane::artgen {

std::vector<ArtworkFile> renderArtwork() {
  std::vector<Pixels> iconImages;
  // Five images in this order (16, 24, 32, 48 and 256) go into Folvane.ico.
  for (int size : {16, 24, 32, 48, 256}) iconImages.push_back(iconPicture(size));
  return {
      {"Folvane.ico", encodeIco(iconImages)},
      {"GlyphApply.bmp", encodeBmp(applyGlyph(), 24)},
      {"GlyphRemove.bmp", encodeBmp(removeGlyph(), 24)},
      {"GlyphClear.bmp", encodeBmp(clearGlyph(), 24)},
      {"GlyphAbout.bmp", encodeBmp(aboutGlyph(), 24)},
      {"GlyphClose.bmp", encodeBmp(closeGlyph(), 24)},
      {"OkGlyph.bmp", encodeBmp(okGlyph(), 24)},
      {"DefaultFolder.bmp", encodeBmp(defaultFolderPicture(), 32)},
      {"NoIcon.bmp", encodeBmp(noIconPicture(), 32)},
      {"AboutPicture.bmp", encodeBmp(aboutPicture(), 24)},
      {"ComboOpenFile.bmp", encodeBmp(openFileGlyph(), 24)},
      {"ComboOpenFolder.bmp", encodeBmp(openFolderGlyph(), 24)},
      {"ComboDate.bmp", encodeBmp(calendarGlyph(), 24)},
      {"ComboEllipsis.bmp", encodeBmp(ellipsisGlyph(), 24)},
      {"ComboCalc.bmp", encodeBmp(calculatorGlyph(), 24)},
  };
}

}  // namespace folvane::artgen
