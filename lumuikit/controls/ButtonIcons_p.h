// The icons the kit's buttons show: image-manager icons holding copies of
// the caller's handles (the caller may destroy its own at once), with a
// hot form and a disabled form made from the normal one unless given.
#pragma once

#include "lumuikit/image/CXTPImageManager.h"

#include <memory>

namespace lumuikit::button_icons {

// A new icon of size with normal (and hot, when given) copied in; null
// when normal is no icon with pixels.
std::unique_ptr<CXTPImageManagerIcon> Make(CSize size, HICON normal, HICON hot);
// The same from image-manager icons' normal forms.
std::unique_ptr<CXTPImageManagerIcon> Make(CSize size, const CXTPImageManagerIcon* normal,
                                           const CXTPImageManagerIcon* hot);

// The same from icon resources of the resource modules, by name or id
// (an id of 0 for the hot icon means none).
std::unique_ptr<CXTPImageManagerIcon> Make(CSize size, LPCWSTR normal, LPCWSTR hot);
std::unique_ptr<CXTPImageManagerIcon> Make(CSize size, UINT normal, UINT hot);

}  // namespace lumuikit::button_icons
