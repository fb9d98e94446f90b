// A headless MDI scene for the frame, document and application tests: an
// application, its main MDI frame (800 x 600), and templates whose
// document, child frame and view record in one log which of them handled
// a command. Each level takes a command only while its switch is on, so a
// test chooses where routing should end.
#pragma once

#include "lummfc/app/CWinApp.h"
#include "lummfc/docview/CDocTemplate.h"
#include "lummfc/docview/CDocument.h"
#include "lummfc/docview/CView.h"
#include "lummfc/frame/CMDIFrameWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace frame_scene {

// The command every level maps, and one only the application maps.
inline constexpr UINT kSharedCommand = ID_FILE_SAVE;
inline constexpr UINT kAppOnlyCommand = 32001;

struct Switches {
    bool view = false;
    bool document = false;
    bool child = false;
    bool main = false;
    bool app = false;
};

std::vector<std::string>& Log();
Switches& Takes();

class SceneDoc : public CDocument {
    LUM_DECLARE_DYNCREATE(SceneDoc)
public:
    BOOL OnOpenDocument(LPCWSTR lpszPathName) override;
    int AskToSave(const CString& prompt) override;
    BOOL OnSaveDocument(LPCWSTR lpszPathName) override;
    BOOL OnShared(UINT nID);
    // The answer AskToSave gives, and the paths saved.
    static int s_answer;
    static std::vector<std::u16string> s_saved;
    static std::vector<std::u16string> s_opened;
    LUM_DECLARE_MESSAGE_MAP()
};

class SceneView : public CView {
    LUM_DECLARE_DYNCREATE(SceneView)
public:
    BOOL OnShared(UINT nID);
    LUM_DECLARE_MESSAGE_MAP()
};

class SceneChild : public CMDIChildWnd {
    LUM_DECLARE_DYNCREATE(SceneChild)
public:
    BOOL OnShared(UINT nID);
    LUM_DECLARE_MESSAGE_MAP()
};

class SceneMain : public CMDIFrameWnd {
    LUM_DECLARE_DYNCREATE(SceneMain)
public:
    BOOL OnShared(UINT nID);
    // Shortcuts come as WM_COMMAND with 1 in the high word.
    void OnShortcut();
    LUM_DECLARE_MESSAGE_MAP()
};

class SceneApp : public CWinApp {
public:
    SceneApp() : CWinApp(u"Scene") {}
    BOOL OnShared(UINT nID);
    void OnAppOnly();
    BOOL OnIdle(LONG lCount) override;
    std::vector<LONG> idleCounts;
    LUM_DECLARE_MESSAGE_MAP()
};

class FrameScene : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A template of the scene's classes with a document string.
    CMultiDocTemplate* AddTemplate(UINT id, const char16_t* docStrings);
    // Runs every message waiting, as the pump would (PreTranslateMessage
    // first); not the idle work.
    void Pump();
    static RECT ChildRect(CWnd* child);

    std::unique_ptr<SceneApp> app;
    SceneMain* main = nullptr;
};

}  // namespace frame_scene
