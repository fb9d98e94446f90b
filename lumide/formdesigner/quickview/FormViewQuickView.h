// The quick view of an open form view: the view answers for its form
// (the item, the document, its unsaved state, the save, the layout shown
// and so the screen id) and hands what belongs to the frame (generation,
// the project and its generate folder, the runtime's start, the debugger,
// the variables dialog) to the frame's port.
#pragma once

#include "lumide/formdesigner/quickview/QuickViewForm.h"

class CFormDesignView;

namespace lumide::quickview {

class FormViewQuickViewPort : public QuickViewPort {
public:
    // frame: the frame's answers; null answers "none".
    FormViewQuickViewPort(CFormDesignView& view, QuickViewPort* frame) : m_view(view), m_frame(frame ? *frame : m_none) {}

    void CommitPropertyEdit() override { m_frame.CommitPropertyEdit(); }
    bool FormItem(QuickViewItem& item) override;
    bool IsModified() override;
    int Ask(const formview::FormMessage& message) override;
    // The view's document saved over its file.
    bool SaveForm() override;
    std::string GeneratedScriptPath() override { return m_frame.GeneratedScriptPath(); }
    void GenerateForm() override { m_frame.GenerateForm(); }
    int GeneratorState() override { return m_frame.GeneratorState(); }
    Cy_XString EmptyApplicationDefinitionPath() override { return m_frame.EmptyApplicationDefinitionPath(); }
    bool AskVariables(Cy_XString& text) override { return m_frame.AskVariables(text); }
    LaunchProject Project() override { return m_frame.Project(); }
    bool SuppressLaunchPopup() override { return m_frame.SuppressLaunchPopup(); }
    QuickViewLayouts Layouts() override;
    int DebugPort() override { return m_frame.DebugPort(); }
    bool StartUnderDebugger(const std::vector<std::string>& arguments) override
    {
        return m_frame.StartUnderDebugger(arguments);
    }
    bool StartRuntime(const std::vector<std::string>& arguments) override { return m_frame.StartRuntime(arguments); }
    ILaunchHost* LaunchHost() override { return m_frame.LaunchHost(); }
    void RefreshItem() override { m_frame.RefreshItem(); }

private:
    CFormDesignView& m_view;
    QuickViewPort m_none;
    QuickViewPort& m_frame;
};

// The view's "&QuickView" family through the frame's port: QuickViewForm
// over a FormViewQuickViewPort of the view, what a script page site's
// QuickView answers; 0 without a view.
int QuickViewOfForm(CFormDesignView* view, QuickViewPort* frame, int debug, int askVariables);

}  // namespace lumide::quickview
