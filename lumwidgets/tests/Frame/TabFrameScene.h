// A scene for the tab frame: a main frame made from a definition whose
// content frame is a "TabFrame", shown in a window of the scene, and the
// small readers the tab frame's tests share (page names in button order,
// script calls, the error information a call left).
#pragma once

#include "tests/Frame/MainFrameScene.h"

#include "lumwidgets/Frame/Cy_TabBase.h"
#include "lumwidgets/Frame/Cy_TabFrame.h"
#include "lumwidgets/Frame/Cy_TabFramePage.h"

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/value/Cy_Variant.h"

#include <string>
#include <vector>

namespace lum_tabframe_test {

class TabFrameScene : public lum_mainframe_test::MainFrameScene {
protected:
    // The tab frame of a main frame holding `tabFrame` (an element text),
    // shown at 0,0 in a 360 x 220 window of the scene.
    // A main frame made before is destroyed first; the window stays.
    Cy_TabFrame* MakeTabFrame(const std::string& tabFrame)
    {
        DropMainFrame();
        if (!m_root)
            m_root = MakeWindow(360, 220, 0xFFFFFFFF);
        Cy_MainFrame* main = MakeShown("<MainFrame>" + tabFrame + "</MainFrame>", Cy_Rect(0, 0, 360, 220), m_root);
        return main ? dynamic_cast<Cy_TabFrame*>(main->GetContentFrame()) : nullptr;
    }
    void DropMainFrame()
    {
        if (!m_main)
            return;
        m_main->Destroy();
        m_main->SetParentObject(nullptr);
        m_main = nullptr;
    }

    Cy_ContainerCanvas* m_root = nullptr;

    // A frame list of pages named by the letters of `names`, titled by the
    // upper-case letters.
    static std::string Pages(const std::string& names)
    {
        std::string text = "<TabFrame id=\"tabs\"><Frames>";
        for (char name : names)
            text += std::string("<TabFramePage id=\"") + name + "\" text=\"" + char(name - 'a' + 'A') + "\"/>";
        return text + "</Frames></TabFrame>";
    }

    static std::string Names(const Cy_TabFrame* frame)
    {
        std::string names;
        for (int i = 0; i < frame->GetPageCount(); ++i) {
            const char* name = frame->GetPage(i) ? frame->GetPage(i)->GetName() : nullptr;
            names += name ? name : "?";
        }
        return names;
    }

    static int32_t Call(Cy_Object* object, const char* method, std::vector<Cy_Variant> args, Cy_Variant& result)
    {
        return object->CallMethod(Cy_XString(method), args.data(), int(args.size()), result);
    }
    static Cy_Variant Text(const char* text) { return Cy_Variant(Cy_XString(text)); }
    static Cy_Variant Int(int value) { return Cy_Variant(int32_t(value)); }

    // The texts of the arguments an error result carries.
    static std::vector<std::string> ErrorArguments(const Cy_Variant& result)
    {
        std::vector<std::string> texts;
        auto* info = dynamic_cast<Cy_ErrorInfo*>(result.Deref().ToObject());
        if (!info)
            return texts;
        for (int i = 0; i < info->arguments.GetCount(); ++i)
            texts.emplace_back(info->arguments.GetAt(i).ToString().GetString());
        return texts;
    }
};

}  // namespace lum_tabframe_test
