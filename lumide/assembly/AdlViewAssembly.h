// The application frame and menu views joined to the shell: templates 134
// and 135 make CAdlFrameView and CAdlMenuView, and their site (views/adl/AdlViewSite.h) answers from the
// project explorer's model (frames inserted, placed and taken out with
// their items and engine objects), the property, output and project panes
// and the project items' image list. The program calls InstallAdlViews
// once before the application starts.
#pragma once

#include "lumide/views/adl/AdlViewSite.h"

namespace lumide {

namespace project {
class CBarProjectModel;
}

// The frame items' half of the site over a project model: the frame's in
// the IDE, a test's own otherwise.
class ModelAdlViewSite : public views::AdlViewSite {
public:
    virtual project::CBarProjectModel* Model() = 0;
    CTiObject* InsertFrame(int type, CTiObject* parent, CTiObject* before) override;
    CTiObject* AddFrameItem(_xmlNode* element, int type, CTiObject* parent, int after) override;
    void DeleteFrameItem(CTiObject* object) override;
};

void InstallAdlViews();
// The frame views' site over the main frame, which the assembled view host
// answers.
views::AdlViewSite& FrameAdlViewSite();
// Puts the default back (the tests' undo).
void RemoveAdlViews();

}  // namespace lumide
