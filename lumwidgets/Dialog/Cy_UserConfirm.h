// Cy_UserConfirm: the platform's trust question ("UserConfirm"). A
// confirm box with a check box ("checkbox") centred six pixels above the
// buttons; after the box closed on Yes, the platform calls getCheck() and,
// when it answers true, trusts the folder or the site from then on.
//
// Keys: Tab cycles OK → Cancel → check box → OK (Shift+Tab the other
// way); Escape declines wherever the focus is, the check box included.
// Nothing is trusted without Yes: Escape stores the "no" answer before it
// closes, so the platform never reads an answer the frame held before.
#pragma once

#include "lumwidgets/Button/Cy_CheckBox.h"
#include "lumwidgets/Dialog/Cy_Confirm.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include "lumbase/text/Cy_XString.h"

class Cy_UserConfirm : public Cy_Confirm {
    CY_DECLARE_WIDGET_CLASS(Cy_UserConfirm, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_UserConfirm() = default;
    ~Cy_UserConfirm() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // The check box's own creation, the confirm's, then its caption.
    int32_t OnCreated() override;
    // Tab as the alert moves it; Escape declines and closes. 1 when it
    // acted.
    int ProcessPreTranslateMsg(void* message) override;
    // The buttons, then the check box (made now, or the one a size
    // question made earlier, brought to the end of the child order).
    int32_t OnCreateSubCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnDestroySubCanvas(Cy_Object* canvas) override;
    int32_t OnRecalcLayout() override;
    // The confirm's fitted size, wider by the whole check box and taller
    // by it and its gap above the buttons.
    int32_t GetCalcComponentFitSize(Cy_Painter* painter, Cy_Rect& rect) override;
    Cy_Component* GetNextInnerComp(Cy_Component* from, int forward) override;

    // The check box and its caption; both 0 when the check box cannot be
    // made (the box has no canvas yet).
    Cy_Size GetCheckBoxSize(Cy_Painter* painter);

    int32_t get_checkboxtext(Cy_Variant& out);
    int32_t set_checkboxtext(const Cy_Variant& value);
    int32_t get_checkbox(Cy_Variant& out);
    // The check box's state as a boolean; -1, the result untouched, when
    // there is no check box.
    int32_t method_getCheck(const Cy_Variant* args, int argc, Cy_Variant& result);

    Cy_CheckBox* GetCheckBox() const { return m_checkBox.Get(); }

protected:
    // The message stands above the check box and its gap.
    int MessageBottomInset() override;

private:
    // The check box, made on the box's canvas when there is none yet.
    Cy_CheckBox* EnsureCheckBox();

    Cy_ObjectPtrT<Cy_CheckBox> m_checkBox;
    Cy_XString m_checkBoxText;
};
