// The form view's test scene: a main frame holding form views over the
// design canvas's scene (its engine, profile and form file), the view
// host and the view's frame end recorded, and helpers that open the
// fixture's form item, or another one, in a new view.
#pragma once

#include "tests/formdesigner/canvas/FormCtrlScene.h"
#include "tests/views/doubles/RecordingViewHost.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumide/controls/tab/QdZoomButtonTheme.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/formdesigner/view/FormViewPanes.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/views/script/CScriptEditor.h"
#include "lummfc/frame/CFrameWnd.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinScroll.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <fstream>
#include <string>
#include <vector>

namespace form_design_view_test {

using namespace lumide::formview;

// A canvas host that answers the panes' messages itself: 1000 plus the
// message's low digits plus wParam, recording what reached it.
class AnsweringCanvas : public CQDFormCtrl {
public:
    explicit AnsweringCanvas(CWnd* parent) : CQDFormCtrl(parent) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kMsgPropertyChanged || message == kMsgIsIdUsed || message == kMsgIsLayoutNameUsed) {
            heard.push_back({message, wParam, lParam});
            return LRESULT(1000 + message % 100 + wParam);
        }
        return CQDFormCtrl::WindowProc(message, wParam, lParam);
    }
    struct Heard {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<Heard> heard;
};

class AnsweringView : public CFormDesignView {
public:
    AnsweringCanvas* canvas = nullptr;

protected:
    std::unique_ptr<CQDFormCtrl> MakeCanvasHost() override
    {
        auto made = std::make_unique<AnsweringCanvas>(this);
        canvas = made.get();
        return made;
    }
};

constexpr char kOneLayout[] = "    <Layout>\n"
                              "      <Button id=\"A\" left=\"40\" top=\"30\" width=\"100\" height=\"40\" text=\"A\"/>\n"
                              "    </Layout>\n";

inline std::string FormWith(const char* root, const char* version, const char* layouts = kOneLayout)
{
    std::string text = std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<") + root;
    if (version)
        text += std::string(" version=\"") + version + "\"";
    text += ">\n  <Form id=\"design\" titletext=\"Orders\" left=\"0\" top=\"0\" width=\"400\" height=\"300\">\n";
    text += layouts;
    text += "    <Script type=\"vexlang5.0\"><![CDATA[function f() { return 1; }]]></Script>\n"
            "  </Form>\n</";
    return text + root + ">";
}

// The view host with one file item per tree item (the default one for
// any other).
class ItemsViewHost : public lumide::views::tests::RecordingViewHost {
public:
    CTiFileItem* GetTreeFileItem(HTREEITEM treeItem) override
    {
        auto at = items.find(treeItem);
        return at != items.end() ? at->second : fileItem;
    }
    // No frame accelerators here: keys typed on the script page reach its
    // editor.
    bool TranslateMainAccelerator(MSG*) override { return false; }
    std::map<HTREEITEM, CTiFileItem*> items;
};



class FormViewFixture : public FormCtrlFixture {
protected:
    std::string FormText() const override { return FormWith("FDL", "1.5"); }

    void SetUp() override
    {
        FormCtrlFixture::SetUp();
        if (HasFatalFailure())
            return;
        host.fileItem = item.Get();
        mainFrame = new CFrameWnd();
        ASSERT_TRUE(mainFrame->Create(nullptr, u"forms", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 900, 700)));
        application = new CTiObject();
        CQDFormCtrl::Site().currentApplication = [this] { return application.Get(); };
        CQDFormCtrl::Site().confirmUpgrade = [](CTiFDLItem*) { return 1; };
        CQDFormCtrl::Site().addMessage = [this](const Cy_XString& line) { outputLines += line.GetString(); };
        FormViewSite& site = CFormDesignView::Site();
        site.setLayoutRecord = [this](_xmlNode* layout, bool isDefault) {
            layoutRecords.push_back({layout, isDefault});
        };
        site.updateInsertModePane = [this](HWND window) { insertModeWindows.push_back(window); };
        site.isComponentToolbarShown = [this] { return toolbarShown; };
        site.showComponentToolbar = [this](bool show) { toolbarShown = show; };
        site.setPaneReadOnly = [this](FormViewPane pane, bool readOnly) {
            paneReadOnly[int(pane)] = readOnly ? 1 : 0;
        };
        site.setTreeItemText = [this](HTREEITEM, const CString& text) { treeTexts.push_back(text.ToUtf8()); };
        site.datasetPane = [this] { return &datasets; };
        ASSERT_TRUE(datasets.Create(mainFrame));
        ASSERT_TRUE(asked.empty());
    }
    void TearDown() override
    {
        for (CFormDesignView* view : views)
            if (::IsWindow(view->GetSafeHwnd()))
                view->DestroyWindow();
        views.clear();
        if (datasets.GetSafeHwnd())
            datasets.DestroyWindow();
        if (mainFrame && ::IsWindow(mainFrame->GetSafeHwnd()))
            mainFrame->DestroyWindow();
        CFormDesignView::Site() = FormViewSite();
        GetOptionItems().projectExplorer.showtabtitle = 0;
        GetOptionItems().projectExplorer.showtreetitle = 0;
        GetOptionItems().layoutManager.layoutstyle = 0;
        application = nullptr;
        FormCtrlFixture::TearDown();
    }

    // A view in the main frame, its windows set up (not opened).
    template <class View = CFormDesignView>
    View* MakeView(int width = 800, int height = 600)
    {
        auto* view = new View();
        if (!view->Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), mainFrame, 0xE900))
            return nullptr;
        view->SetAsker([this](const FormMessage& message) {
            asked.push_back(message);
            return IDOK;
        });
        views.push_back(view);
        return view;
    }
    // A view that opened the fixture's form item; null when it did not.
    template <class View = CFormDesignView>
    View* OpenView(int width = 800, int height = 600)
    {
        View* view = MakeView<View>(width, height);
        if (!view || view->OpenItem(kTreeItem) != 1)
            return nullptr;
        return view;
    }
    // A view of another form file, of the fixture's text, opened.
    CFormDesignView* OpenOther(const char* name)
    {
        std::filesystem::create_directories(Path("Base"));
        const std::string path = Path((std::string("Base/") + name + ".jfdl").c_str());
        std::ofstream(path, std::ios::binary) << FormText();
        Cy_ObjectPtrT<CTiFDLItem> other(new CTiFDLItem());
        if (!other->Open(Cy_XString(path.c_str()), 127))
            return nullptr;
        others.push_back(other);
        const auto treeItem = reinterpret_cast<HTREEITEM>(100 + others.size());
        host.items[treeItem] = other.Get();
        CFormDesignView* view = MakeView();
        return view && view->OpenItem(treeItem) == 1 ? view : nullptr;
    }
    // The item replaced by one of the given text.
    void UseForm(const std::string& text)
    {
        // The views made so far keep their item, as the project tree does.
        others.push_back(item);
        item = OpenFormItem(text);
        ASSERT_TRUE(item);
        host.fileItem = item.Get();
    }
    std::string DocumentText(CFormDesignView& view)
    {
        Cy_XString text;
        EXPECT_EQ(view.SaveXml(text), 1);
        return text.GetString();
    }

    static inline const HTREEITEM kTreeItem = reinterpret_cast<HTREEITEM>(1);
    ItemsViewHost host;
    std::vector<Cy_ObjectPtrT<CTiFDLItem>> others;
    CFrameWnd* mainFrame = nullptr;
    Cy_ObjectPtrT<CTiObject> application;
    std::vector<CFormDesignView*> views;
    std::vector<std::pair<_xmlNode*, bool>> layoutRecords;
    std::vector<HWND> insertModeWindows;
    bool toolbarShown = true;
    int paneReadOnly[3] = {-1, -1, -1};
    std::vector<std::string> treeTexts;
    CBarDataset datasets;
    std::vector<FormMessage> asked;
    std::string outputLines;
};

}  // namespace form_design_view_test
