// The dialogs of the layout lists: the layout manager page in its two
// shapes, 4029 (a form's layouts, with Template) and 4046 (a component's
// sub layouts), and their hosts 3063 "Layout List" and 4045 "Sub Layout
// List", registered with the application module on first use.
#pragma once

namespace lumide {

inline constexpr int kIdLayoutSetDialog = 3063;
inline constexpr int kIdSubLayoutSetDialog = 4045;
inline constexpr int kIdLayoutManagerPage = 4029;
inline constexpr int kIdSubLayoutManagerPage = 4046;
inline constexpr int kIdLayoutListAdd = 2091;
inline constexpr int kIdLayoutListDelete = 2090;
inline constexpr int kIdLayoutListTemplate = 1831;
inline constexpr int kIdSubLayoutsLabel = 1853;

void RegisterLayoutListResources();

}  // namespace lumide
