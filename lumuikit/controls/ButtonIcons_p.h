// The icons a kit button shows: copies of the caller's handles (the
// caller may destroy its own at once), a hot one, and a disabled one that
// is the normal icon greyed unless the caller gives its own.
#pragma once

#include "lumuikit/controls/CXTPButton.h"

namespace lumuikit::button_icons {

// A copy of an icon made from pixels; null for any other handle.
HICON CopyIcon(HICON icon);
// The icon greyed and half transparent; null when it has no pixels.
HICON MakeDisabled(HICON icon);

// Fills icons with copies of normal and hot (hot may be null) and a
// greyed normal; false, with icons untouched, when normal cannot be
// copied.
bool Copy(CSize size, HICON normal, HICON hot, CXTPButtonIcons& icons);
void Free(CXTPButtonIcons& icons);
// Replaces the disabled icon by a copy of the handle; false when there is
// no normal icon or the handle cannot be copied.
bool SetDisabled(CXTPButtonIcons& icons, HICON disabled);
HICON Current(const CXTPButtonIcons& icons, BOOL enabled, bool hot);

// An icon loaded from the resource modules for the life of the object.
struct Loaded {
    Loaded(CSize size, LPCWSTR name);
    ~Loaded();
    Loaded(const Loaded&) = delete;
    Loaded& operator=(const Loaded&) = delete;
    HICON icon = nullptr;
};

}  // namespace lumuikit::button_icons
