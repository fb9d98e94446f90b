// Text measurement for control layout.
#include "controls/ControlText_p.h"

namespace lummfc::controls {

int TextWidth(HANDLE, std::u16string_view text) { return static_cast<int>(text.size()) * 6; }

int TextHeight(HANDLE) { return 13; }

void RefuseBeep() {}

}  // namespace lummfc::controls
