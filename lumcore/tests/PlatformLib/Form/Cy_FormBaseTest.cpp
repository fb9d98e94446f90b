// The form object: the fixed order of the operations it adds, its fields
// after construction, creation under a parent form, the window of a form
// shown by itself, the class lookup for its children and serialising its
// components.
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "tests/doubles/Cy_VirtualSlot.h"

#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// The first operation a class deriving from each would add.
class AfterComponent : public Cy_Component {
public:
    // Overrides nothing, so it takes the first virtual slot after those of Cy_Component, which is
    // also the slot where Cy_FormBase's own operations must begin.
    virtual void Probe() {}
};
class AfterForm : public Cy_FormBase {
public:
    // Marks the first slot free after everything Cy_FormBase declares, so a virtual added there
    // without being listed in the order test moves it.
    virtual void Probe() {}
};

// A form of a given class.
class ClassForm : public Cy_FormBase {
public:
    // Stands in for the class a loaded form would have, so a test can choose the class name or
    // definition the form works from.
    Cy_ClassObjectBase* GetClassObjectBase() const override { return classObject; }
    // A plain pointer that keeps nothing alive. The tests declare the class object before the
    // form, so that it is destroyed after it.
    Cy_ClassObjectBase* classObject = nullptr;
};

Cy_ObjectPtrT<Cy_FormBase> NewForm()
{
    return Cy_ObjectPtrT<Cy_FormBase>(new Cy_FormBase());
}

}  // namespace

// Compares virtual table positions, not behaviour: reordering, inserting or removing a virtual in
// Cy_FormBase fails here even if every call still compiles.
TEST(FormBase, AddsItsOperationsInTheirFixedOrderRightAfterTheComponents)
{
    using F = Cy_FormBase;
    // The order of the entries is itself the expectation, as entry k must sit k slots after the
    // first. Overloaded names need the casts, because their address is ambiguous without a
    // signature.
    const std::ptrdiff_t slots[] = {
        CyVirtualSlot(&F::Initialize),
        CyVirtualSlot(static_cast<int32_t (F::*)(Cy_Object*)>(&F::DeleteChild)),
        CyVirtualSlot(static_cast<Cy_Window* (F::*)(uint32_t, int, int, int, int, Cy_Window*)>(&F::CreateFormWindow)),
        CyVirtualSlot(static_cast<Cy_Window* (F::*)(uint32_t, Cy_Rect, Cy_Window*)>(&F::CreateFormWindow)),
        CyVirtualSlot(&F::CloseForm),
        CyVirtualSlot(&F::SetCSSObjTypeName),
        CyVirtualSlot(&F::LoadFormByUrl),
        CyVirtualSlot(&F::ApplyChangeURL),
        CyVirtualSlot(static_cast<void (F::*)(int, int32_t, const char*, int, std::initializer_list<Cy_FmtArg>)>(&F::OnSystemError)),
        CyVirtualSlot(&F::ShowTitleBar),
        CyVirtualSlot(&F::ShowStatusBar),
        CyVirtualSlot(&F::ShowScrollBar),
        CyVirtualSlot(&F::ModifyStyle),
        CyVirtualSlot(&F::GetCSSObject),
        CyVirtualSlot(&F::HlpWidgetForm_GetWidget),
        CyVirtualSlot(&F::GetOwnerFrame),
        CyVirtualSlot(&F::ApplyTitleText),
        CyVirtualSlot(&F::ApplyStatusText),
        CyVirtualSlot(&F::GetTitleText),
        CyVirtualSlot(&F::GetStatusText),
        CyVirtualSlot(&F::BeginWaitCursor),
        CyVirtualSlot(&F::EndWaitCursor),
        CyVirtualSlot(&F::SetZoom),
        CyVirtualSlot(&F::GetZoom),
        CyVirtualSlot(&F::FindClassTypeCode),
        CyVirtualSlot(&F::RecalcMargin_Helper),
        CyVirtualSlot(&F::ClickDefaultButton),
        CyVirtualSlot(&F::ClickEscapeButton),
        CyVirtualSlot(&F::GetSafePlatformGlobal),
        CyVirtualSlot(&F::AutoScrollByZoom),
        CyVirtualSlot(&F::get_stepshowtype),
        CyVirtualSlot(&F::set_stepshowtype),
        CyVirtualSlot(&F::get_stepalign),
        CyVirtualSlot(&F::set_stepalign),
        CyVirtualSlot(&F::OnRecalcAx),
        CyVirtualSlot(static_cast<int32_t (F::*)(Cy_Component*)>(&F::RegisterHotKey)),
        CyVirtualSlot(static_cast<int32_t (F::*)(Cy_Component*)>(&F::UnRegisterHotKey)),
        CyVirtualSlot(&F::ProcessHotKey),
        CyVirtualSlot(&F::OnLoadingXmlDomResourceError),
        CyVirtualSlot(&F::CheckValidLayout),
        CyVirtualSlot(&F::OnSizeFormBaseComponent),
        CyVirtualSlot(&F::OnLayoutChangedFormBaseComponent),
    };
    // The offsets further down repeat 42 as a literal, so an operation added to this run means
    // changing the count there too. The assertion stops the test before it compares against stale
    // offsets.
    ASSERT_EQ(std::size(slots), 42u);
    // Taking the start from the probe keeps the number of component slots out of the test. If it
    // were 200, Initialize would be at 200, OnLayoutChangedFormBaseComponent at 241, the seven
    // hooks at 242 to 248 and AfterForm's probe at 249.
    const std::ptrdiff_t first = CyVirtualSlot(&AfterComponent::Probe);
    for (size_t k = 0; k < std::size(slots); ++k)
        EXPECT_EQ(slots[k], first + std::ptrdiff_t(k)) << "operation " << k + 1;

    // The engine's other entries follow the run, so deriving classes
    // continue after them.
    const std::ptrdiff_t hooks[] = {
        CyVirtualSlot(&F::SetOwnerFrame), CyVirtualSlot(&F::GetFormUrl),
        CyVirtualSlot(static_cast<int32_t (F::*)(const Cy_XString&, Cy_Object*, int, int, int)>(&F::LoadUrl)),
        CyVirtualSlot(&F::ReloadFromDocument), CyVirtualSlot(&F::LoadCompleted), CyVirtualSlot(&F::FindChildObject),
        CyVirtualSlot(static_cast<Cy_Object* (F::*)(const Cy_XString&, int)>(&F::GetInvisibleObject)),
    };
    for (size_t k = 0; k < std::size(hooks); ++k)
        EXPECT_EQ(hooks[k], first + 42 + std::ptrdiff_t(k));
    // Closes the range from above: a virtual declared after the last hook would leave both loops
    // passing and only push this probe further on.
    EXPECT_EQ(CyVirtualSlot(&AfterForm::Probe), first + 42 + std::ptrdiff_t(std::size(hooks)));
}

// The form gets no parent, no global and no RunOnCreate call, so what is read here comes from the
// constructor alone.
TEST(FormBase, ConstructionGivesTheDocumentedStartingValues)
{
    Cy_ObjectPtrT<Cy_FormBase> form = NewForm();
    EXPECT_STREQ(form->GetTypeName(), "FormBase");
    // The type code is the address of the type name, so types compare by pointer. Equal text
    // stored at another address would give a different code.
    EXPECT_EQ(Cy_FormBase::_TypeCode(), reinterpret_cast<uintptr_t>(Cy_FormBase::_TypeName()));
    EXPECT_EQ(form->IsInstanceOf("Component"), 1);
    EXPECT_EQ(form->IsContext(), 1);
    ASSERT_NE(form->GetScrollbars(), nullptr);
    EXPECT_STREQ(form->GetScrollbars()->GetCurName().GetString(), "autoboth");
    ASSERT_NE(form->GetLayoutAutoFitType(), nullptr);
    EXPECT_STREQ(form->GetLayoutAutoFitType()->GetCurName().GetString(), "none");
    EXPECT_EQ(form->GetLocaleIndex(), -1);
    EXPECT_EQ(form->GetSelectScrollMode(), 0);
    EXPECT_EQ(form->GetDragScrollType(), 3);
    EXPECT_EQ(form->GetLayoutSelectType(), -1);
    EXPECT_EQ(form->GetDragTracking(), 0);
    EXPECT_EQ(form->GetStepIndex(), 0);
    EXPECT_STREQ(form->GetCurrentLayoutName().GetString(), "");
    EXPECT_STREQ(form->GetPreviousLayoutName().GetString(), "");
    // Checks the held array as well as its count: the four lists must already exist, empty, before
    // the first child is added.
    for (Cy_ObjectHashArray* list :
         {&form->GetChildList(), &form->GetComponentList(), &form->GetObjectList(), &form->GetBindList()}) {
        ASSERT_NE(list->Get(), nullptr);
        EXPECT_EQ(list->GetCount(), 0);
    }
    ASSERT_NE(form->GetFormCSSObject(), nullptr);
    EXPECT_EQ(form->GetFormCSSObject()->GetParentObject(), form.Get());
    EXPECT_EQ(form->OwnsTypeDefinition(), 0);
    EXPECT_STREQ(form->ChangingPropId().GetString(), "");
    // Creation is what turns this on; the nested form test sees 1 after RunOnCreate.
    EXPECT_EQ(form->IsValidBase(), 0);
    EXPECT_EQ(form->IsUrlLoaded(), 0);
    EXPECT_EQ(form->GetOpener(), nullptr);
    EXPECT_EQ(form->GetTrackingComp(), nullptr);
    EXPECT_EQ(form->GetPlatformGlobal(), nullptr);
    // The form has no global here and so no class registry to ask, which leaves the fallback 3
    // even for a name like Button.
    EXPECT_EQ(form->FindClassTypeCode(Cy_XString("Button")), 3);
}

TEST(FormBase, ANestedFormTakesItsParentFormsGlobalAndItsTypeNameAsCssType)
{
    Cy_ObjectPtrT<Cy_PlatformGlobal> global(new Cy_PlatformGlobal());
    Cy_ObjectPtrT<Cy_FormBase> outer = NewForm();
    outer->SetPlatformGlobal(global.Get());
    Cy_ObjectPtrT<Cy_FormBase> inner = NewForm();

    // The inner form is given nothing but its parent, so the global found afterwards can only have
    // come through the outer form.
    EXPECT_EQ(inner->RunOnCreate(outer.Get(), nullptr, nullptr, 0), 0);
    EXPECT_EQ(inner->IsValidBase(), 1);
    EXPECT_EQ(inner->GetPlatformGlobal(), global.Get());
    EXPECT_EQ(inner->GetSafePlatformGlobal(), global.Get());
    EXPECT_EQ(inner->GetGlobalObject(), global.Get());
    // Creation filled this in from the type name. A form with a class object takes the class name
    // instead, as the last test shows.
    EXPECT_STREQ(inner->GetCSSObjTypeName().GetString(), "FormBase");
    inner->SetCSSObjTypeName("Tab");
    EXPECT_STREQ(inner->GetCSSObjTypeName().GetString(), "Tab");
    // The CSS type name stays "Tab" for both readings, so the change of code from 0 to 3 comes
    // from the style use type alone.
    inner->SetStyleUseType(0);
    EXPECT_EQ(inner->GetCSSObjTypeCode(), 0u);
    inner->SetStyleUseType(2);
    EXPECT_EQ(inner->GetCSSObjTypeCode(), 3u);

    // A form with a global of its own keeps it.
    Cy_ObjectPtrT<Cy_PlatformGlobal> own(new Cy_PlatformGlobal());
    Cy_ObjectPtrT<Cy_FormBase> third = NewForm();
    // Set before creation on purpose: RunOnCreate must fill in the parent's global only where the
    // form has none yet.
    third->SetPlatformGlobal(own.Get());
    third->RunOnCreate(outer.Get(), nullptr, nullptr, 0);
    EXPECT_EQ(third->GetPlatformGlobal(), own.Get());
}

TEST(FormBase, TheOwnerFrameIsTheParentAndItsMembersCopyAcross)
{
    Cy_ObjectPtrT<Cy_FrameBase> frame(new Cy_FrameBase());
    Cy_ObjectPtrT<Cy_FormBase> form = NewForm();
    EXPECT_EQ(form->GetOwnerFrame(0), nullptr);
    // The owner frame and the parent object are one link: this single call changes what both
    // getters answer.
    form->SetOwnerFrame(frame.Get());
    EXPECT_EQ(form->GetParentObject(), frame.Get());
    EXPECT_EQ(form->GetOwnerFrame(0), frame.Get());

    Cy_ObjectPtrT<Cy_FormBase> copy = NewForm();
    Cy_ObjectPtrT<Cy_FormBase> context = NewForm();
    form->SetTypeDefinitionName(Cy_XString("td"));
    form->SetGlobalVariableContextName(Cy_XString("gv"));
    form->SetContextObject(context.Get());
    // The source comes first and the target second. The context object is compared by address, so
    // the copy must refer to the same object and not to a duplicate.
    Cy_FormBase::HlpCopyMembers(form.Get(), copy.Get());
    EXPECT_STREQ(copy->GetTypeDefinitionName().GetString(), "td");
    EXPECT_STREQ(copy->GetGlobalVariableContextName().GetString(), "gv");
    EXPECT_EQ(copy->GetContextObject(), context.Get());
}

class FormWindowTest : public ::testing::Test {
protected:
    // Resetting on both sides keeps window state from an earlier test out of this one and leaves
    // none for the next.
    void SetUp() override { plat::headless::Reset(); }
    void TearDown() override { plat::headless::Reset(); }
};

TEST_F(FormWindowTest, ARectangleGivesAWindowAtItsCornerWithItsSizeAndTheCanvasAttached)
{
    Cy_ObjectPtrT<Cy_FormBase> form(new Cy_FormBase());
    Cy_ObjectPtrT<Cy_ContainerCanvas> canvas(new Cy_ContainerCanvas());
    canvas->Create(form.Get(), nullptr, nullptr, Cy_Rect(0, 0, 100, 50), 0, 0);
    // The canvas has to be in place before the window is made, since CreateFormWindow is what
    // attaches it to the new window.
    form->canvas = canvas.Get();

    // The rectangle holds edges, not a size: 10 to 110 and 20 to 70 must give a window 100 wide
    // and 50 high with its corner at 10, 20.
    Cy_Window* window = form->CreateFormWindow(0x10000000 | 0x80000000, Cy_Rect(10, 20, 110, 70), nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(form->GetFormWindow(), window);
    Cy_Rect rect;
    window->GetWindowRect(rect);
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.top, 20);
    EXPECT_EQ(rect.right - rect.left, 100);
    EXPECT_EQ(rect.bottom - rect.top, 50);
    EXPECT_EQ(window->GetAttachedCanvas(), canvas.Get());

    // The links are undone by hand before the locals go: the window lets go of the canvas, then
    // the canvas of the form. The canvas is declared after the form and so is destroyed before it.
    window->Destroy();
    window->DetachCanvas();
    canvas->AttachObject(nullptr);
}

TEST(FormBase, FindClassTypeCodeAnswersTheRegisteredTypeOrThree)
{
    Cy_ObjectPtrT<Cy_PlatformGlobal> global(new Cy_PlatformGlobal());
    ASSERT_EQ(global->InitClassRegistry(), 0);
    Cy_ObjectPtrT<Cy_ClassObject> plain(new Cy_ClassObject());
    plain->SetComponentType(7);
    Cy_ObjectPtrT<Cy_ClassObject> marked(new Cy_ClassObject());
    // Same component type as the plain class, so the status set next is the only difference that
    // can turn the answer from 7 into 3.
    marked->SetComponentType(7);
    marked->SetStatus(0x10);
    ASSERT_EQ(global->GetClassObjectManager().AddClassObject("FormTestPlain", plain.Get()), 1);
    // Has to be an ASSERT: an unregistered name also answers 3, so a failed registration would let
    // the marked case pass without testing it.
    ASSERT_EQ(global->GetClassObjectManager().AddClassObject("FormTestMarked", marked.Get()), 1);

    Cy_ObjectPtrT<Cy_FormBase> form = NewForm();
    form->SetPlatformGlobal(global.Get());
    EXPECT_EQ(form->FindClassTypeCode(Cy_XString("FormTestPlain")), 7);
    EXPECT_EQ(form->FindClassTypeCode(Cy_XString("FormTestMarked")), 3);
    EXPECT_EQ(form->FindClassTypeCode(Cy_XString("FormTestNoSuchClass")), 3);
    EXPECT_EQ(form->FindClassTypeCode(Cy_XString()), 3);
    global->Close();
}

TEST(FormBase, SerialisingContentsNeedsANodeAndSkipsFormsLoadedFromAUrl)
{
    Cy_ObjectPtrT<Cy_FormBase> form = NewForm();
    // A missing node is an error, while a form that is skipped still returns 0. A result of 0
    // therefore does not mean that anything was written.
    EXPECT_EQ(form->SerializeXML_Contents(nullptr), -1);

    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    const char text[] = "<Form/>";
    ASSERT_EQ(doc->LoadXML(text, int(std::strlen(text))), 1);
    Cy_XmlNode root(doc->GetRootNode());
    form->SetUrlLoaded(1);
    EXPECT_EQ(form->SerializeXML_Contents(&root), 0);
    EXPECT_EQ(root.GetChildCount(), 0);

    form->SetUrlLoaded(0);
    EXPECT_EQ(form->SerializeXML_Contents(&root), 0);
    // The Layout element appears even though the form has no components. The root was seen to be
    // childless just before, so it comes from the second call.
    EXPECT_NE(root.GetChild("Layout", 0), nullptr);
}

TEST(FormBase, ReservedCodeZeroStoresTheLayoutOfEachFormsDefinition)
{
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    const char text[] = "<FDL><Layout><Button id=\"b\"/></Layout></FDL>";
    ASSERT_EQ(doc->LoadXML(text, int(std::strlen(text))), 1);
    Cy_ObjectPtrT<Cy_ClassObject> classObject(new Cy_ClassObject());
    classObject->SetDefinitionDocument(doc.Get());
    classObject->SetDefinitionNode(doc->GetRootNode());

    Cy_ObjectPtrT<ClassForm> form(new ClassForm());
    Cy_ObjectPtrT<ClassForm> inner(new ClassForm());
    Cy_ObjectPtrT<Cy_FormBase> plain = NewForm();
    // Both forms share one class object and so one definition, which is why the same layout text
    // is expected from each.
    form->classObject = classObject.Get();
    inner->classObject = classObject.Get();
    (void)form->GetComponentList().SetAt("inner", inner.Get());
    (void)form->GetComponentList().SetAt("plain", plain.Get());

    Cy_Variant arg;
    arg.SetObject(form.Get(), 0);
    // Both codes return 0, so only the stored text tells them apart. Code 1 must run first, while
    // that text is still empty.
    EXPECT_EQ(form->ReservedMethod(1, &arg, 0, nullptr), 0);
    EXPECT_STREQ(form->GetLayoutText().GetString(), "");
    EXPECT_EQ(form->ReservedMethod(0, &arg, 0, nullptr), 0);
    // Only the Layout element is kept, without the FDL element around it.
    EXPECT_STREQ(form->GetLayoutText().GetString(), "<Layout><Button id=\"b\"/></Layout>");
    // The call was made on the outer form alone; the inner one is reached through its component
    // list.
    EXPECT_STREQ(inner->GetLayoutText().GetString(), "<Layout><Button id=\"b\"/></Layout>");
    // Being in the list is not enough: this form was given no definition, so it has no layout to
    // store.
    EXPECT_STREQ(plain->GetLayoutText().GetString(), "");
}

TEST(FormBase, AnInheritingFormIsSelectedByItsSuperFormsClass)
{
    Cy_ObjectPtrT<Cy_ClassObject> own(new Cy_ClassObject());
    own->SetClassName("FormTestOwn");
    Cy_ObjectPtrT<Cy_ClassObject> base(new Cy_ClassObject());
    base->SetClassName("FormTestBase");

    Cy_ObjectPtrT<ClassForm> alone(new ClassForm());
    alone->classObject = own.Get();
    alone->RunOnCreate(nullptr, nullptr, nullptr, 0);
    EXPECT_STREQ(alone->GetCSSObjTypeName().GetString(), "FormTestOwn");

    Cy_ObjectPtrT<ClassForm> super(new ClassForm());
    super->classObject = base.Get();
    Cy_ObjectPtrT<ClassForm> derived(new ClassForm());
    derived->classObject = own.Get();
    // Linked before creation, because RunOnCreate is where the CSS type name is chosen.
    derived->SetSuperObject(super.Get());
    derived->RunOnCreate(nullptr, nullptr, nullptr, 0);
    // The derived form has a class name of its own, FormTestOwn, yet the name of its super form's
    // class wins.
    EXPECT_STREQ(derived->GetCSSObjTypeName().GetString(), "FormTestBase");
    EXPECT_EQ(derived->GetStyleLinkType(), 3);
    // Cleared while both forms are still alive, so neither is destroyed with the super link in
    // place.
    derived->SetSuperObject(nullptr);
}
