// The base-form records of a platform global: what may be recorded, how a
// host finds its form again by the handle it knows, and the teardown of
// whatever is left.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A form that notes its teardown and, as a closing form does, drops its
// own base-form record then.
class NotedForm : public Cy_FormBase {
public:
    explicit NotedForm(std::vector<NotedForm*>* destroyed = nullptr, Cy_PlatformGlobal* global = nullptr)
        : m_destroyed(destroyed), m_global(global)
    {
    }

protected:
    void OnDestroy() override
    {
        if (m_destroyed)
            m_destroyed->push_back(this);
        if (m_global)
            (void)m_global->DelBaseForm(this);
        Cy_FormBase::OnDestroy();
    }

private:
    std::vector<NotedForm*>* m_destroyed;
    Cy_PlatformGlobal* m_global;
};

HWND Window(uintptr_t id) { return reinterpret_cast<HWND>(id); }
void* Handle(uintptr_t id) { return reinterpret_cast<void*>(id); }

TEST(BaseForms, ARecordNeedsAFormAndSomethingItBelongsToAndIsUnique)
{
    Cy_ObjectPtrT<Cy_PlatformGlobal> global(new Cy_PlatformGlobal);
    Cy_ObjectPtrT<NotedForm> first(new NotedForm), second(new NotedForm), third(new NotedForm);
    Cy_ObjectPtr frame(new Cy_Object), otherFrame(new Cy_Object);

    struct Row {
        const char* what;
        Cy_FormBase* form;
        Cy_Object* owner;
        HWND parent;
        int32_t result;
    } rows[] = {
        {"first with an owner", first.Get(), frame.Get(), nullptr, 0},
        {"no form", nullptr, otherFrame.Get(), nullptr, -1},
        {"neither owner nor window", second.Get(), nullptr, nullptr, -1},
        {"the same form again", first.Get(), otherFrame.Get(), nullptr, -1},
        {"the same owner again", second.Get(), frame.Get(), Window(7), -1},
        {"with a window only", second.Get(), nullptr, Window(7), 0},
        // A window is no record's key: forms may share one.
        {"the same window again", third.Get(), nullptr, Window(7), 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(global->AddBaseForm(row.form, row.owner, row.parent), row.result) << row.what;
    EXPECT_EQ(global->GetBaseFormCount(), 3);
    // Each record holds its form once.
    EXPECT_EQ(first->GetRefCount(), 2);

    EXPECT_EQ(global->DelBaseForm(first.Get()), 0);
    EXPECT_EQ(global->DelBaseForm(first.Get()), 0);
    EXPECT_EQ(global->DelBaseForm(nullptr), 0);
    EXPECT_EQ(first->GetRefCount(), 1);
    EXPECT_EQ(global->GetBaseFormCount(), 2);
    // Its owner is free for another form.
    EXPECT_EQ(global->AddBaseForm(first.Get(), frame.Get(), nullptr), 0);
    global->ResetBaseForm();
}

// The key is the host data when there is some, else the owner; the parent
// window is never a key.
TEST(BaseForms, AHostFindsItsFormByItsDataElseByTheOwner)
{
    Cy_ObjectPtrT<Cy_PlatformGlobal> global(new Cy_PlatformGlobal);
    Cy_ObjectPtrT<NotedForm> owned(new NotedForm), hosted(new NotedForm), windowed(new NotedForm);
    Cy_ObjectPtr frame(new Cy_Object), hostFrame(new Cy_Object);
    ASSERT_EQ(global->AddBaseForm(owned.Get(), frame.Get(), nullptr), 0);
    ASSERT_EQ(global->AddBaseForm(hosted.Get(), hostFrame.Get(), nullptr, Handle(42)), 0);
    ASSERT_EQ(global->AddBaseForm(windowed.Get(), nullptr, Window(9)), 0);

    struct Row {
        const char* what;
        const void* handle;
        Cy_FormBase* found;
    } rows[] = {
        {"owner", frame.Get(), owned.Get()},
        {"host data", Handle(42), hosted.Get()},
        {"owner behind host data", hostFrame.Get(), nullptr},
        {"parent window", Window(9), nullptr},
        {"null", nullptr, nullptr},
    };
    for (const Row& row : rows)
        EXPECT_EQ(global->FindBaseForm(row.handle), row.found) << row.what;

    // New host data replaces the key.
    EXPECT_EQ(global->SetBaseFormHandle(owned.Get(), Handle(43)), 0);
    EXPECT_EQ(global->FindBaseForm(Handle(43)), owned.Get());
    EXPECT_EQ(global->FindBaseForm(static_cast<const void*>(frame.Get())), nullptr);
    EXPECT_EQ(global->SetBaseFormHandle(windowed.Get(), Handle(44)), 0);
    EXPECT_EQ(global->FindBaseForm(Handle(44)), windowed.Get());

    // A record cleared of its handles is kept but no longer found.
    EXPECT_EQ(global->SetHandleNone(hosted.Get()), 0);
    EXPECT_EQ(global->FindBaseForm(Handle(42)), nullptr);
    Cy_PlatformGlobal::_BaseFormData* record = global->FindBaseForm(hosted.Get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->owner, nullptr);
    EXPECT_EQ(record->parentWindow, nullptr);
    EXPECT_EQ(record->hostData, nullptr);
    EXPECT_EQ(global->GetBaseFormCount(), 3);

    Cy_ObjectPtrT<NotedForm> stranger(new NotedForm);
    EXPECT_EQ(global->FindBaseForm(stranger.Get()), nullptr);
    EXPECT_EQ(global->SetBaseFormHandle(stranger.Get(), Handle(1)), -1);
    EXPECT_EQ(global->SetHandleNone(stranger.Get()), -1);
    global->ResetBaseForm();
}

// A form's teardown may drop its own record while the list is reset.
TEST(BaseForms, ResetDestroysEveryFormInOrderAndEmptiesTheList)
{
    Cy_ObjectPtrT<Cy_PlatformGlobal> global(new Cy_PlatformGlobal);
    std::vector<NotedForm*> destroyed;
    Cy_ObjectPtrT<NotedForm> first(new NotedForm(&destroyed, global.Get()));
    Cy_ObjectPtrT<NotedForm> second(new NotedForm(&destroyed));
    Cy_ObjectPtr frame(new Cy_Object);
    first->SetParentObject(frame.Get());
    ASSERT_EQ(global->AddBaseForm(first.Get(), frame.Get(), nullptr), 0);
    ASSERT_EQ(global->AddBaseForm(second.Get(), nullptr, Window(3)), 0);

    global->ResetBaseForm();
    EXPECT_EQ(destroyed, (std::vector<NotedForm*>{first.Get(), second.Get()}));
    EXPECT_EQ(first->GetParentObject(), nullptr);
    EXPECT_EQ(global->GetBaseFormCount(), 0);
    EXPECT_EQ(first->GetRefCount(), 1);
    EXPECT_EQ(global->DelBaseForm(first.Get()), 0);
}

}  // namespace
