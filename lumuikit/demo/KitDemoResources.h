// The kit demonstration's tables: menus (the menu bar's and the views'
// context menu), the two toolbars, accelerators, strings (the title, the
// templates' document strings, the panes' captions, tips) and the Options
// dialog. Registered once a run, before the frame is made.
#pragma once

namespace kitdemo {

void RegisterKitDemoResources();

}  // namespace kitdemo
