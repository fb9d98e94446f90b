// Text measurement for the controls' layout (edit lines, list rows, check
// box labels): widths and heights in pixels of text in a control's font
// (null: the dialog font, 8-point "MS Shell Dlg").
#pragma once

#include "platform/window/WinDef.h"

#include <string_view>

namespace lummfc::controls {

int TextWidth(HANDLE font, std::u16string_view text);
int TextHeight(HANDLE font);
// A short beep for refused input (an edit's ES_NUMBER, a full edit).
void RefuseBeep();

}  // namespace lummfc::controls
