// The "layouturl" property of the push client object: without an
// application it fails and leaves no layouts.
#include "Tyrse/Object/Cy_PushObject.h"

#include "tests/Layout/LayoutSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr char kLayouts[] = R"(<Root><message id="MKDT"><f id="code" key="1"/><f id="price" check="1"/></message>)"
                            R"(<Svc id="QTDT" noreg="1"><f id="code"/></Svc></Root>)";

class PushObjectLayouts : public ::testing::Test {
protected:
    ~PushObjectLayouts() override { m_object->OnDestroy(); }

    int32_t SetUrl(const std::string& url)
    {
        Cy_Variant value;
        value.Set(Cy_XString(url.c_str()));
        return m_object->set_layouturl(value);
    }
    std::string GetUrl() const
    {
        Cy_Variant out;
        EXPECT_EQ(m_object->get_layouturl(out), 0);
        return tyrse_test::Text(out.ToString());
    }

    Cy_ObjectPtrT<Cy_PushObject> m_object = new Cy_PushObject();
};

TEST_F(PushObjectLayouts, WithoutAnApplicationTheSettingFailsAndLeavesNoLayouts)
{
    ASSERT_EQ(m_object->LoadLayoutXml(kLayouts, sizeof kLayouts - 1), 0);
    ASSERT_NE(m_object->GetLayoutList(), nullptr);
    EXPECT_EQ(SetUrl("http://127.0.0.1:1/layout.xml"), -1);
    EXPECT_EQ(GetUrl(), "http://127.0.0.1:1/layout.xml");
    EXPECT_EQ(m_object->GetLayoutList(), nullptr);
    EXPECT_EQ(m_object->GetPlatformGlobal(), nullptr);
}

}  // namespace
