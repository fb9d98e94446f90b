// The design canvas host's test scene (FormCtrlScene.h).
#include "tests/formdesigner/canvas/FormCtrlScene.h"

#include "lumide/options/ConfigFile.h"
#include "lumide/resources/IdeResources.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "platform/window/WinUser.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

// Builds and takes down what a design canvas needs in a test: a form file on disk, the form item
// opened from it, the engine scene, a profile and a visible frame. SetUp stops short of the
// canvas; MakeCanvas then loads whatever item holds at that moment, so a derived fixture may put
// another item there first. TearDown runs from the dependent to the depended on: canvas, item,
// frame, scene, data home. It also resets the form site, the design options and XDG_CONFIG_HOME,
// which outlive one fixture object.
std::string FormCtrlFixture::FormText() const
{
    return R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version="1.3">
  <Form id="design" left="0" top="0" width="400" height="300">
    <Layout>
      <Button id="A" left="40" top="30" width="100" height="40" text="A"/>
      <Button id="B" left="146" top="30" width="100" height="40" text="B"/>
    </Layout>
    <Objects>
      <Dataset id="ds1"/>
    </Objects>
  </Form>
</FDL>)";
}

Cy_ObjectPtrT<CTiFDLItem> FormCtrlFixture::OpenFormItem(const std::string& text)
{
    // An output stream does not create folders, so Base has to exist before the file is written.
    std::filesystem::create_directories(Path("Base"));
    formPath = Path("Base/design.jfdl");
    // The temporary stream closes at the end of this statement, which puts the whole text on disk
    // before Open reads it.
    std::ofstream(formPath, std::ios::binary) << text;
    Cy_ObjectPtrT<CTiFDLItem> opened(new CTiFDLItem());
    if (!opened->Open(Cy_XString(formPath.c_str()), 127))
        return Cy_ObjectPtrT<CTiFDLItem>();
    return opened;
}

void FormCtrlFixture::SetUp()
{
    ModelTest::SetUp();
    home.emplace(Path("home"));
    // The old value is copied into a string because setenv may invalidate the pointer that getenv
    // returned.
    if (const char* old = std::getenv("XDG_CONFIG_HOME"))
        oldConfigHome = old;
    ::setenv("XDG_CONFIG_HOME", Path("config").c_str(), 1);
    scene.emplace();
    item = OpenFormItem(FormText());
    ASSERT_TRUE(item);
    ASSERT_TRUE(scene->Ready());
    LumRegisterControlClasses();
    lumide::RegisterIdeResources();
    profile.SetRegistryKey(u"Lumetra");
    profile.m_pszProfileName = u"FormCtrlTest";
    frameSites.profile = [this] { return &profile; };
    frameSites.platformGlobal = [this](const Cy_XString&) { return scene->Global(); };
    ASSERT_TRUE(frame.CreateEx(0, nullptr, u"frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 900, 700),
                               nullptr, 0));
}

void FormCtrlFixture::MakeCanvas(bool load)
{
    canvas = std::make_unique<CQDFormCtrl>(&frame, frameSites.Sites());
    ASSERT_TRUE(canvas->Create(QDFORMCTRL_DIALOG, &frame));
    canvas->SetView(&view);
    canvas->SetWindowPos(nullptr, 0, 0, 800, 600, SWP_NOZORDER | SWP_SHOWWINDOW);
    if (load)
        ASSERT_EQ(canvas->LoadForm(item.Get(), nullptr), 1);
}

void FormCtrlFixture::SetDesignOptions(const std::array<int32_t, 10>& v)
{
    // The array follows the order listed in the header, which is not grouped by owner: v[7] and
    // v[8] go to the layout manager, while v[9] returns to the general options.
    COptDesignGeneral& general = GetOptionItems().designGeneral;
    COptLayoutManager& layout = GetOptionItems().layoutManager;
    general.gridsize = v[0];
    general.dots = v[1];
    general.fitto = v[2];
    general.magnetic = v[3];
    general.ruler = v[4];
    general.guidelines = v[5];
    general.mousepos = v[6];
    layout.stepedit = v[7];
    layout.border = v[8];
    general.undomax = v[9];
}

void FormCtrlFixture::TearDown()
{
    if (canvas && canvas->GetSafeHwnd())
        canvas->DestroyWindow();
    canvas.reset();
    item = nullptr;
    if (frame.GetSafeHwnd())
        frame.DestroyWindow();
    CQDPIDFormBase::Site() = CQDFormSite();
    SetDesignOptions({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    scene.reset();
    home.reset();
    if (oldConfigHome)
        ::setenv("XDG_CONFIG_HOME", oldConfigHome->c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
    ModelTest::TearDown();
}
