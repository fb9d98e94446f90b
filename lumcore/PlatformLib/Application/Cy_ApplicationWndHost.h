// Cy_ApplicationWndHost: the application object as the platform window and
// the forms reach it. The application object owns one and hands it to its
// platform global when it is built (unless the global already has a host),
// and takes it back when it is destroyed; every operation answers "nothing
// done" once the application object is gone.
#pragma once

#include "lumcore/PlatformLib/AppServices/Cy_PlatformWndHost.h"

class Cy_ApplicationObject;

class Cy_ApplicationWndHost : public Cy_PlatformWndHost {
public:
    explicit Cy_ApplicationWndHost(Cy_ApplicationObject* application) : m_application(application) {}
    // The application object is going away.
    void Detach() { m_application = nullptr; }

    int HasApplicationObject() override;
    Cy_Object* GetApplicationObject() override;
    std::vector<Cy_Object*> GetTrayObjects() override;
    int HasPopupFrame(Cy_FormBase* form) override;
    void UpdateOpenFrameList(Cy_FormBase* form) override;
    int GetOpenFrameCount() override;
    void ShowDialog(int kind, const Cy_XString& message, const Cy_XString& title, Cy_Object* opener,
                    const Cy_XString& type, int32_t extra, Cy_Variant& result) override;
    int CanAccessNonPrivate(int kind) override;
    int CallUserConfirm(const Cy_XString& target, int kind) override;
    void OnCopyData(Cy_Object* object, const std::u16string& text, int32_t value) override;
    void FireExitEvent() override;
    void FireDuplicateExecutionEvent() override;
    UINT GetRegisterMessage() override;
    int ShowTooltipPopup(Cy_Object* component, int x, int y, int type, const Cy_XString& text) override;
    int ShowTooltipPopupInRect(Cy_Object* component, int x, int y, const Cy_Rect& rect, int type,
                               const Cy_XString& text) override;
    int HideTooltipPopup() override;
    int IsShowTooltipPopup() override;
    int GetUseContextmenuValue() override;
    void OpenContextMenu(Cy_FormBase* form, int x, int y) override;

private:
    Cy_ApplicationObject* m_application;
};
