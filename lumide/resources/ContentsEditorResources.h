// The splitter, position and text contents editors' tables: dialog 254
// (the text contents editor), registered with the application module on
// first use. Menu 243 of the splitter's format tabs is the grid contents
// editor's (GridCtseResources.h).
#pragma once

namespace lumide {

inline constexpr int kIdTextContentsDialog = 254;
inline constexpr int kIdTextContentsPlace = 1404;

void RegisterContentsEditorResources();

}  // namespace lumide
