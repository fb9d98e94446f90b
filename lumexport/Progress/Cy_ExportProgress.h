// Cy_ExportProgress: the script class "ExportProgress", the small panel an
// export shows its progress on: a status text above a progress bar. The
// export object opens the library's progress form (EXPORTPROGRESS_FDL,
// Cy_ExportResource.h) in a child frame, finds this component in it, hands
// it the export's messages and drives its text and bar. The component only
// composes the two standard controls and sizes itself to the widest of the
// messages.
//
// Its children:
//   1. made in OnCreate, named "statustext" and "progressbar", without style
//      use of their own, added as child controls;
//   2. their canvases come with the component's canvas (the text at
//      0,0-150,20, the bar at 0,30-150,60, both sub-window canvases) and
//      are laid out by OnRecalcLayout;
//   3. when the component's canvas goes, each child is destroyed and let
//      go with it; the forwarding properties then do nothing.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumexport/Progress/Cy_ExportMessages.h"
#include "lumwidgets/Framework/Cy_ContainerComponent.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>
#include <optional>

class Cy_Painter;
class Cy_ProgressBar;
class Cy_Static;

class Cy_ExportProgress : public Cy_ContainerComponent {
    CY_DECLARE_WIDGET_CLASS(Cy_ExportProgress, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ExportProgress();
    ~Cy_ExportProgress() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // The messages of the export this panel shows, kept as a copy: a script
    // may hold the panel beyond the export object's life.
    void SetExportObject(const Cy_ExportMessages& messages) { m_messages = messages; }
    // Forgets them: the panel sizes itself as one without an export.
    void ClearExportObject() { m_messages.reset(); }
    bool HasExportObject() const { return m_messages.has_value(); }

    Cy_Static* GetStatusText() const { return m_statusText.Get(); }
    Cy_ProgressBar* GetProgressBar() const { return m_progressBar.Get(); }

    // --- lifecycle ------------------------------------------------------------------
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    int32_t OnCreated() override;
    void OnDestroy() override;
    // A container canvas inside the parent's at the component's rectangle;
    // null when none could be made.
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form) override;
    int32_t OnCreateSubCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnDestroySubCanvas(Cy_Object* canvas) override;

    // --- layout -----------------------------------------------------------------------
    // The text on the top 16 pixels of the client area (less the padding),
    // 2 below its top, the bar 18 high 2 below the text; nothing moves
    // while the area is empty.
    int32_t OnRecalcLayout() override;
    // Without a painter or without messages 200 x 40; else the border,
    // the padding (6 when there is none), the margin and the widest message
    // beside 42 pixels of text and bar, at least 200 x 40. 0.
    int32_t GetCalcComponentFitSize(Cy_Painter* painter, Cy_Rect& rect) override;

    // --- script surface: forwarded to the children, 0 without them ------------------------
    int32_t get_text(Cy_Variant& out);
    int32_t set_text(const Cy_Variant& value);
    int32_t get_max(Cy_Variant& out);
    int32_t set_max(const Cy_Variant& value);
    int32_t get_min(Cy_Variant& out);
    int32_t set_min(const Cy_Variant& value);
    int32_t get_pos(Cy_Variant& out);
    int32_t set_pos(const Cy_Variant& value);
    int32_t get_step(Cy_Variant& out);
    int32_t set_step(const Cy_Variant& value);
    int32_t get_statustext(Cy_Variant& out);
    int32_t get_progressbar(Cy_Variant& out);
    // Never made: always null.
    int32_t get_cancelbutton(Cy_Variant& out);

private:
    // A child control of the class, named, created with this component as
    // its parent and added to its controls; null when it cannot be made.
    Cy_Component* MakeChild(Cy_ClassObjectBase* classObject, const char* name);
    void PlaceChildCanvas(Cy_Component* child, const Cy_Rect& rect);
    void DropChild(Cy_Component* child);

    Cy_ObjectPtrT<Cy_Static> m_statusText;
    Cy_ObjectPtrT<Cy_ProgressBar> m_progressBar;
    Cy_ObjectPtr m_cancelButton;
    std::optional<Cy_ExportMessages> m_messages;
};
