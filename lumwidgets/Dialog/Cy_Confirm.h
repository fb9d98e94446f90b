// Cy_Confirm: the modal yes/no box ("Confirm"). An alert with a second
// button, "cancelbutton", six pixels right of the OK button, and a result:
// each closing handler stores 1 (accept) or 0 (decline or close) as the
// owner frame's return value before it destroys the frame's window, and
// the platform hands script a boolean made of it.
//
//   handler                key          stored  closes
//   close button click                  0       yes
//   OK button click                     1       yes
//   cancel button click                 0       yes
//   OK button key          Tab          -       no (focus to cancel)
//                          Enter        1       yes
//                          Escape       0       yes
//   cancel button key      Tab          -       no (focus to OK)
//                          Enter/Escape 0       yes
#pragma once

#include "lumwidgets/Dialog/Cy_Alert.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_Confirm : public Cy_Alert {
    CY_DECLARE_WIDGET_CLASS(Cy_Confirm, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    // The result values the box stores.
    static constexpr int32_t kAccept = 1;
    static constexpr int32_t kDecline = 0;

    Cy_Confirm() = default;
    ~Cy_Confirm() override;

    void OnDestroy() override;
    int32_t OnCreated() override;
    int32_t OnCreateCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnCreateSubCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnDestroyCanvas(Cy_Object* canvas) override;
    int32_t OnDestroySubCanvas(Cy_Object* canvas) override;
    // Raises the name-change and focus notices; the buttons keep their
    // own focus.
    int32_t onchange_focus(void* info) override;
    int32_t OnRecalcLayout() override;
    // Two buttons and their gaps: 2 × width + 18 by height + 4.
    Cy_Size GetButtonAreaSize() override;
    // OK and cancel lead to each other, whichever the direction.
    Cy_Component* GetNextInnerComp(Cy_Component* from, int forward) override;
    int32_t OnCloseButtonClick(const Cy_Object* sender, Cy_Object* info) override;
    int32_t OnOKButtonClick(const Cy_Object* sender, Cy_Object* info) override;
    int32_t OnOKButtonKeyDown(const Cy_Object* sender, Cy_Object* info) override;

    // --- the operations this class adds, in their fixed order ---------------------------
    virtual int32_t get_cancelbuttontext(Cy_Variant& out);
    virtual int32_t set_cancelbuttontext(const Cy_Variant& value);
    virtual int32_t OnCancelButtonClick(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnCancelButtonKeyDown(const Cy_Object* sender, Cy_Object* info);

    int32_t get_cancelbutton(Cy_Variant& out);
    Cy_Button* GetCancelButton() const { return m_cancelButton.Get(); }

    Cy_StyleProperty cancelbuttontext;

protected:
    // Stores the result and closes.
    void Answer(int32_t result) { CloseFrame(&result); }

    Cy_ObjectPtrT<Cy_Button> m_cancelButton;
};
