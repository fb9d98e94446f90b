// The recovery notice after a key was registered again: which controls'
// callbacks the forms' scripts hear, with which arguments and how often,
// and what is passed over (another type, a name that is no function, a
// name the form does not hold, a form that is none). A callback that
// registers more keys while the notice walks the list is safe.
#include "tests/Support/TyrseApplication.h"

#include "lumdata/Cy_Dataset.h"
#include "Tyrse/Binding/Cy_CommandControl.h"
#include "Tyrse/Queue/Cy_ServerKey.h"
#include "Tyrse/Transport/Cy_PushTransport.h"

#include <gtest/gtest.h>

#include <string>

namespace tyrse_test {
namespace {

constexpr const char* kFirstScript =
    "var heard = '';\n"
    "var notAFunction = 3;\n"
    "var ds = null;\n"
    "function useDataset(d) { ds = d; }\n"
    "function onData(row, a, b, kind) { heard += 'data(' + row + ',' + a + ',' + b + ',' + kind + ');'; }\n"
    "function onMore(row, a, b, kind) {\n"
    "  heard += 'more;';\n"
    "  push.command('ADDF', 'MKDT', 'B,Z', this, ds, 'Update', 'onData');\n"
    "}\n"
    "function log() { return heard; }\n";

constexpr const char* kSecondScript =
    "var heard = '';\n"
    "function onOther(row, a, b, kind) { heard += 'other(' + kind + ');'; }\n"
    "function log() { return heard; }\n";

class NotifyRecoveryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!StartOrSkip(m_app))
            return;
        m_second = m_app.Build("", kSecondScript);
        ASSERT_TRUE(m_second);
        Cy_FormBase* first = m_app.Build("<Tyrse id=\"push\"/>", kFirstScript);
        ASSERT_NE(first, nullptr);
        m_push = PushObjectOf(*first);
        ASSERT_NE(m_push, nullptr);
        // The script reaches the dataset as a variable of its form.
        ASSERT_EQ(CallWithObject(*first, "useDataset", m_dataset.Get()), 0);
        m_list = m_push->GetTransport()->GetCommandList();
        ASSERT_NE(m_list, nullptr);
    }
    void TearDown() override
    {
        if (m_second) {
            m_second->Destroy();
            m_second.Release();
        }
    }

    void Register(Cy_Object* form, const char* type, const char* keys, const char* callback, int32_t row = -1)
    {
        Cy_CommandValues values;
        values.messageType = Cy_XString(type);
        values.form = form;
        values.keys = Cy_XString(keys);
        values.dataset = m_dataset.Get();
        values.row = row;
        values.callback = Cy_XString(callback);
        m_list->AddCommandControl(values, nullptr);
    }
    void Notify(const char* type, const char* keys)
    {
        Cy_ObjectPtrT<Cy_ServerKey> key(new Cy_ServerKey);
        key->type = Cy_XString(type);
        key->keyText = Cy_XString(keys);
        key->ParseKeys();
        NotifyRecovery(m_list, *key);
    }
    std::string Heard(Cy_FormBase* form)
    {
        Cy_Variant result;
        EXPECT_EQ(form->CallMethod(Cy_XString("log"), nullptr, 0, result), 0);
        return Text(result.Deref().ToString());
    }
    Cy_FormBase* First() { return m_app.form.Get(); }
    int Marks() const
    {
        int count = 0;
        for (int c = 0; c < m_list->GetCount(); ++c)
            count += m_list->GetControlAt(c)->recoveryMark;
        return count;
    }

    TyrseApplication m_app;
    Cy_ObjectPtrT<Cy_FormBase> m_second;
    Cy_PushObject* m_push = nullptr;
    Cy_ObjectPtrT<Cy_NormalDataset> m_dataset{new Cy_NormalDataset};
    Cy_CommandControlArrayObject* m_list = nullptr;
};

TEST_F(NotifyRecoveryTest, EachControlHoldingAKeyIsCalledOnce)
{
    Register(First(), "MKDT", "A,B", "onData");
    Register(m_second.Get(), "mkdt", "XB", "onOther");
    Register(First(), "QTDT", "A,B", "onData");
    Register(First(), "MKDT", "C", "onData", 4);
    Notify("MKDT", "A,B");
    EXPECT_EQ(Heard(First()), "data(-1,,,RECOVERY);");
    EXPECT_EQ(Heard(m_second.Get()), "other(RECOVERY);");
    EXPECT_EQ(Marks(), 2);

    // The marks start again with every notice.
    Notify("MKDT", "C");
    EXPECT_EQ(Heard(First()), "data(-1,,,RECOVERY);data(-1,,,RECOVERY);");
    EXPECT_EQ(Heard(m_second.Get()), "other(RECOVERY);");
    EXPECT_EQ(Marks(), 1);
}

TEST_F(NotifyRecoveryTest, NamesThatCallNothingAreMarkedOnlyWhenTheFormHoldsThem)
{
    Register(First(), "MKDT", "A", "notAFunction");
    Register(First(), "MKDT", "A", "missing");
    Cy_ObjectPtr plain(new Cy_Object);
    Register(plain.Get(), "MKDT", "A", "onData");
    Register(nullptr, "MKDT", "A", "onData", 1);
    Notify("MKDT", "A");
    EXPECT_EQ(Heard(First()), "");
    ASSERT_EQ(m_list->GetCount(), 4);
    EXPECT_EQ(m_list->GetControlAt(0)->recoveryMark, 1);
    EXPECT_EQ(m_list->GetControlAt(1)->recoveryMark, 0);
    EXPECT_EQ(m_list->GetControlAt(2)->recoveryMark, 0);
    EXPECT_EQ(m_list->GetControlAt(3)->recoveryMark, 0);
}

TEST_F(NotifyRecoveryTest, ACallbackThatRegistersDuringTheNoticeIsSafe)
{
    Register(First(), "MKDT", "A", "onMore");
    Register(First(), "MKDT", "A", "onData", 2);
    Notify("MKDT", "A");
    // The control the callback added came after the walk began: not called.
    EXPECT_EQ(Heard(First()), "more;data(-1,,,RECOVERY);");
    ASSERT_EQ(m_list->GetCount(), 3);
    EXPECT_STREQ(m_list->GetControlAt(2)->messageKeys.GetString(), "B,Z");
    EXPECT_EQ(m_list->GetControlAt(2)->recoveryMark, 0);
}

}  // namespace
}  // namespace tyrse_test
