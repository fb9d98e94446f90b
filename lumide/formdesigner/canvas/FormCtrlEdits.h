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

class CQDFormCtrl;
class CTiUndoItem;

namespace lumide::formedits {

inline constexpr int kActionContentsDeleted = 14;
inline constexpr int kActionLayoutRemoved = 16;

// Every record goes into the canvas host's pending undo group of the
// moment (nothing while it has none, or while the group is locked).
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

// The sites of the document-level writers over one canvas host: the
// property pane's rows, the layout its view shows (a named form layout, the
// selected sub layout of the sub-edited container), the design form and the
// engine's layout manager; every record goes into the pending group. The
// sites point into the object: it is neither copied nor moved.
class CanvasEditSites {
public:
    explicit CanvasEditSites(CQDFormCtrl& canvas);
    CanvasEditSites(const CanvasEditSites&) = delete;
    CanvasEditSites& operator=(const CanvasEditSites&) = delete;

    PendingUndoRecorder recorder;
    LayoutPropertySite layout;
    TabOrderSite tabOrder;
    InitValueSite initValue;
};

// Closes the edit's group: the pending group goes onto the view's design
// undo list (the sub-edit list while sub-edit mode runs) and a new empty
// one takes its place. 0, or -1 when nothing was recorded or the canvas has
// no view list.
int CloseEditGroup(CQDFormCtrl& canvas);

}  // namespace lumide::formedits
