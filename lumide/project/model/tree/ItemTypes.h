// The project tree's item types that the model's operations test by name;
// the design kit's _qd_item_type_ names the ones its objects rely on.
#pragma once

namespace lumide::project {

inline constexpr int kItemService = 2;
inline constexpr int kItemBusinessModel = 3;
inline constexpr int kItemForm = 38;
inline constexpr int kItemScript = 47;
inline constexpr int kItemScreen = 90;

} // namespace lumide::project
