/*
 * Turns an icon location, a file plus an index, into an icon handle of a chosen size.
 * LoadIconLocation first opens the file as a resource-only library and picks an icon group by its
 * position or its id. If the file will not open that way, it reads the whole file as an icon
 * directory. Either way the image that best fits the size is chosen. PNG images go through WIC
 * decoding into BGRA pixels and then into an alpha icon, and other images go to the platform's
 * icon creation. LoadPreviewIcon wraps this for the preview and turns faults into exceptions.
 */
#include "app/win/PreviewIcon.h"

#include <wincodec.h>

#include <string_view>
#include <vector>

#include "app/FileBytes.h"
#include "app/IconDirectory.h"
#include "runtime/Exception.h"
#include "win32/HandleCount.h"

namespace folvane {

namespace {

// Owns one COM interface reference and releases it on destruction. Out hands the pointer's address
// to a creating call and is only meant for an empty wrapper: a filled pointer would be overwritten
// without being released.
template <typename T>
class Com {
 public:
  Com() = default;
  ~Com() {
    if (p_) p_->Release();
  }
  Com(const Com&) = delete;
  Com& operator=(const Com&) = delete;
  T** Out() { return &p_; }
  T* operator->() const { return p_; }
  T* Get() const { return p_; }

 private:
  T* p_ = nullptr;
};

// COM for this thread while a decoder lives; left alone when the thread
// already runs another apartment model.
class ComScope {
 public:
  // S_FALSE from a thread that is already in this apartment still counts as success and is
  // balanced by CoUninitialize. A failure, such as a thread in another apartment model, leaves
  // ready_ false so nothing is undone.
  ComScope() : ready_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ~ComScope() {
    if (ready_) CoUninitialize();
  }
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;

 private:
  bool ready_;
};

EInvalidGraphic NotAnIcon() { return EInvalidGraphic(L"Icon image is not valid"); }

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

// Straight (not premultiplied) BGRA rows, top-down, size × size.
std::vector<BYTE> DecodePng(std::string_view png, int size) {
  // Declared before the interfaces so it is destroyed last, after every interface below has been
  // released.
  ComScope com;
  Com<IWICImagingFactory> factory;
  Com<IWICStream> stream;
  Com<IWICBitmapDecoder> decoder;
  Com<IWICBitmapFrameDecode> frame;
  Com<IWICFormatConverter> converter;
  Com<IWICBitmapScaler> scaler;
  // size × size BGRA pixels with no row padding: for size 32 that is a 128-byte stride and 4096
  // bytes in all.
  std::vector<BYTE> pixels(static_cast<std::size_t>(size) * size * 4);
  UINT width = 0, height = 0;
  // Each step runs only if the one before succeeded. The scaler stretches the first frame to size
  // × size whatever its proportions.
  const bool ok =
      SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                 reinterpret_cast<void**>(factory.Out()))) &&
      SUCCEEDED(factory->CreateStream(stream.Out())) &&
      SUCCEEDED(stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(png.data())),
                                             static_cast<DWORD>(png.size()))) &&
      SUCCEEDED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                                 decoder.Out())) &&
      SUCCEEDED(decoder->GetFrame(0, frame.Out())) && SUCCEEDED(frame->GetSize(&width, &height)) &&
      SUCCEEDED(factory->CreateFormatConverter(converter.Out())) &&
      SUCCEEDED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr,
                                      0.0, WICBitmapPaletteTypeCustom)) &&
      SUCCEEDED(factory->CreateBitmapScaler(scaler.Out())) &&
      SUCCEEDED(scaler->Initialize(converter.Get(), static_cast<UINT>(size), static_cast<UINT>(size),
                                   WICBitmapInterpolationModeFant)) &&
      SUCCEEDED(scaler->CopyPixels(nullptr, static_cast<UINT>(size) * 4, static_cast<UINT>(pixels.size()),
                                   pixels.data()));
  if (!ok || width == 0 || height == 0) throw NotAnIcon();
  return pixels;
}

// An alpha icon from BGRA rows; the all-zero mask leaves the alpha channel
// in charge.
HICON IconFromPixels(const std::vector<BYTE>& pixels, int size) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = size;
  // A negative height makes the DIB top-down, matching the row order DecodePng gives.
  info.bmiHeader.biHeight = -size;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  BitmapHandle color(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  // Monochrome bitmap rows are padded to 16 bits: for size 32 that is 4 bytes a row, 128 bytes in
  // all.
  const std::vector<BYTE> maskBits(static_cast<std::size_t>((size + 15) / 16 * 2) * size, 0);
  BitmapHandle mask(CreateBitmap(size, size, 1, 1, maskBits.data()));
  // If any allocation fails the answer is null; the handle wrappers free whatever was made.
  if (!color || !mask || !bits) return nullptr;
  memcpy(bits, pixels.data(), pixels.size());
  // The icon gets copies of both bitmaps.
  ICONINFO iconInfo{TRUE, 0, 0, mask.Get(), color.Get()};
  return CreateIconIndirect(&iconInfo);
}

HICON IconFromImage(std::string_view image, bool png, int size) {
  if (png) return IconFromPixels(DecodePng(image, size), size);
  // Non-PNG images are handed to the platform as icon resource data, which it scales to size ×
  // size.
  return CreateIconFromResourceEx(reinterpret_cast<BYTE*>(const_cast<char*>(image.data())),
                                  static_cast<DWORD>(image.size()), TRUE, 0x00030000, size, size, LR_DEFAULTCOLOR);
}

// A library opened for its resources only: no code of it runs. Counted with
// the files, as that is what a data-file module is.
class LibraryModule {
 public:
  explicit LibraryModule(const std::wstring& path)
      : module_(LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {
    // Falls back to a plain data-file load when the image-resource load fails.
    if (!module_) module_ = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    // Counted only when loaded, so each release in the destructor has a matching creation.
    if (module_) HandleCount::Created(HandleKind::File);
  }
  ~LibraryModule() {
    if (!module_) return;
    FreeLibrary(module_);
    HandleCount::Released(HandleKind::File);
  }
  LibraryModule(const LibraryModule&) = delete;
  LibraryModule& operator=(const LibraryModule&) = delete;
  HMODULE Get() const { return module_; }

 private:
  HMODULE module_;
};

// The bytes stay valid only while the module stays loaded. The view is empty when the resource is
// missing or cannot be locked.
std::string_view ResourceBytes(HMODULE module, LPCWSTR name, LPCWSTR type) {
  HRSRC found = FindResourceW(module, name, type);
  if (!found) return {};
  HGLOBAL loaded = LoadResource(module, found);
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (!data) return {};
  return std::string_view(static_cast<const char*>(data), SizeofResource(module, found));
}

// The n-th icon group in the order the library lists them.
struct GroupSearch {
  int wanted;
  int seen = 0;
  bool found = false;
  WORD id = 0;
  std::wstring name;
};

// Called once per group and returns FALSE at the wanted one to stop the enumeration, so seen ends
// at wanted + 1 when found and at the group count otherwise. The name is copied into the search
// because the callback keeps no pointer. An exception from copying stays inside the callback and
// leaves the group not found.
BOOL CALLBACK FindNthGroup(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR param) {
  auto* search = reinterpret_cast<GroupSearch*>(param);
  if (search->seen++ != search->wanted) return TRUE;
  search->found = true;
  try {
    if (IS_INTRESOURCE(name)) search->id = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name));
    else search->name = name;
  } catch (...) {
    search->found = false;
  }
  return FALSE;
}

IconFault LibraryIcon(HMODULE module, int index, int size, IconHandle& icon) {
  std::string_view group;
  if (index < 0) {
    // Resource ids are 16-bit, so -3 asks for group id 3 and anything below -0xFFFF cannot exist.
    if (index < -0xFFFF) return IconFault::NoSuchIcon;
    group = ResourceBytes(module, MAKEINTRESOURCEW(-index), RT_GROUP_ICON);
  } else {
    GroupSearch search{index};
    EnumResourceNamesW(module, RT_GROUP_ICON, FindNthGroup, reinterpret_cast<LONG_PTR>(&search));
    // A library with no groups at all holds no icons. An index past the end on a library that has
    // groups only means there is no such icon.
    if (search.seen == 0) return IconFault::NotAnIcon;
    if (!search.found) return IconFault::NoSuchIcon;
    const LPCWSTR name = search.name.empty() ? MAKEINTRESOURCEW(search.id) : search.name.c_str();
    group = ResourceBytes(module, name, RT_GROUP_ICON);
  }
  if (group.empty()) return IconFault::NoSuchIcon;
  const auto images = ReadIconGroup(group);
  if (!images) return IconFault::NotAnIcon;
  // The chosen entry names its own RT_ICON resource by id.
  const IconImage& best = (*images)[BestIconImage(*images, size)];
  const std::string_view image = ResourceBytes(module, MAKEINTRESOURCEW(best.resourceId), RT_ICON);
  if (image.empty()) return IconFault::NotAnIcon;
  try {
    // An image whose first bytes match the PNG signature is decoded as PNG. The exception
    // DecodePng throws is turned into a fault here.
    HICON made = IconFromImage(image, image.substr(0, kPngSignature.size()) == kPngSignature, size);
    if (!made) return IconFault::NotAnIcon;
    icon = IconHandle(made);
  } catch (const EInvalidGraphic&) {
    return IconFault::NotAnIcon;
  }
  return IconFault::None;
}

IconFault IconFileIcon(const std::string& bytes, int index, int size, IconHandle& icon) {
  // The directory is read before the index is checked, so a file that holds no icon answers
  // NotAnIcon even for an index other than 0.
  const auto images = ReadIconDirectory(bytes);
  if (!images) return IconFault::NotAnIcon;
  if (index != 0) return IconFault::NoSuchIcon;
  const IconImage& best = (*images)[BestIconImage(*images, size)];
  try {
    HICON made = IconFromImage(std::string_view(bytes).substr(best.offset, best.size), best.png, size);
    if (!made) return IconFault::NotAnIcon;
    icon = IconHandle(made);
  } catch (const EInvalidGraphic&) {
    return IconFault::NotAnIcon;
  }
  return IconFault::None;
}

}  // namespace

IconFault LoadIconLocation(const std::wstring& file, int index, IconHandle& icon, int size) {
  if (file.empty()) return IconFault::Missing;
  const DWORD attributes = GetFileAttributesW(file.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return IconFault::Missing;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return IconFault::Folder;
  // A library is asked first: it is opened without reading it whole, and
  // system libraries are larger than any icon file.
  {
    LibraryModule library(file);
    // A file that opens as a library answers from its groups alone. Only files that will not open
    // that way are read whole as icon files.
    if (library.Get()) return LibraryIcon(library.Get(), index, size, icon);
  }
  std::string bytes;
  if (!ReadFileBytes(file, bytes)) return IconFault::Unreadable;
  return IconFileIcon(bytes, index, size, icon);
}

IconHandle LoadPreviewIcon(const std::wstring& path, int size) {
  if (path.empty()) throw EFOpenError(L"Cannot open file \"\". The file name is empty");
  IconHandle icon;
  // Always asks for index 0. Missing, folder and unreadable faults become EFOpenError, and both
  // icon faults fall through to EInvalidGraphic.
  switch (LoadIconLocation(path, 0, icon, size)) {
    case IconFault::None: return icon;
    case IconFault::Missing:
    case IconFault::Folder:
    case IconFault::Unreadable:
      throw EFOpenError(L"Cannot open file \"" + path + L"\". The file cannot be found or read");
    case IconFault::NotAnIcon:
    case IconFault::NoSuchIcon: break;
  }
  throw NotAnIcon();
}

}  // namespace folvane
