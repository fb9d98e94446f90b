// The design canvas host's dialog (151, 337 x 190 dialog units in 8-point
// "MS Shell Dlg"): the hidden placeholders 1104 "H Ruler", 1079 "V Ruler"
// and 1080 "Design Form" and the hidden layout tab control 2128.
// RegisterFormCtrlResources puts it under the application's module, once
// for the process.
#pragma once

namespace lumide {

void RegisterFormCtrlResources();

}  // namespace lumide
