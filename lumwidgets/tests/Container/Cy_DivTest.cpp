// Tests of the Div: inline contents, sub-forms loaded from a url (local
// files in a scratch folder), the deferred load, the url errors and the
// bounds on nesting, and the variables a loaded root element brings.
#include "lumwidgets/Container/Cy_Div.h"

#include "tests/Form/FormScene.h"

#include "lumwidgets/Button/Cy_Button.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumcore/PlatformLib/App/Cy_PlatformEventHandler.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObjectList.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

using namespace lum_form_test;

namespace {

class DivTest : public FormScene {
protected:
    void SetUp() override
    {
        FormScene::SetUp();
        m_dir = std::filesystem::temp_directory_path() / ("div-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
        // Definitions load from the application's own folder.
        m_global->SetADLUrl(Cy_XString(("file://" + (m_dir / "start.jadl").string()).c_str()));
    }
    void TearDown() override
    {
        FormScene::TearDown();
        std::filesystem::remove_all(m_dir);
    }

    // A form definition file in the scratch folder; its address.
    std::string Write(const std::string& name, const std::string& formAttributes, const std::string& body)
    {
        std::ofstream(m_dir / name) << "<FDL version=\"2.0\"><Form id=\"" << name << "\" " << formAttributes
                                    << "><Layout>" << body << "</Layout></Form></FDL>";
        return "file://" + (m_dir / name).string();
    }

    Cy_Div* Div(const char* id = "d", Cy_FormBase* in = nullptr) { return Get<Cy_Div>(id, in); }

    static std::string Text(Cy_Object* object, const char* name)
    {
        Cy_Variant value;
        (void)object->GetProperty(Cy_XString(name), value);
        const Cy_XString text = value.Deref().ToString();
        return text.GetString() ? text.GetString() : "";
    }
    static int32_t Set(Cy_Object* object, const char* name, const std::string& text)
    {
        return object->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(text.c_str())));
    }

    std::filesystem::path m_dir;
};

TEST_F(DivTest, InlineChildrenAndClearingThemKeepTheCanvasPlace)
{
    Build(300, 200,
          "<Button id=\"before\" left=\"0\" top=\"0\" width=\"10\" height=\"10\"/>"
          "<Div id=\"d\" left=\"10\" top=\"10\" width=\"200\" height=\"100\" async=\"false\">"
          "<Layout><Button id=\"b1\" left=\"5\" top=\"5\" width=\"50\" height=\"20\"/></Layout>"
          "</Div>"
          "<Button id=\"after\" left=\"0\" top=\"150\" width=\"10\" height=\"10\"/>");
    Cy_Div* div = Div();
    ASSERT_NE(div, nullptr);
    EXPECT_EQ(div->GetAccessibleRole(0), 10);
    EXPECT_EQ(div->IsUrlLoaded(), 0);
    ASSERT_EQ(div->GetComponentObjectCount(), 1);
    EXPECT_NE(Get<Cy_Button>("b1", div), nullptr);
    // The resize button of the form is hidden in a Div.
    ASSERT_NE(div->GetResizeButton(), nullptr);
    EXPECT_EQ(div->GetResizeButton()->IsVisible(), 0);

    Cy_Canvas* container = div->GetComponentCanvas()->GetContainerParent();
    ASSERT_NE(container, nullptr);
    const int place = container->GetChildWindowPos(div->GetComponentCanvas());
    ASSERT_GE(place, 0);

    // The same (empty) url on inline contents reloads them: they go.
    EXPECT_EQ(Set(div, "url", ""), 0);
    EXPECT_EQ(div->GetComponentObjectCount(), 0);
    ASSERT_NE(div->GetComponentCanvas(), nullptr);
    EXPECT_EQ(container->GetChildWindowPos(div->GetComponentCanvas()), place);
    // Now empty, the same url again does nothing.
    EXPECT_EQ(Set(div, "url", ""), 0);
    EXPECT_EQ(div->GetComponentObjectCount(), 0);
}

// A Div written inline is no base of its own: its contents belong to the
// form that holds it, and that form's sheets style them (and the Div). A
// Div that loaded a url stays the base of what it loaded.
TEST_F(DivTest, InlineContentsBelongToTheHoldingFormAndTakeItsSheets)
{
    const std::string sub =
        Write("own.xfdl", "", "<Button id=\"inner\" left=\"1\" top=\"1\" width=\"30\" height=\"20\"/>");
    Build(300, 200,
          "<Div id=\"d\" left=\"10\" top=\"10\" width=\"200\" height=\"80\" cssclass=\"panel\"><Layout>"
          "<Button id=\"b1\" left=\"5\" top=\"5\" width=\"50\" height=\"20\" cssclass=\"tinted\"/></Layout></Div>"
          "<Div id=\"u\" left=\"10\" top=\"100\" width=\"200\" height=\"80\" async=\"false\" url=\"" +
              sub + "\"/>");
    Cy_Div* inline_ = Div();
    Cy_Div* loaded = Div("u");
    ASSERT_TRUE(inline_ && loaded);
    Cy_Button* button = Get<Cy_Button>("b1", inline_);
    Cy_Button* inner = Get<Cy_Button>("inner", loaded);
    ASSERT_TRUE(button && inner);
    EXPECT_EQ(inline_->IsValidBase(), 0);
    EXPECT_EQ(button->GetBaseForm(), form.Get());
    EXPECT_EQ(inline_->GetBaseForm(), form.Get());
    EXPECT_EQ(inner->GetBaseForm(), loaded);

    // Rules by class: the scene has no type definition to tell the sheet
    // its type names.
    Cy_ObjectPtrT<Cy_CSSObjectList> sheets = new Cy_CSSObjectList();
    ASSERT_EQ(sheets->AddStyle("app", ".tinted { color: #123456; } .panel { background: #abcdef; }"), 0);
    form->SetCSSObjectList(sheets.Get());
    (void)inline_->ApplyCSSObject(nullptr);
    (void)button->ApplyCSSObject(nullptr);
    // The value the style resolves to now, written as its text.
    auto current = [](Cy_VisualObject* object, const char* name) {
        Cy_Object* value = object->GetStyleRealValue(Cy_XString(name), 0).ToObject();
        Cy_XString text;
        if (value)
            (void)value->Save(text);
        return std::string(text.GetString() ? text.GetString() : "(none)");
    };
    auto written = [](Cy_Object* value, const char* text) {
        const Cy_ObjectPtr held(value);
        Cy_XString saved;
        (void)value->Load(Cy_XString(text));
        (void)value->Save(saved);
        return std::string(saved.GetString() ? saved.GetString() : "");
    };
    EXPECT_EQ(current(button, "color"), written(new Cy_Color(), "#123456"));
    EXPECT_EQ(current(inline_, "background"), written(new Cy_BackGround(), "#abcdef"));
    form->SetCSSObjectList(nullptr);
}

TEST_F(DivTest, AUrlAttributeLoadsDuringCreationEvenWhenAsync)
{
    const std::string sub = Write("sub.xfdl", "shade=\"7\" style=\"color:red;\"",
                                  "<Button id=\"inner\" left=\"1\" top=\"1\" width=\"30\" height=\"20\"/>");
    Build(300, 200, "<Div id=\"d\" left=\"10\" top=\"10\" width=\"200\" height=\"100\" async=\"true\" url=\"" + sub +
                        "\"/>");
    Cy_Div* div = Div();
    ASSERT_NE(div, nullptr);
    EXPECT_EQ(div->IsUrlLoaded(), 1);
    EXPECT_EQ(div->HasPendingLoad(), 0);
    EXPECT_NE(Get<Cy_Button>("inner", div), nullptr);
    EXPECT_EQ(Text(div, "url"), sub);
    // A root attribute that is no property became a variable of the Div;
    // "id" did not.
    EXPECT_EQ(Text(div, "shade"), "7");
    Cy_Variant none;
    EXPECT_NE(div->GetVariable(Cy_XString("sub.xfdl"), none, 0), 0);
    // Loaded contents draw no text.
    EXPECT_EQ(div->OnDrawClient(nullptr), 1);
}

TEST_F(DivTest, AsyncAssignmentsCollapseIntoOneLoadOfTheLast)
{
    const std::string first = Write("first.xfdl", "", "<Button id=\"one\" width=\"10\" height=\"10\"/>");
    const std::string second = Write("second.xfdl", "", "<Button id=\"two\" width=\"10\" height=\"10\"/>");
    const std::string third = Write("third.xfdl", "", "<Button id=\"three\" width=\"10\" height=\"10\"/>");
    Build(300, 200, "<Div id=\"d\" left=\"10\" top=\"10\" width=\"200\" height=\"100\"/>");
    Cy_Div* div = Div();
    ASSERT_NE(div, nullptr);
    for (const std::string& url : {first, second, third})
        EXPECT_EQ(Set(div, "url", url), 0);
    // Nothing loaded yet: without a platform window nothing was posted and
    // the requests wait in the list.
    EXPECT_EQ(div->IsUrlLoaded(), 0);
    EXPECT_EQ(div->HasPendingLoad(), 1);
    // What the handler of the load message does: one load, of the last url.
    EXPECT_EQ(div->LoadFormByUrl(0), 0);
    EXPECT_EQ(div->IsUrlLoaded(), 1);
    ASSERT_NE(Get<Cy_Button>("three", div), nullptr);
    EXPECT_EQ(Get<Cy_Button>("one", div), nullptr);
    // The new contents are on screen, inside the Div's canvas.
    Cy_Canvas* shown = Get<Cy_Button>("three", div)->GetComponentCanvas();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(Cy_Canvas::IsChild(div->GetComponentCanvas(), shown));
    EXPECT_EQ(div->HasPendingLoad(), 0);
    // A second message finds the list gone.
    EXPECT_EQ(div->LoadFormByUrl(0), 0);
    EXPECT_NE(Get<Cy_Button>("three", div), nullptr);
    // The same url on a loaded Div does nothing.
    EXPECT_EQ(Set(div, "url", third), 0);
    EXPECT_EQ(div->HasPendingLoad(), 0);
}

// The url-change effect: its first half before the load, the rest once
// the new contents stand.
TEST_F(DivTest, TheUrlChangeEffectFramesTheLoad)
{
    const std::string sub = Write("effect.xfdl", "", "<Button id=\"e\" width=\"10\" height=\"10\"/>");
    Build(300, 200, "<Div id=\"d\" left=\"10\" top=\"10\" width=\"200\" height=\"100\" async=\"false\"/>");
    Cy_Div* div = Div();
    ASSERT_NE(div, nullptr);
    std::vector<std::string> steps;
    Cy_ObjectPtrT<lum_button_test::EffectProbe> probe(new lum_button_test::EffectProbe(&steps));
    Cy_Variant effect;
    effect.SetObject(probe.Get(), 0);
    ASSERT_EQ(div->SetProperty(Cy_XString("urlchangeeffect"), effect), 0);
    ASSERT_EQ(div->UrlChangeAnimation(), probe.Get());
    EXPECT_EQ(Set(div, "url", sub), 0);
    EXPECT_EQ(div->IsUrlLoaded(), 1);
    EXPECT_EQ(steps, (std::vector<std::string>{"begin", "end", "run"}));
}

TEST_F(DivTest, ADestroyedDivLoadsNothing)
{
    const std::string sub = Write("late.xfdl", "", "<Button id=\"late\" width=\"10\" height=\"10\"/>");
    Build(300, 200, "<Div id=\"d\" left=\"10\" top=\"10\" width=\"200\" height=\"100\"/>");
    Cy_ObjectPtrT<Cy_Div> div(Div());
    ASSERT_TRUE(div);
    EXPECT_EQ(Set(div.Get(), "url", sub), 0);
    div->OnDestroy();
    EXPECT_EQ(div->LoadFormByUrl(0), 0);
    EXPECT_EQ(div->IsUrlLoaded(), 0);
    EXPECT_EQ(div->GetComponentObjectCount(), 0);
}

TEST_F(DivTest, UrlErrorsAndCodes)
{
    const std::string sub = Write("codes.xfdl", "", "<Button id=\"x\" width=\"10\" height=\"10\"/>");
    Build(300, 200,
          "<Div id=\"d\" left=\"10\" top=\"10\" width=\"200\" height=\"100\" async=\"false\" url=\"" + sub + "\"/>");
    Cy_Div* div = Div();
    ASSERT_NE(div, nullptr);
    ASSERT_EQ(div->IsUrlLoaded(), 1);

    // The address of the form the Div sits in, in another case: refused,
    // the old url and contents stay.
    EXPECT_EQ(Set(div, "url", "HTTP://HOST/app/forms.xfdl"), -1);
    EXPECT_EQ(Text(div, "url"), sub);
    EXPECT_NE(Get<Cy_Button>("x", div), nullptr);

    // A before-close handler that answers false keeps url and contents.
    ListenFormEvent({}, 0);
    Cy_EventObject* beforeClose = div->GetFormEvent("onbeforeclose", 1);
    ASSERT_NE(beforeClose, nullptr);
    listeners.emplace_back(new FormListener("onbeforeclose", &log, 0));
    beforeClose->AddHandler(listeners.back().Get(), CyEventHandler(&FormListener::Handle));
    (void)Set(div, "url", Write("other.xfdl", "", ""));
    EXPECT_EQ(Text(div, "url"), sub);
    EXPECT_NE(Get<Cy_Button>("x", div), nullptr);

    // applystyletype: a text that is no keyword stores "cascade,keep".
    EXPECT_EQ(Set(div, "applystyletype", "keep"), 0);
    EXPECT_EQ(Text(div, "applystyletype"), "keep");
    EXPECT_EQ(Set(div, "applystyletype", "bogus"), 0);
    EXPECT_EQ(Text(div, "applystyletype"), "cascade,keep");

    // A variable protected by flag bit 1 is not deleted.
    EXPECT_EQ(div->AddVariable(Cy_XString("kept"), Cy_Variant(int32_t(3)), 2), 0);
    EXPECT_EQ(div->DelVariable(Cy_XString("kept")), -1);
}

TEST_F(DivTest, ReloadAnswers)
{
    Build(300, 200, "<Div id=\"d\" left=\"10\" top=\"10\" width=\"200\" height=\"100\"/>");
    Cy_Div* div = Div();
    ASSERT_NE(div, nullptr);
    Cy_Variant result;
    // Created, nothing loaded, run by the form's script: 0.
    EXPECT_EQ(div->CallMethod(Cy_XString("reload"), nullptr, 0, result), 0);
    // Run by the Div's own script: 16, the script stops.
    div->SetRunBaseObject(div);
    EXPECT_EQ(div->CallMethod(Cy_XString("reload"), nullptr, 0, result), 16);
    // A Div made but never given a canvas.
    Cy_ObjectPtr lone(Cy_Div::GetClassObject()->CreateInstanceObject());
    EXPECT_EQ(lone->CallMethod(Cy_XString("reload"), nullptr, 0, result), int32_t(0x80010031u));
}

// Inline Divs nested levels deep, all with the id "d", the innermost
// loading url when one is given.
std::string DivChain(int levels, const std::string& url = "")
{
    std::string body;
    for (int i = 0; i < levels; ++i) {
        body += "<Div id=\"d\" left=\"0\" top=\"0\" width=\"100\" height=\"100\" async=\"false\"";
        if (i == levels - 1 && !url.empty())
            body += " url=\"" + url + "\"";
        body += "><Layout>";
    }
    for (int i = 0; i < levels; ++i)
        body += "</Layout></Div>";
    return body;
}

// Forms nest as deep as the build's stack allows (kCyMaxFormNesting), deeper
// than one definition file can write them (its parser takes elements 256
// deep, two to a Div): a Div's url carries the chain on. 200 nested Divs
// open with no error; beyond the cap the Div gets no contents, and the loss
// is reported to the application (0x80010018, naming the element and the
// cap), not left silent.
TEST_F(DivTest, NestingReachesTheCapAndIsReportedBeyondIt)
{
    struct ErrorHost : Cy_PlatformEventHandler {
        void ErrorReported(int32_t code, const Cy_XString& message) override
        {
            codes.push_back(uint32_t(code));
            messages.emplace_back(message.GetString() ? message.GetString() : "");
        }
        std::vector<uint32_t> codes;
        std::vector<std::string> messages;
    };
    struct Row {
        int files;  // of 100 nested Divs each, the last Div of one loading the next
        // The Divs built; past the cap, the form that holds them counts too.
        int built;
        size_t reports;
    };
    static constexpr char kCatalogue[] = R"xml(<?xml version="1.0" encoding="utf-8"?>
<ErrorDefine><Data><Language id="english"><Errors>
<Error id="0x80010018" msg="%s tag could not be loaded"/>
</Errors></Language></Data></ErrorDefine>)xml";
    const Cy_Buffer catalogue(reinterpret_cast<const unsigned char*>(kCatalogue), int(std::strlen(kCatalogue)));
    ASSERT_EQ(m_global->GetErrorAgent().Init(Cy_XString(), catalogue), 1);
    std::string next;
    for (int k = 3; k >= 2; --k)
        next = Write("chain" + std::to_string(k) + ".xfdl", "", DivChain(100, next));
    for (const Row row : {Row{2, 200, 0}, Row{3, kCyMaxFormNesting - 1, 1}}) {
        SCOPED_TRACE(row.files);
        const std::string inner = "file://" + (m_dir / ("chain" + std::to_string(5 - row.files) + ".xfdl")).string();
        ErrorHost host;
        m_global->SetPlatformEventHandler(&host);
        Build(300, 200, DivChain(100, row.files > 1 ? inner : ""));
        m_global->SetPlatformEventHandler(nullptr);
        int built = 0;
        for (Cy_FormBase* at = Div("d"); at; at = Div("d", at))
            ++built;
        EXPECT_EQ(built, row.built);
        EXPECT_EQ(host.codes, std::vector<uint32_t>(row.reports, 0x80010018u));
        for (const std::string& message : host.messages)
            EXPECT_EQ(message, "Div tag could not be loaded") << message;
        CyTestTearDownForm(*form);
        form->Destroy();
        form = nullptr;
        Window()->Destroy();
        Pump();
    }
}

// Pages that name each other (A holds a Div of B, B one of A) end: the
// Div whose url is already a form it sits in is refused.
TEST_F(DivTest, PagesThatNameEachOtherStop)
{
    const std::string a = "file://" + (m_dir / "a.xfdl").string();
    const std::string b = "file://" + (m_dir / "b.xfdl").string();
    Write("a.xfdl", "", "<Div id=\"inner\" width=\"100\" height=\"50\" url=\"" + b + "\"/>");
    Write("b.xfdl", "", "<Div id=\"inner\" width=\"100\" height=\"50\" url=\"" + a + "\"/>");
    Build(300, 200, "<Div id=\"d\" left=\"0\" top=\"0\" width=\"200\" height=\"100\" url=\"" + a + "\"/>");
    Cy_Div* outer = Div();
    ASSERT_NE(outer, nullptr);
    ASSERT_EQ(outer->IsUrlLoaded(), 1);
    Cy_Div* ofA = Div("inner", outer);
    ASSERT_NE(ofA, nullptr);
    EXPECT_EQ(ofA->IsUrlLoaded(), 1);
    Cy_Div* ofB = Div("inner", ofA);
    ASSERT_NE(ofB, nullptr);
    // B's Div names A, which holds it: not loaded.
    EXPECT_EQ(ofB->IsUrlLoaded(), 0);
    EXPECT_EQ(ofB->GetComponentObjectCount(), 0);
}

}  // namespace

namespace {

class DivPaint : public FormScene {};

// An empty Div shows its text in its padded client area, centred both
// ways without an align; one with a child shows none.
TEST_F(DivPaint, OnlyAnEmptyDivShowsItsText)
{
    Build(240, 100,
          R"(<Div id="empty" left="10" top="10" width="100" height="60" text="abc" color="#203040" )"
          R"(font="12 Dejavu Sans" padding="4 0 0 0" border="1 solid #808080"/>)"
          R"(<Div id="full" left="120" top="10" width="100" height="60" text="abc" color="#203040" )"
          R"(font="12 Dejavu Sans" border="1 solid #808080">)"
          R"(<Layout><Button id="b" left="10" top="10" width="60" height="24" text="ok"/></Layout></Div>)");
    ExpectFormScene(Presented(), "div-text", "Container");
    Cy_Div* empty = Get<Cy_Div>("empty");
    Cy_Div* full = Get<Cy_Div>("full");
    ASSERT_NE(empty, nullptr);
    ASSERT_NE(full, nullptr);
    ASSERT_NE(empty->GetComponentCanvas(), nullptr);
    EXPECT_EQ(empty->OnDrawClient(Window()->GetPainter()), 0);
    EXPECT_EQ(full->OnDrawClient(Window()->GetPainter()), 1);
}

}  // namespace

// Creating nested Divs costs what creating as many side by side does: no
// walk over a Div's contents runs again for every Div around it. (Each
// level of nesting once doubled the work: 20 levels took seconds.)
TEST_F(DivTest, NestedDivsCostWhatSideBySideDivsCost)
{
    constexpr int kCount = 22;
    const auto buildSeconds = [this](bool nested) {
        std::string body;
        for (int i = 0; i < kCount; ++i) {
            body += "<Div id=\"d" + std::to_string(i) +
                    "\" left=\"1\" top=\"1\" width=\"100\" height=\"100\" cssclass=\"c\"><Layout>";
            if (!nested)
                body += "</Layout></Div>";
        }
        for (int i = 0; nested && i < kCount; ++i)
            body += "</Layout></Div>";
        const auto start = std::chrono::steady_clock::now();
        Build(300, 200, body);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const double sideBySide = buildSeconds(false);
    EXPECT_EQ(form->GetComponentObjectCount(), kCount);
    // The first window goes with its form; the second build makes its own.
    CyTestTearDownForm(*form);
    form->Destroy();
    form = nullptr;
    Window()->Destroy();
    Pump();

    const double nested = buildSeconds(true);
    Cy_FormBase* inner = form.Get();
    for (int i = 0; i < kCount && inner; ++i)
        inner = Div(("d" + std::to_string(i)).c_str(), inner);
    ASSERT_NE(inner, nullptr);
    EXPECT_LT(nested, 3 * sideBySide + 0.5) << "side by side: " << sideBySide << " s";
}
