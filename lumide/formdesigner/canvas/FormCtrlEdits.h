// The property pane's edits applied on the design canvas: the recorder
// that writes the form designer's document edits into the canvas host's
// pending undo group, and the one place where the group of an edit is
// closed. The handlers themselves are members of CQDFormCtrl
// (FormCtrlProperties.cpp: message 3024 and ApplyPropertyEdit;
// FormCtrlPositions.cpp: the selection's place, canvas moves and resizes,
// the end of sub-edit mode, the layout-name check).
#pragma once

#include "lumide/formdesigner/recorder/FormEditRecorder.h"
#include "lumide/formdesigner/edits/FormInitValues.h"
#include "lumide/formdesigner/edits/FormLayoutEdits.h"
#include "lumide/formdesigner/edits/FormTabOrder.h"
#include "lumide/formdesigner/layouts/FormLayouts.h"

class CQDFormCtrl;
class FormCtrlView;
class CTiUndoItem;

namespace lumide::formedits {

inline constexpr int kActionContentsDeleted = 14;
inline constexpr int kActionLayoutRemoved = 16;

// Every record goes into the canvas host's pending undo group of the
// moment (nothing while it has none, or while the group is locked).
// The object's "position1" as a rectangle; false when it cannot be read.
bool PositionRect(CTiObject* item, Cy_Rect& rect);

class PendingUndoRecorder : public FormEditRecorder {
public:
    explicit PendingUndoRecorder(CQDFormCtrl& canvas) : m_canvas(canvas) {}
    void RecordValue(int action, Cy_Object* object, const Cy_XString& name, const Cy_XString& before,
                     const Cy_XString& after) override;
    void RecordElement(int action, Cy_Object* owner, _xmlNode* before, _xmlNode* after) override;
    void RecordNamedElement(int action, Cy_Object* object, const Cy_XString& name, _xmlNode* before,
                            _xmlNode* after) override;
    void RecordBindValue(int action, const Cy_XString& id, const Cy_XString& name, const Cy_XString& before,
                         const Cy_XString& after) override;

private:
    CQDFormCtrl& m_canvas;
};

// The rows of the canvas's property pane and the engine's layout manager,
// as the entry and style writers ask for them.
class PaneRows : public LayoutEditSite {
public:
    PaneRows(CQDFormCtrl& canvas, const layouts::MergeProperty& merge);
    bool Merges() override { return static_cast<bool>(m_merge); }
    void Merge(Cy_Object* component, const Cy_XString& name, const Cy_XString* initial, const Cy_XString* element,
               const Cy_XString* layout) override;
    bool HasRow(const char* row) override;
    void MarkRow(const char* row, int set) override;
    void ColorRow(const char* row, int layoutValue) override;
    void ShowRowValue(const char* row, const Cy_XString& value) override;
    void PositionRowsFromEntry(CTiObject* item, _xmlNode* entry) override;

private:
    CQDFormCtrl& m_canvas;
    layouts::MergeProperty m_merge;
};

class PaneStyles : public StyleEditSite {
public:
    PaneStyles(CQDFormCtrl& canvas, FormEditRecorder& recorder, const layouts::MergeProperty& merge);
    FormEditRecorder* Recorder() override { return &m_recorder; }
    int Pseudo() override { return m_pseudo; }
    bool HasRow(const char* row) override;
    void MarkRow(const char* row, int set) override;
    void Merge(Cy_Object* component, const Cy_XString& name, const Cy_XString* initial, const Cy_XString* element,
               const Cy_XString* layout) override;

private:
    CQDFormCtrl& m_canvas;
    FormEditRecorder& m_recorder;
    layouts::MergeProperty m_merge;
    int m_pseudo = 1;
};

// The sites of the document-level writers over one canvas host: the
// property pane's rows, the layout its view shows (a named form layout, the
// selected sub layout of the sub-edited container), the design form and the
// engine's layout manager; every record goes into the pending group. The
// object is each of the writers' sites itself, and its members point into
// it: it is neither copied nor moved.
class CanvasEditSites : public MergeSite,
                        public SubEditSite,
                        public LayoutPropertySite,
                        public InitValueSite,
                        public TabOrderSite,
                        public FormLayoutSite {
public:
    explicit CanvasEditSites(CQDFormCtrl& canvas);
    CanvasEditSites(const CanvasEditSites&) = delete;
    CanvasEditSites& operator=(const CanvasEditSites&) = delete;

    // MergeSite (the default-layout flag and named layout shared with the
    // sub-edit and layout roads).
    bool Merges() override { return static_cast<bool>(merge); }
    void Merge(Cy_Object* component, const Cy_XString& name, const Cy_XString* initial, const Cy_XString* element,
               const Cy_XString* layout) override;
    bool DefaultLayoutShown() override;
    _xmlNode* CurrentNamedLayout() override;
    // SubEditSite
    LayoutEditSite& Rows() override { return rows; }
    StyleEditSite& Style() override { return styles; }
    Cy_XString SubLayoutName() override;
    Cy_XString RowDefault(const char* row) override;
    // LayoutPropertySite
    SubEditSite& Sub() override { return *this; }
    FormLayoutSite& Form() override { return *this; }
    bool HasView() override { return m_view != nullptr; }
    bool LayoutBarShown() override;
    void RecalcLayout() override;
    // InitValueSite (the style writer's site shared with the sub-edit road)
    MergeSite& Merging() override { return *this; }
    // TabOrderSite and FormLayoutSite
    FormEditRecorder* Recorder() override { return &recorder; }
    int OfferLayoutWrite(CTiObject* item, const Cy_XString& name, const Cy_XString& value) override;
    void SetLayoutSize(int width, int height, int stepCount, int addTracker) override;
    // FormLayoutSite and InitValueSite
    void ShowRowValue(const char* row, const Cy_XString& value) override { rows.ShowRowValue(row, value); }
    bool HasRow(const char* row) override;

    PendingUndoRecorder recorder;
    layouts::MergeProperty merge;
    PaneRows rows;
    PaneStyles styles;

private:
    CQDFormCtrl& m_canvas;
    FormCtrlView* m_view;
};

// Closes the edit's group: the pending group goes onto the view's design
// undo list (the sub-edit list while sub-edit mode runs) and a new empty
// one takes its place. 0, or -1 when nothing was recorded or the canvas has
// no view list.
int CloseEditGroup(CQDFormCtrl& canvas);

}  // namespace lumide::formedits
