// Form definitions by URL: a second form of one URL from the same transfer,
// document and class object; private levels that load every time; frames
// that get their main form from a URL or from a document they hold;
// definitions that do not parse; loads the application may not make; and
// the form class object's instances and their failures.
#include "lumcore/PlatformLib/Resource/Cy_FormDomResourceManager.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Load/Cy_LoadManager2.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "platform/window/Headless.h"
#include "tests/PlatformLib/Registry/ContextTestSupport_p.h"
#include "tests/doubles/Cy_TestLoadComponents.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The element name LoadTestEdit must match the class that SetUp registers, and the id "edit" is
// what EditText looks up. If either one changes alone, EditText answers "(none)" where the tests
// expect "hello".
constexpr char kDefinition[] = R"(<FDL version="2.0"><Form id="main">
  <Layout><LoadTestEdit id="edit" text="hello"/></Layout></Form></FDL>)";

// A frame that shows the main form it is given, and notes load failures.
class ShowingFrame : public Cy_FrameBase {
public:
    // Keeping the form in main is what lets the tests compare it and TearDown find and destroy it.
    // The override shows nothing on a window.
    int32_t SetMainForm(Cy_FormBase* form) override
    {
        main = form;
        return 0;
    }
    Cy_FormBase* GetMainForm() override { return main.Get(); }
    void OnLoadingXmlDomResourceError(int code) override { failures.push_back(code); }

    Cy_ObjectPtrT<Cy_FormBase> main;
    std::vector<int> failures;
};

// A form that notes the codes it reports itself.
class NotingForm : public Cy_FormBase {
public:
    // The code is noted before the base class handles it. It arrives signed, so 0x80010008 comes
    // in as -2147418104, and the cast back to unsigned lets the tests compare with the hexadecimal
    // literals.
    void OnSystemError(int fire, int32_t code, const char* file, int line, std::initializer_list<Cy_FmtArg> args) override
    {
        codes.push_back(uint32_t(code));
        Cy_FormBase::OnSystemError(fire, code, file, line, args);
    }
    std::vector<uint32_t> codes;
};

// Gives each test its own application global, temporary folder and load manager. Request counts
// therefore start at zero, and no item parked by one test can serve another.
class FormDomTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        ASSERT_EQ(global->Init(Cy_XString((folder.Path() + "/").c_str()), Cy_XString(), Cy_XString()), 0);
        // The application's own address lies in the test folder, which makes the file URLs built
        // by Url loads it may make. With an address elsewhere such loads are refused with -1.
        global->SetADLUrl(Url("start.jadl"));
        // Form definitions go through the fixture's loader, so its GetRequestCount tells how many
        // transfers a test caused.
        global->GetFormDomResourceManager().SetLoadManager(&loader);
        Cy_ClassObjectManager& classes = global->GetClassObjectManager();
        // Both classes must be registered before any definition is loaded, because the Form and
        // LoadTestEdit elements are built through them.
        ASSERT_EQ(classes.AddClassObject("Form", formClass.Get()), 1);
        ASSERT_EQ(classes.AddClassObject("LoadTestEdit", editClass.Get()), 1);
        folder.Write("main.xfdl", kDefinition);
        folder.Write("bad.xfdl", "this is no definition");
    }
    // Forms go first, then the frames with their main forms, and the global last, since all of
    // them were given a pointer to it.
    void TearDown() override
    {
        // DelBaseForm's answer is ignored because forms from NewForm need not be among the
        // global's base forms; loading into such a form leaves GetBaseFormCount at 0.
        for (const Cy_ObjectPtrT<Cy_FormBase>& form : forms) {
            (void)global->DelBaseForm(form.Get());
            form->Destroy();
        }
        forms.clear();
        for (const Cy_ObjectPtrT<ShowingFrame>& frame : frames) {
            // A frame whose load failed or was refused has no main form, and neither has one that
            // was sent an empty URL.
            if (frame->main) {
                (void)global->DelBaseForm(frame->main.Get());
                frame->main->Destroy();
                frame->main.Release();
            }
            frame->Destroy();
        }
        frames.clear();
        global->OnDestroy();
        plat::headless::Reset();
    }

    // The file need not exist: "missing.xfdl" is passed through here to get a load that fails.
    Cy_XString Url(const char* name) const { return Cy_XString(("file://" + folder.Path() + "/" + name).c_str()); }
    // The returned pointer stays good until TearDown. When the vector grows it moves only its
    // smart pointers, not the frames they hold, so a test may keep several of these at once.
    ShowingFrame* NewFrame()
    {
        frames.emplace_back(new ShowingFrame());
        frames.back()->SetPlatformGlobal(global.Get());
        return frames.back().Get();
    }
    // A form that loads definitions into itself through its own class.
    NotingForm* NewForm()
    {
        forms.emplace_back(new NotingForm());
        // Each form gets a new class object that is not added to the manager under a name. Frames
        // differ: those that load one URL share the class object listed under that URL.
        Cy_ObjectPtrT<Cy_ClassObject> own(new Cy_ClassObject());
        own->SetOwningManager(&global->GetClassObjectManager());
        forms.back()->SetPlatformGlobal(global.Get());
        forms.back()->SetClassObjectBase(own.Get());
        return static_cast<NotingForm*>(forms.back().Get());
    }
    // Reports are kept in the order they came, so comparing the result with a list checks their
    // number and order as well as the codes.
    std::vector<uint32_t> Codes() const
    {
        std::vector<uint32_t> codes;
        for (const RecordedError& error : global->errors)
            codes.push_back(error.code);
        return codes;
    }
    // Answers "(none)" for a null form or one without the component, so a form that was not built
    // shows up as a failed comparison and not as a crash. The cast relies on "edit" being a
    // LoadTestEdit.
    static Cy_XString EditText(Cy_FormBase* form)
    {
        auto* edit = form ? static_cast<Cy_TestLoadEdit*>(form->GetComponentObject(Cy_XString("edit"))) : nullptr;
        return edit ? edit->Text() : Cy_XString("(none)");
    }

    TempFolder folder{"lumcore-formdom"};
    // Declared before global and so destroyed after it, because the global's form manager holds a
    // pointer to this loader.
    Cy_LoadManager2 loader;
    Cy_ObjectPtrT<RecordingGlobal> global = new RecordingGlobal();
    Cy_ObjectPtrT<Cy_TestLoadClass<Cy_FormBase>> formClass = new Cy_TestLoadClass<Cy_FormBase>("Form");
    Cy_ObjectPtrT<Cy_TestLoadClass<Cy_TestLoadEdit>> editClass =
        new Cy_TestLoadClass<Cy_TestLoadEdit>("LoadTestEdit");
    std::vector<Cy_ObjectPtrT<ShowingFrame>> frames;
    std::vector<Cy_ObjectPtrT<Cy_FormBase>> forms;
};

}  // namespace

TEST_F(FormDomTest, ASecondLoadUrlOfOneUrlBuildsASecondFormWithoutTransferOrParse)
{
    Cy_FormBase* first = NewForm();
    Cy_FormBase* second = NewForm();
    ASSERT_EQ(first->LoadUrl(Url("main.xfdl"), nullptr, 0, 0, 0), 0);
    // Once the waiting load has ended, its item is found among the released ones, where the second
    // load can pick it up again.
    Cy_ResourceItem2* parked = global->GetFormDomResourceManager().GetReleasedItem(Url("main.xfdl"));
    ASSERT_NE(parked, nullptr);
    // Holding the document keeps its address from being used again, so equal pointers further down
    // prove that it is the same document and not a new one in the same place.
    const Cy_ObjectPtrT<Cy_XmlDoc> document = static_cast<Cy_FormDomResourceItem*>(parked)->GetDocument();

    ASSERT_EQ(second->LoadUrl(Url("main.xfdl"), nullptr, 0, 0, 0), 0);
    // The count is still 1 after two loads: only the first caused a transfer.
    EXPECT_EQ(loader.GetRequestCount(), 1);
    Cy_ResourceItem2* again = global->GetFormDomResourceManager().GetReleasedItem(Url("main.xfdl"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(static_cast<Cy_FormDomResourceItem*>(again)->GetDocument().Get(), document.Get());
    EXPECT_EQ(EditText(first), Cy_XString("hello"));
    EXPECT_EQ(EditText(second), Cy_XString("hello"));
    // The document is shared but the components are not; each form builds its own edit.
    EXPECT_NE(first->GetComponentObject(Cy_XString("edit")), second->GetComponentObject(Cy_XString("edit")));
    EXPECT_TRUE(global->errors.empty());
}

TEST_F(FormDomTest, FramesOfOneUrlShareTheClassObjectAndDocument)
{
    ShowingFrame* left = NewFrame();
    ShowingFrame* right = NewFrame();
    ASSERT_EQ(left->LoadMainForm(Url("main.xfdl")), 0);
    ASSERT_EQ(right->LoadMainForm(Url("main.xfdl")), 0);

    ASSERT_TRUE(left->main && right->main);
    EXPECT_NE(left->main.Get(), right->main.Get());
    EXPECT_EQ(loader.GetRequestCount(), 1);
    EXPECT_EQ(EditText(left->main.Get()), Cy_XString("hello"));
    EXPECT_EQ(EditText(right->main.Get()), Cy_XString("hello"));
    EXPECT_EQ(left->main->GetFormUrl(), Url("main.xfdl"));
    EXPECT_EQ(left->main->GetOwnerFrame(0), left);
    // The class object is listed under the URL itself, which is how the second frame comes to the
    // one the first frame made.
    const Cy_ClassObjectBase* shared = global->GetClassObjectManager().Find(Url("main.xfdl").GetString());
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(left->main->GetClassObjectBase(), shared);
    EXPECT_EQ(right->main->GetClassObjectBase(), shared);
    EXPECT_EQ(global->GetBaseFormCount(), 2);

    // An empty URL lets the main form go and still answers -1.
    EXPECT_EQ(left->LoadMainForm(Cy_XString()), -1);
    EXPECT_EQ(global->GetBaseFormCount(), 1);
    EXPECT_EQ(left->LoadMainForm(Cy_XString()), -1);
}

TEST_F(FormDomTest, ARequesterThatIsNoFrameReloadsItselfFromTheDocument)
{
    NotingForm* target = NewForm();
    NotingForm* caller = NewForm();
    // The caller only asks. The definition is built into the form passed as the second argument,
    // and the caller stays empty.
    EXPECT_EQ(caller->LoadUrl(Url("main.xfdl"), target, 0, 0, 0), 0);
    EXPECT_EQ(EditText(target), Cy_XString("hello"));
    EXPECT_EQ(target->GetFormUrl(), Url("main.xfdl"));
    EXPECT_EQ(EditText(caller), Cy_XString("(none)"));
    EXPECT_EQ(global->GetBaseFormCount(), 0);
}

// A LoadUrl that does not wait for its form (asynchronous, or for another
// requester) gives its hold on the item back once the load has ended, as
// the waiting road does: the loaded item is parked, held by nobody.
TEST_F(FormDomTest, LoadsThatDoNotWaitGiveTheirHoldBack)
{
    NotingForm* target = NewForm();
    NotingForm* caller = NewForm();
    const struct {
        Cy_Object* parent;
        int async;
    } rows[] = {{target, 0}, {nullptr, 1}, {target, 1}};
    Cy_FormDomResourceManager& manager = global->GetFormDomResourceManager();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.async);
        // Three loads in a row also cover a load that takes up the item parked by the one before
        // it.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(caller->LoadUrl(Url("main.xfdl"), row.parent, 0, 0, row.async), 0);
        // GetItem sees items in use and GetReleasedItem sees parked ones, so the item has to be
        // missing here and present there.
        EXPECT_EQ(manager.GetItem(Url("main.xfdl")), nullptr);
        Cy_ResourceItem2* parked = manager.GetReleasedItem(Url("main.xfdl"));
        ASSERT_NE(parked, nullptr);
        EXPECT_EQ(parked->GetRequesterCount(), 0);
        // Drops the parked item so that the next row starts from a fresh load.
        manager.ResetContent();
    }
}

TEST_F(FormDomTest, SharedLevelsTransferOnceAndPrivateLevelsEveryTime)
{
    const struct {
        int32_t level;
        int transfers;
    } rows[] = {{CY_CACHELEVEL_STATIC, 1}, {CY_CACHELEVEL_SESSION, 1}, {CY_CACHELEVEL_NONE, 2},
                {CY_CACHELEVEL_DYNAMIC, 2}};
    for (const auto& row : rows) {
        Cy_LoadManager2 counted;
        Cy_FormDomResourceManager& manager = global->GetFormDomResourceManager();
        // Without this, an item left by the row before could serve this one, and a shared level
        // would count 0 transfers where 1 is expected.
        manager.ResetContent();
        manager.SetLoadManager(&counted);
        // Both documents are held until they are compared. Otherwise the first could be freed and
        // the second made at its address, and a private level would look shared.
        std::vector<Cy_ObjectPtrT<Cy_XmlDoc>> documents;
        for (int k = 0; k < 2; ++k) {
            ShowingFrame* frame = NewFrame();
            Cy_ObjectPtrT<Cy_FormDomResourceResponse> response(new Cy_FormDomResourceResponse());
            response->SetPlatformGlobal(global.Get());
            EXPECT_EQ(manager.LoadForm(Url("main.xfdl"), Url("main.xfdl"), row.level, Cy_XString(), frame, 0, 0,
                                       response.Get(), Cy_XString()),
                      0)
                << row.level;
            // Taken before the form is released, while the response still leads to the document.
            documents.push_back(response->GetDocument());
            EXPECT_EQ(EditText(frame->main.Get()), Cy_XString("hello")) << row.level;
            (void)manager.ReleaseForm(Url("main.xfdl"), row.level);
        }
        EXPECT_EQ(counted.GetRequestCount(), row.transfers) << row.level;
        // One transfer must mean one document, and two transfers two separate ones.
        EXPECT_EQ(documents[0].Get() == documents[1].Get(), row.transfers == 1) << row.level;
        // The counting loader ends with this pass of the loop, so the manager is given the
        // fixture's loader back first.
        manager.SetLoadManager(&loader);
    }
}

TEST_F(FormDomTest, ADefinitionThatIsNoXmlIsReportedAndBuildsNoForm)
{
    ShowingFrame* frame = NewFrame();
    // The answer is 0 because the transfer itself succeeded; the parse failure shows only in the
    // report and the absent form. A file that is missing answers -1.
    EXPECT_EQ(frame->LoadMainForm(Url("bad.xfdl")), 0);
    EXPECT_FALSE(frame->main);
    ASSERT_EQ(Codes(), std::vector<uint32_t>{0x80010026u});
    const std::string text = global->errors[0].text;
    // The report's text is the URL, a '|' and then the parser's message, so the part before the
    // first '|' must equal the URL.
    EXPECT_EQ(text.substr(0, text.find('|')), Url("bad.xfdl").GetString());
    EXPECT_GT(text.size(), text.find('|') + 1);  // the parser's message follows

    // The item stays loaded without a document: a form's own load finds none.
    global->errors.clear();
    EXPECT_EQ(NewForm()->LoadUrl(Url("bad.xfdl"), nullptr, 0, 0, 0), -1);
    // The form's own load used the item already there, so the broken file was not transferred a
    // second time.
    EXPECT_EQ(loader.GetRequestCount(), 1);
    EXPECT_EQ(global->GetBaseFormCount(), 0);
}

TEST_F(FormDomTest, AMissingDefinitionTellsTheFrame)
{
    ShowingFrame* frame = NewFrame();
    EXPECT_EQ(frame->LoadMainForm(Url("missing.xfdl")), -1);
    EXPECT_FALSE(frame->main);
    // The frame is told exactly once, through OnLoadingXmlDomResourceError.
    EXPECT_EQ(frame->failures.size(), 1u);
}

TEST_F(FormDomTest, LoadsTheApplicationMayNotMakeAreRefusedBeforeAnyTransfer)
{
    // Moves the application to an HTTP address, which puts both another host and a local folder
    // outside what it may load.
    global->SetADLUrl(Cy_XString("http://app.example.com/app/start.jadl"));
    TempFolder elsewhere("lumcore-formdom-elsewhere");
    // The file exists and holds a good definition, so the -1 comes from the refusal and not from a
    // failed read or parse.
    const std::string outside = "file://" + elsewhere.Write("main.xfdl", kDefinition);
    for (const std::string& url : {std::string("http://evil.example.org/app/main.xfdl"), outside}) {
        ShowingFrame* frame = NewFrame();
        EXPECT_EQ(frame->LoadMainForm(Cy_XString(url.c_str())), -1) << url;
        EXPECT_FALSE(frame->main) << url;
        NotingForm* form = NewForm();
        EXPECT_EQ(form->LoadUrl(Cy_XString(url.c_str()), nullptr, 0, 0, 0), -1) << url;
        // A form reports the refusal itself, with this one code; for a frame only the answer -1
        // and the absent form are checked.
        EXPECT_EQ(form->codes, std::vector<uint32_t>{0x80010008u}) << url;
    }
    EXPECT_EQ(loader.GetRequestCount(), 0);
}

TEST_F(FormDomTest, DiCallLoaderBuildsFromAHeldDocumentOrAnExistingClassObject)
{
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc());
    ASSERT_TRUE(document->LoadXML(kDefinition, int(std::strlen(kDefinition))));
    // This address is never fetched. It only names the class object, which is why the loader's
    // count is still 0 at the end.
    const Cy_XString url("http://app.example.com/app/held.xfdl");

    // No document and no class object of the URL yet: nothing to build from.
    ShowingFrame* early = NewFrame();
    EXPECT_FALSE(early->LoadMainFormFrmNode(nullptr, url, 0));
    EXPECT_EQ(Codes(), std::vector<uint32_t>{0x80010010u});

    // Flag 0: the form is built and shown before the answer.
    ShowingFrame* frame = NewFrame();
    // Building from the document also leaves a class object under the URL, which the later call
    // without a document depends on.
    const Cy_ObjectPtrT<Cy_FormBase> form = frame->LoadMainFormFrmNode(document.Get(), url, 0);
    ASSERT_TRUE(form);
    EXPECT_EQ(frame->main.Get(), form.Get());
    EXPECT_EQ(EditText(form.Get()), Cy_XString("hello"));

    // Now the class object of the URL serves without a document.
    ShowingFrame* later = NewFrame();
    const Cy_ObjectPtrT<Cy_FormBase> again = later->LoadMainFormFrmNode(nullptr, url, 0);
    ASSERT_TRUE(again);
    EXPECT_EQ(later->main.Get(), again.Get());
    EXPECT_EQ(again->GetClassObjectBase(), form->GetClassObjectBase());
    EXPECT_EQ(EditText(again.Get()), Cy_XString("hello"));
    EXPECT_EQ(loader.GetRequestCount(), 0);
}

namespace {

// A class whose instances are what the test says.
class MakingClass : public Cy_ClassObject {
public:
    Cy_Object* CreateInstanceObject() const override { return make ? make() : nullptr; }
    // A plain function pointer, so the lambdas in the table below may capture nothing.
    Cy_Object* (*make)() = nullptr;
};

}  // namespace

TEST_F(FormDomTest, AFormInstanceThatCannotBeMadeIsReportedWithItsCode)
{
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc());
    ASSERT_TRUE(document->LoadXML(kDefinition, int(std::strlen(kDefinition))));
    // The rows are, in order: no instance at all, an object that is no form, a form whose class
    // had no definition loaded, and a good form. The third gives two reports, and their order
    // counts.
    const struct {
        Cy_Object* (*make)();
        bool loaded;
        std::vector<uint32_t> codes;
    } rows[] = {
        {nullptr, true, {0x8001001Eu}},
        {[]() -> Cy_Object* { return new Cy_Object(); }, true, {0x80010009u}},
        {[]() -> Cy_Object* { return new Cy_FormBase(); }, false, {0x80010011u, 0x8001001Fu}},
        {[]() -> Cy_Object* { return new Cy_FormBase(); }, true, {}},
    };
    for (const auto& row : rows) {
        // Clears what the row before reported, since Codes returns everything gathered so far.
        global->errors.clear();
        Cy_ObjectPtrT<MakingClass> cls(new MakingClass());
        cls->make = row.make;
        cls->SetOwningManager(&global->GetClassObjectManager());
        if (row.loaded) {
            ASSERT_EQ(cls->LoadFormClassObject(document.Get(), Cy_XString("http://h/a.xfdl"), 1, global.Get()), 0);
        }
        ShowingFrame* frame = NewFrame();
        const Cy_ObjectPtrT<Cy_FormBase> form = cls->CreateFormInstance(nullptr, global.Get(), frame);
        EXPECT_EQ(Codes(), row.codes);
        // A form comes back exactly when nothing was reported.
        EXPECT_EQ(bool(form), row.codes.empty());
        if (form) {
            EXPECT_EQ(form->GetOwnerFrameField(), frame);
            EXPECT_EQ(EditText(form.Get()), Cy_XString("hello"));
            // Handed to the fixture so that TearDown destroys it before the global ends.
            forms.push_back(form);
        }
    }
}
