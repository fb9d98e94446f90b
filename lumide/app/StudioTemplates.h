// The IDE's eleven document templates, in registration order: resource id,
// view class name and document string (seven fields: the filter and
// extension for the two kinds a user opens, a pseudo-extension for the
// others), by which the main frame finds a template by kind). Every
// template makes the IDE's document (CQDDocument) in its document frame
// (CQDFrameWnd); the view libraries fill in the view classes.
#pragma once

#include "lummfc/object/CObject.h"
#include "platform/window/WinDef.h"

namespace lumide {

struct TemplateRow {
    UINT id;
    const char* viewClass;
    const char16_t* docString;
};

inline constexpr int kTemplateCount = 11;
extern const TemplateRow kTemplateRows[kTemplateCount];

// Registers the rows' document strings in the application's string table.
void RegisterTemplateStrings();

// The view class a view library fills in for a template (by resource id),
// before the templates are registered. An unfilled slot opens the text
// view's class (template 186), or while that is unfilled too the views'
// base: CQDMDIView for the templates of one item of an application
// definition or the global variables, CQDView for the others.
void SetTemplateViewClass(UINT id, CRuntimeClass* viewClass);
CRuntimeClass* GetTemplateViewClass(int index);

}  // namespace lumide
