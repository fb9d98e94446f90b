// Gives the document views their neighbours (and the script editor panels
// theirs: the project pane's tree and the design-time engine's error
// texts and the main frame's accelerators): the views' host (ViewHost)
// answered from the main frame (its command bars, accelerators, MDI tabs
// and generation queue), the project pane's model (the tree's items and
// types, the active application, an item reloaded, the undo areas), the
// file lock manager, the project model's recovery copies and timer, and
// the property pane's pseudo state, and the image lists' item-type icons
// for the frames. What has no landed neighbour yet (the position panes,
// the menu bar's system-menu icon, the bookmarks and breakpoints panes,
// source control) keeps the host's harmless default. The program
// makes the application with the host, which makes its document templates
// with it.
//
// ViewRecoveryCopy is a document view as the recovery copies see it; the
// recovery timer's tick writes the copies of the document views through
// it too.
#pragma once

#include "lumide/project/model/ports/RecoveryView.h"

class CQDView;

namespace lumide::views {
class ScriptEditorHost;
}

namespace lumide {

class ViewHost;

ViewHost& AssembledViewHost();
// The script editor panels' host, which the form views the assembly makes
// give their panels.
views::ScriptEditorHost& AssembledScriptHost();

class ViewRecoveryCopy : public project::RecoveryView {
public:
    explicit ViewRecoveryCopy(CQDView& view) : m_view(view) {}
    bool HasWindow() const override;
    Kind GetKind() const override;
    bool GetCurrentText(Cy_XString& text) override;
    Cy_XString GetDocumentPath() const override;

private:
    CQDView& m_view;
};

}  // namespace lumide
