// FormViewSites: the sites a form view is made over, one reference a
// concern, as the assembly's class record of form views hands them over
// (FormViewAssembly.cpp). The view keeps each for its life and passes some
// on: the format site to its format operations, the binding, contents
// editor, canvas and design form sites to its canvas.
#pragma once

#include "lumide/core/CanvasSites.h"
#include "lumide/core/DesignFormSites.h"

namespace lumide::views {
class ScriptEditorHost;
}

namespace lumide {

class BindingSite;
class ComponentToolsSite;
class ContentsEditorSite;
class FormFrameSite;
class FormPanesSite;
class FormSaveSite;
class FormTreeSite;
class FormatSite;
class LayoutStripSite;
class ScriptPageSite;

struct FormViewSites {
    FormSaveSite& save;
    LayoutStripSite& strip;
    FormatSite& format;
    BindingSite& binding;
    ContentsEditorSite& contents;
    views::ScriptEditorHost& scriptHost;
    FormFrameSite& frame;
    ComponentToolsSite& tools;
    FormPanesSite& panes;
    FormTreeSite& tree;
    ScriptPageSite& script;
    DesignFormSites designForm = {};
    CanvasSites canvas = {};
};

}  // namespace lumide
