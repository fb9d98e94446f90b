// The IDE's eleven document templates, in registration order: resource id,
// view class name and document string (seven fields: the filter and
// extension for the two kinds a user opens, a pseudo-extension for the
// others, by which the main frame finds a template by kind). Until the
// view libraries fill them, every template makes an empty document and the
// IDE's plain document view in its document frame (CQDFrameWnd), which
// registers with the view manager.
#pragma once

#include "lummfc/docview/CDocument.h"
#include "lummfc/docview/CView.h"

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
// view's class (template 186), or the IDE's plain document view while that
// is unfilled too; every template's frame is the IDE's document frame.
void SetTemplateViewClass(UINT id, CRuntimeClass* viewClass);
CRuntimeClass* GetTemplateViewClass(int index);

}  // namespace lumide

class CQDEmptyDocument : public CDocument {
    LUM_DECLARE_DYNCREATE(CQDEmptyDocument)
};

class CQDEmptyView : public CView {
    LUM_DECLARE_DYNCREATE(CQDEmptyView)
public:
    void OnDraw(CDC*) override {}
};
