// The project tree's item types that the model's operations test by name;
// the design kit's _qd_item_type_ names the ones its objects rely on.
#pragma once

namespace lumide::project {

inline constexpr int kItemTypeDefinition = 1;
inline constexpr int kItemService = 2;
inline constexpr int kItemComponentFolder = 4;
inline constexpr int kItemComponentFile = 5;
inline constexpr int kItemScriptComponent = 6;
inline constexpr int kItemCompositeComponent = 7;
inline constexpr int kItemUserFormComponent = 8;
inline constexpr int kItemUpdateFolder = 9;
inline constexpr int kItemUpdate = 10;
inline constexpr int kItemGlobals = 11;
inline constexpr int kItemDatasetFolder = 12;
inline constexpr int kItemDataset = 13;
inline constexpr int kItemVariableFolder = 15;
inline constexpr int kItemVariable = 16;
inline constexpr int kItemImageFolder = 17;
inline constexpr int kItemImage = 18;
inline constexpr int kItemObjectFolder = 19;
inline constexpr int kItemObject = 20;
inline constexpr int kItemApplication = 21;
inline constexpr int kItemStyleSheet = 34;
inline constexpr int kItemLayoutFolder = 39;
inline constexpr int kItemBusinessModel = 3;
inline constexpr int kItemForm = 38;
inline constexpr int kItemScript = 47;
inline constexpr int kItemScreen = 90;

} // namespace lumide::project
