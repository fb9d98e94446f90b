// The global dataset view joined to the shell: template 133 makes
// CGlobalDatasetView, and each view's site answers from the project pane's
// model (the global variables file and its "Datasets" folder), the
// design-time engines, the property pane, the output pane and the dataset
// contents editor. The program calls InstallGlobalDatasetViews once
// before the application starts.
#pragma once

class CQDView;
class CTiObject;

namespace lumide {

namespace globalds {
class GlobalDatasetViews;
}

void InstallGlobalDatasetViews();
void RemoveGlobalDatasetViews();
// The makers of the views' sites, which the assembled view host answers.
globalds::GlobalDatasetViews& FrameGlobalDatasetViews();
// The view opened (or found) on the project's global variables file,
// showing the dataset, folder or column item's dataset; null when the
// project has no such file.
CQDView* OpenGlobalDatasetViewOn(CTiObject* object);

}  // namespace lumide
