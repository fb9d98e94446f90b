// ProjectOpener: a project opened, reopened, closed and written, an
// application definition opened as a project or added to one, and the
// tree built of its services and applications. It holds the list in which
// the user picks the recovery copies to put back (not owned) and reaches
// the loaders, the paths and the neighbours through the model, which
// hands its open calls on to it (see CBarProjectModel.h).
#pragma once

#include "lumide/project/model/ports/ModelPart.h"

#include "lumbase/text/Cy_XString.h"
#include "platform/window/WinControls.h"

struct _xmlNode;

namespace lumide::project {

class AutoRecoverChooser;

class ProjectOpener : private ModelPart {
public:
    using ModelPart::ModelPart;

    // ---- LoadItems.cpp ----
    int LoadServices(_xmlNode* services, HTREEITEM projectItem);
    HTREEITEM LoadAdlItem(const char* path, HTREEITEM parent);
    int BuildAdlTree(_xmlNode* application, HTREEITEM item);

    void SetRecoverChooser(AutoRecoverChooser* chooser) { m_recoverChooser = chooser; }

    // ---- ProjectOpen.cpp ----
    void SetStatus(const char* text);
    // The end of an open that failed after the project item was made.
    int FailOpen(const char* path);
    // text: the project's text, opened in place of its file (a project
    // built in memory that could not be written beside its application).
    int OpenProject(const char* path, const Cy_XString* text = nullptr);
    int OpenProjectContents(const char* path);
    int CloseProject(bool reopening);
    int ReopenProject();
    int WriteProjectFile(const char* projectPath, const char* id, const char* adlPath, const char* typedefUrl,
                         const char* globalsUrl);
    int OpenAdlAsProject(const char* adlPath);
    int AddAdlToProject(const char* id, const char* adlPath);

private:
    AutoRecoverChooser* m_recoverChooser = nullptr;
};

} // namespace lumide::project
