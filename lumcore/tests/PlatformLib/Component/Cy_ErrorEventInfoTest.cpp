// The error event info as scripts see it: the hexadecimal code, the six
// writable properties and its registration.
#include "lumcore/PlatformLib/Component/Cy_ErrorEventInfo.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(Cy_ErrorEventInfo, HexaErrorCodeIsTenCharactersOrNoValue)
{
    const std::pair<int32_t, const char*> rows[] = {
        {int32_t(0x8500012Bu), "0x8500012b"},
        {31, "0x0000001f"},
        {0x7FFFFFFF, "0x7fffffff"},
        {0, nullptr},
    };
    for (const auto& [code, text] : rows) {
        Cy_ObjectPtrT<Cy_ErrorEventInfo> info = new Cy_ErrorEventInfo();
        info->SetErrorCode(code);
        Cy_Variant result;
        EXPECT_EQ(info->CallMethod(Cy_XString("getHexaErrorCode"), nullptr, 0, result), 0);
        if (text)
            EXPECT_STREQ(result.ToString().GetString(), text) << code;
        else
            EXPECT_EQ(result.GetTag(), CY_VT_EMPTY) << code;
    }
}

TEST(Cy_ErrorEventInfo, HandlersMayWriteEveryPropertyAndReadItBack)
{
    Cy_ObjectPtrT<Cy_ErrorEventInfo> info = new Cy_ErrorEventInfo();
    Cy_ObjectPtrT<Cy_ErrorEventInfo> other = new Cy_ErrorEventInfo();
    Cy_Variant value;
    EXPECT_EQ(info->GetProperty(Cy_XString("errorobj"), value), 0);
    EXPECT_EQ(value.ToObject(), nullptr);  // no value while empty

    EXPECT_EQ(info->SetProperty(Cy_XString("errormsg"), Cy_Variant(Cy_XString("changed"))), 0);
    EXPECT_EQ(info->SetProperty(Cy_XString("statuscode"), Cy_Variant(Cy_XString("404"))), 0);
    EXPECT_EQ(info->SetProperty(Cy_XString("requesturi"), Cy_Variant(int32_t(7))), 0);
    Cy_Variant object;
    object.SetObject(other.Get(), 0);
    EXPECT_EQ(info->SetProperty(Cy_XString("errorobj"), object), 0);

    EXPECT_STREQ(info->GetErrorMsg().GetString(), "changed");
    EXPECT_EQ(info->GetStatusCode(), 404);
    EXPECT_STREQ(info->GetRequestUri().GetString(), "7");
    EXPECT_EQ(info->GetErrorObject(), other.Get());
    value = Cy_Variant();
    EXPECT_EQ(info->GetProperty(Cy_XString("errormsg"), value), 0);
    EXPECT_STREQ(value.ToString().GetString(), "changed");

    // Anything but an object clears the reference.
    EXPECT_EQ(info->SetProperty(Cy_XString("errorobj"), Cy_Variant(Cy_XString("x"))), 0);
    EXPECT_EQ(info->GetErrorObject(), nullptr);
}

TEST(Cy_ErrorEventInfo, ScriptsNameItAsErrorEventInfo)
{
    const Cy_InnerClassExports& table = CyPlatformInnerClasses();
    int32_t index = 0;
    while (index < table.getCount() && std::strcmp(table.getName(index), "ErrorEventInfo") != 0)
        ++index;
    ASSERT_LT(index, table.getCount());
    EXPECT_EQ(table.getStatus(index), 0x11);
    EXPECT_EQ(table.getGroup(index), 2);
    Cy_ObjectPtr instance(table.create(index)->CreateInstanceObject());
    EXPECT_STREQ(instance->GetTypeName(), "Cy_ErrorEventInfo");
    EXPECT_EQ(instance->IsInstanceOf(Cy_EventInfo::_TypeCode()), 1);
}
