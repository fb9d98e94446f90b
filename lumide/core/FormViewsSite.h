// FormViewsSite: what the main frame asks of the open form design views
// when the styles, the theme, the tools or the options they show change.
// The assembly implements it over the designer's views and hands it to the
// application, which gives it to the frame it makes; a frame made without
// one gets the answers below, under which nothing is refreshed.
#pragma once

#include <vector>

class CObject;
class CString;
class Cy_ApplicationObject;
class Cy_XString;

namespace lumide {

class FormViewsSite {
public:
    virtual ~FormViewsSite() = default;
    // The views of this application redraw fully; the others take it as
    // their application and apply their styles again.
    virtual void ApplyApplicationToForms(Cy_ApplicationObject*) {}
    // The views whose form names this style sheet (a full path) apply
    // their styles again.
    virtual void ReapplyStylesOfFile(const CString&) {}
    // The views served by the engine of this key (empty: every view)
    // load the theme and their styles again; a screen id narrows it to
    // the views that edit that screen's layout.
    virtual void ReloadViewsOfScreen(const Cy_XString& /*key*/, const Cy_XString& /*screen*/) {}
    // The views whose form uses one of these user components redraw
    // their design; the views of a form inheriting one open again. True
    // when any view was refreshed or reopened.
    virtual bool RefreshViewsForComponents(const std::vector<Cy_XString>& /*components*/) { return false; }
    // Every view back on the select tool with the form's tool state reset.
    virtual void ResetFormTools() {}
    // Every view's page tabs where the options put them.
    virtual void ApplyOptionsToForms() {}
    // The floating invisible-object panes kept in step with the view: the
    // others' closed (closeOthers), or the view's own shown again and the
    // others' floating ones hidden.
    virtual void SyncInvisibleObjectPanes(CObject* /*view*/, bool /*closeOthers*/) {}
};

}  // namespace lumide
