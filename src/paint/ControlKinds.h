#pragma once
// The kind codes of skinned controls (TsCommonData::ControlKind). The
// numbers are the skin engine's own: the default-section table ranges over
// them and skin commands carry them. Named here are the codes this program
// sets or tests; any other number stays a valid kind.

namespace folvane {

enum class ControlKindCode : int {
  Unknown = 0,
  Edit = 3,
  CheckBox = 32,
  RadioButton = 33,
  GroupBox = 74,
  SpeedButton = 92,
  BitBtn = 94,
  EditLike = 97,  // a control that behaves as an edit
  FileDirEdit = 132,
  FilenameEdit = 133,
  DirectoryEdit = 134,
  ComboEdit = 138,
  StatusBar = 151,
  FormProvider = 224,
  AdaptedControl = 227,
};

constexpr int KindNumber(ControlKindCode kind) { return static_cast<int>(kind); }

}  // namespace folvane
