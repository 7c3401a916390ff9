// A hint resting below "Apply", and the main window's skinned buttons in
// each of their looks at once: the pointer over "Apply", "Remove" held
// down, "Clear Fields" with the focus and "About" disabled; and a button
// held down by a real mouse press.
#include <windows.h>

#include <algorithm>

#include "Snapshot.h"

#include "app/win/FrmMain.h"
#include "runtime/win/ImageFile.h"

namespace folvane::snapshots {

namespace {

void PointAt(TControl* control) {
  POINT p{control->Width() / 2, control->Height() / 2};
  ClientToScreen(static_cast<TWinControl*>(control)->Handle(), &p);
  SetCursorPos(p.x, p.y);
}

void MouseButton(DWORD flags) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = flags;
  SendInput(1, &in, sizeof(in));
}

// The screen around the form and its hint window, as one picture.
void SaveWithHint(TForm1* form, const wchar_t* name) {
  RECT all{}, tip{};
  GetWindowRect(form->Handle(), &all);
  const HWND hint = form->HintWindow();
  if (!hint || !IsWindowVisible(hint)) CountFailure(L"no hint showed");
  if (hint && GetWindowRect(hint, &tip)) UnionRect(&all, &all, &tip);
  InflateRect(&all, 8, 8);
  all.left = std::max<LONG>(all.left, 0);
  all.top = std::max<LONG>(all.top, 0);
  TBitmap shot(all.right - all.left, all.bottom - all.top);
  HDC screen = GetDC(nullptr);
  BitBlt(shot.DC(), 0, 0, shot.Width(), shot.Height(), screen, all.left, all.top, SRCCOPY);
  ReleaseDC(nullptr, screen);
  const std::wstring path = OutDir() + L"\\" + name;
  if (!SavePng(shot, path)) CountFailure((L"could not write " + path).c_str());
}

}  // namespace

void SaveButtonStates(TForm1* form) {
  // The pointer resting on "Apply": its hint shows below it.
  PointAt(form->sBitBtn1);
  for (int waited = 0; waited < 3000 && !IsWindowVisible(form->HintWindow()); waited += 100)
    Pump(100);
  Pump(200);
  SaveWithHint(form, L"main-hint.png");
  SetCursorPos(0, 0);
  Pump(300);

  form->sBitBtn3->SetFocus();
  form->sBitBtn2->SetDown(true);
  form->sBitBtn4->SetEnabled(false);
  PointAt(form->sBitBtn1);
  Pump(500);  // the hover fade runs its course
  Save(form->Handle(), L"main-buttons.png");
  form->sBitBtn2->SetDown(false);
  form->sBitBtn4->SetEnabled(true);

  // A real press: the platform button pushed and captured, drawn by the skin.
  PointAt(form->sBitBtn5);
  Pump(300);
  auto closeClick = form->sBitBtn5->OnClick;
  form->sBitBtn5->OnClick = nullptr;  // released below without closing
  MouseButton(MOUSEEVENTF_LEFTDOWN);
  Pump(400);
  Save(form->Handle(), L"main-button-pressed.png");
  MouseButton(MOUSEEVENTF_LEFTUP);
  Pump(300);
  form->sBitBtn5->OnClick = closeClick;
  POINT away{0, 0};
  SetCursorPos(away.x, away.y);
  form->DirEdt->SetFocus();
  Pump(400);
}

}  // namespace folvane::snapshots
