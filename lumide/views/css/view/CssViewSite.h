// What the CSS view reaches outside itself: the design-time engine its
// preview runs in, the install folder the preview's template goes through,
// the output pane, the editor's CSS style, the tree's images, the "CSS
// Selector" toolbar, the property and style panes and the comment
// catalogue. A view reaches it through its view host, which the IDE's
// assembly answers from the main frame and its panes; without one the
// defaults answer as if no pane were there (and the preview has no
// engine).
#pragma once

#include "lumdesignmodel/util/TiMessages.h"
#include "lumbase/text/Cy_XString.h"
#include "lumstrings/strings/CString.h"

#include <string>
#include <vector>

class CImageList;
class CLumcodeedit;
class CQDView;
class CTiPropGrid;
class Cy_Object;
class Cy_PlatformGlobal;
class cssObject;

namespace lumide::css {

class CssViewSite {
public:
    virtual ~CssViewSite() = default;

    // The shared design-time engine of the default screen, made when
    // missing; null when there is none.
    virtual Cy_PlatformGlobal* DesignGlobal() { return nullptr; }
    virtual std::string InstallFolder() { return std::string(); }
    // An engine of the view's own, for a sheet of a theme: set up as the
    // project's engines are (its type definition and global variables,
    // its files trusted), with no application but the definition at the
    // path, loaded when it exists; null while no project is open or when
    // it cannot be made. The view holds it until ReleaseOwnGlobal.
    virtual Cy_PlatformGlobal* MakeOwnGlobal(const Cy_XString& /*applicationPath*/) { return nullptr; }
    virtual void ReleaseOwnGlobal(Cy_PlatformGlobal*) {}
    // "theme://" + item path of each image of the theme package at the
    // path (none when it cannot be read).
    virtual std::vector<std::string> ThemeImages(const CString& /*themePath*/) { return {}; }
    // A frame stand-in object for "MainFrame" or "ChildFrame", and the
    // name a preview object is listed under; null and empty by default.
    virtual Cy_Object* MakeFrameObject(const CString&) { return nullptr; }
    virtual CString TagNameOf(Cy_Object*) { return CString(); }

    // One line of the given kind for the output pane.
    virtual void AddOutputLine(int /*kind*/, const CString&) {}
    // The options' CSS fonts and colours on the editor.
    virtual void ApplyEditorStyle(CLumcodeedit&) {}
    // The images of the selector tree (null: none).
    virtual CImageList* TreeImages() { return nullptr; }
    virtual void CheckBookmarks(const CString& /*path*/, CLumcodeedit&) {}
    // The status-bar pane's text; the insert-mode pane for the editor.
    virtual void SetStatusPaneText(int, const CString&) {}
    virtual void UpdateInsertModePane(CLumcodeedit&) {}

    // Prints the editor's text under the title.
    virtual void PrintEditorText(CLumcodeedit&, const CString& /*title*/) {}
    // A command the project explorer takes while it has the keyboard
    // focus (Save); false when the focus is elsewhere.
    virtual bool RouteToProjectExplorer(UINT /*id*/, int /*code*/, void* /*extra*/) { return false; }

    // The "CSS Selector" toolbar, and whether a CSS view other than
    // `except` is open (the last one to close hides the toolbar).
    virtual bool IsSelectorToolbarVisible() { return false; }
    virtual void ShowSelectorToolbar(bool) {}
    virtual bool OtherCssViewOpen(const CQDView* /*except*/) { return false; }

    // The property pane: `rule`'s object shown for the view (null: the
    // pane cleared), its grid, and the object it shows.
    virtual void ShowRule(CQDView*, cssObject*) {}
    // The view goes: a pane that still shows it lets go of it.
    virtual void ForgetView(CQDView*) {}
    virtual CTiPropGrid* PropertyGrid() { return nullptr; }
    virtual Cy_Object* PropertyPaneObject() { return nullptr; }
    // The style property pane shows the object when it is open.
    virtual void ShowInStylePane(Cy_Object*) {}
    // A question for the user; the answer's button id.
    virtual int Ask(const CString& text, const char16_t* title, UINT style) { return MsgBox(text, title, style); }
    // The catalogue's comment on a property of a type ("" for none).
    virtual CString PropertyComment(const CString& /*type*/, const CString& /*property*/) { return CString(); }
};

}  // namespace lumide::css
