// The contents editors' dialogs where the IDE asks for them: the bind item
// editor, the inner bind dialog and the generic contents editor for the
// design canvas's dataset binding, the chart contents editor for its
// contents command, the elliptical arc dialog for the graphic-path
// overlay, and the display text picker for the project explorer's service
// commands. Each runs modally over the main frame and answers as its
// caller's site expects.
#pragma once

#include "lumide/core/BindingSite.h"
#include "lumide/project/model/ports/ServicePrompts.h"

#include "lumbase/text/Cy_XString.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

class CBarDataset;
class Cy_Object;
struct _xmlNode;

namespace lumide::formedits {
struct ContentsEditorRequest;
}
namespace lumide::formbindings {
struct BindItemEditorRequest;
}

namespace lumide {

// The bind item editor: the root of the copy of `Bind` before the edit on
// OK (alive until the next call), null when cancelled.
_xmlNode* RunBindItemEditor(const formbindings::BindItemEditorRequest& request);
// The inner bind dialog: true on OK with the (property, value) pairs.
bool RunInnerBindDialog(Cy_Object* component, Cy_Object* dataset, std::vector<std::pair<Cy_XString, Cy_XString>>& pairs);
// The generic contents editor over a component's element and its
// `Dataset` child: true on OK with the new `Dataset` (alive until the next
// call).
bool RunContentsEditor(Cy_Object* component, _xmlNode* element, _xmlNode* dataset, _xmlNode*& result);
// The chart contents editor: true on OK with the Formats text.
bool RunChartEditor(const formedits::ContentsEditorRequest& request, Cy_XString& formats);
// The elliptical arc dialog over the five values: true on OK.
bool RunEllipticalArcDialog(std::array<int, 5>& values);

// The dataset pane (3918), CBarDataset over a dataset contents view: the
// dataset the form designer shows. Installed before the frame makes its
// panes; ShowDatasetItem attaches the dataset's item of the open form
// that holds it.
void InstallDatasetContentsPane();
void RemoveDatasetContentsPane();
void ShowDatasetInContentsPane(Cy_Object* dataset);
// The frame's dataset pane, null while it has none.
CBarDataset* MainFrameDatasetPane();

// The service commands' dialogs of the project explorer. The model list's
// filter has no dialog here yet and answers as cancelled.
class FrameServicePrompts : public project::ServicePrompts {
public:
    // The Enter Filter dialog; false when cancelled.
    bool EnterFilter(std::string& text) override;
    bool ChooseDisplayText(_xmlNode* columnInfo, std::string& text) override;
};

}  // namespace lumide
