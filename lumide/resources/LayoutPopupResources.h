// The dialogs of the layout popups: 461 "Add Layout" (name, screen, width,
// height) and 4047 "Add Sub Layout" (name, width, height), registered with
// the application module on first use.
#pragma once

namespace lumide {

inline constexpr int kIdAddLayoutDialog = 461;
inline constexpr int kIdAddSubLayoutDialog = 4047;
inline constexpr int kIdLayoutName = 1144;
inline constexpr int kIdLayoutScreen = 1836;
inline constexpr int kIdLayoutWidth = 1837;
inline constexpr int kIdLayoutHeight = 1838;

void RegisterLayoutPopupResources();

}  // namespace lumide
