// A scene for the frame's bars and cover: the platform global with the
// library's classes registered from its own table, and frames made as the
// application makes them on the frame base, whose title bar, status bar and
// cover are the library's own, made by class name. The frame notes the
// handler calls its bars make and gives the texts they show.
#pragma once

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Form/Cy_CoverForm.h"
#include "lumwidgets/Form/Cy_StatusbarForm.h"
#include "lumwidgets/Form/Cy_TitlebarForm.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "tests/PlatformLib/Window/Cy_PaintScene.h"
#include "platform/module/Module.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace lum_bars_test {

class BarFrame : public Cy_FrameBase {
public:
    void OnSystemError(int, int32_t code, const char*, int, std::initializer_list<Cy_FmtArg>) override
    {
        reports.push_back(code);
    }
    int32_t onminimize(const Cy_Object*, Cy_EventInfo*) override { return Note("minimize"); }
    int32_t onmaximize(const Cy_Object*, Cy_EventInfo*) override { return Note("maximize"); }
    int32_t onrestore(const Cy_Object*, Cy_EventInfo*) override { return Note("restore"); }
    int32_t onclose(const Cy_Object*, Cy_EventInfo*) override { return Note("close"); }
    // As the library's frames make their cover.
    Cy_Object* CreateCoverForm() override { return Cy_CoverForm::CreateFor(*this); }
    int32_t GetTitleText(Cy_XString& out, int) override
    {
        out = Cy_XString(title.c_str());
        return 0;
    }
    int32_t GetStatusText(Cy_XString& out, int) override
    {
        out = Cy_XString(status.c_str());
        return 0;
    }
    int IsResizable() override { return resizable; }
    Cy_FormBase* GetMainForm() override { return mainForm; }
    Cy_FrameBase* GetActiveFrame() override { return activeFrame; }
    int32_t SetGrabCursor(Cy_Point& point) override
    {
        grabPoints.push_back(point);
        return 0;
    }

    std::vector<std::string> calls;
    std::vector<int32_t> reports;
    std::vector<Cy_Point> grabPoints;
    std::string title;
    std::string status;
    int resizable = 1;
    // Not held: the scene owns every frame it makes.
    Cy_FormBase* mainForm = nullptr;
    Cy_FrameBase* activeFrame = nullptr;

private:
    int32_t Note(const char* call)
    {
        calls.emplace_back(call);
        return 0;
    }
};

class BarsScene : public cy_paint_test::PaintScene {
protected:
    void SetUp() override
    {
        cy_paint_test::PaintScene::SetUp();
        if (IsSkipped())
            return;
        if (m_withPlatformWindow) {
            // Init makes the platform window posted messages come back
            // through.
            m_folder = ::testing::TempDir() + "bars-" + std::to_string(::getpid());
            std::filesystem::create_directories(m_folder);
            ASSERT_EQ(m_global->Init(Cy_XString((m_folder + "/").c_str()), Cy_XString(), Cy_XString()), 0);
            ASSERT_NE(m_global->GetEngineWindow(), nullptr);
        }
        ASSERT_EQ(m_global->InitClassRegistry(), 0);
        m_library = plat::LoadModule("lumwidgets");
        ASSERT_NE(m_library, nullptr);
        ASSERT_EQ(m_global->RegisterModuleClasses(m_library), 0);
    }

    void TearDown() override
    {
        for (auto it = m_frames.rbegin(); it != m_frames.rend(); ++it)
            (*it)->Destroy();
        m_frames.clear();
        // An initialised global holds itself until it is destroyed.
        if (m_global && m_withPlatformWindow)
            m_global->OnDestroy();
        else if (m_global)
            m_global->Close();
        cy_paint_test::PaintScene::TearDown();
        if (m_library)
            plat::FreeModule(m_library);
        if (!m_folder.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(m_folder, ignored);
        }
    }

    // A created frame at rect with the bars asked for, inside parent's
    // canvas when given; laid out.
    BarFrame* MakeFrame(const Cy_Rect& rect, int titleBar, int statusBar, Cy_Canvas* parent = nullptr)
    {
        Cy_ObjectPtrT<BarFrame> frame(new BarFrame());
        Cy_Variant args[1];
        args[0].SetObject(m_global, 0);
        EXPECT_EQ(frame->RunOnCreate(nullptr, nullptr, args, 1), 0);
        frame->position->SetValueRect(rect);
        frame->SetShowTitleBarFlag(titleBar);
        frame->SetShowStatusBarFlag(statusBar);
        EXPECT_NE(frame->CreateComponentCanvas(frame.Get(), parent, nullptr), nullptr);
        frame->statusFlags = CY_COMPONENT_CREATING;
        (void)frame->RunOnCreated();
        frame->Cy_Component::MovePosition(rect);
        (void)frame->OnRecalcLayout();
        m_frames.push_back(frame);
        return frame.Get();
    }

    static Cy_TitlebarForm* TitleOf(Cy_FrameBase* frame)
    {
        return dynamic_cast<Cy_TitlebarForm*>(frame->GetTitlebar());
    }
    static Cy_StatusbarForm* StatusOf(Cy_FrameBase* frame)
    {
        return dynamic_cast<Cy_StatusbarForm*>(frame->GetStatusbar());
    }

    // A script call of a member by name with integer arguments: its result
    // code.
    static int32_t Call(Cy_Object* object, const char* method, std::vector<Cy_Variant> args)
    {
        Cy_Variant result;
        return object->CallMethod(Cy_XString(method), args.data(), int(args.size()), result);
    }

    // Set by a fixture whose tests post through the platform window.
    bool m_withPlatformWindow = false;
    std::string m_folder;
    plat::ModuleHandle m_library = nullptr;
    std::vector<Cy_ObjectPtrT<BarFrame>> m_frames;
};

}  // namespace lum_bars_test
