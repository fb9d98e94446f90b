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

// An icon loaded from the resource modules for the life of the object.
struct Loaded {
    Loaded(CSize size, LPCWSTR name);
    ~Loaded();
    Loaded(const Loaded&) = delete;
    Loaded& operator=(const Loaded&) = delete;
    HICON icon = nullptr;
};

}  // namespace lumuikit::button_icons
