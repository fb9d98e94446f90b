// The database view's menu 424: its commands, each with an accelerator
// letter, under one "Database" pop-up. The view builds its own pop-ups in
// code; the table lists what the view answers, for a menu bar or a
// customised toolbar that loads it.
#pragma once

namespace lumide {

inline constexpr int kIdDatabaseViewMenu = 424;

// Puts menu 424 under the application's module, once for the process.
void RegisterDatabaseViewResources();

}  // namespace lumide
