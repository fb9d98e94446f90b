// The style property pane joined to the shell: pane 3915 made over the
// main frame's property pane and views, and the shell's calls into it (the
// property pane showing an object, the read-only state, the format
// toolbar's writes). InstallFormViews installs it with the form views.
#pragma once

class CBarStyleProperty;
class Cy_Object;

namespace lumide {

void InstallStylePane();
void RemoveStylePane();
// The frame's pane, null while it has no window.
CBarStyleProperty* FrameStylePane();
// The pane shows the object unless docking pane 3915 is closed.
void ShowInFrameStylePane(Cy_Object* object);

}  // namespace lumide
