// The form designer's view joined to the shell: template 129 makes
// CFormDesignView; the view's site (FormViewSite), its canvas's
// (CanvasSites) and the design form's (CQDFormSite) are answered from the
// main frame, its panes and the project pane's model; and every main frame
// broadcasts to the open form views through the views' site
// (core/FormViewsSite.h), which the program makes its application with.
// The program calls InstallFormViews once before the application starts.
#pragma once

namespace lumide {

class FormViewsSite;

void InstallFormViews();
// Puts the defaults back (the tests' undo).
void RemoveFormViews();
// The open form views as the frame broadcasts to them.
FormViewsSite& FormDesignViewsSite();

}  // namespace lumide
