// The public read of the shared global variables: only the shared ones,
// in their order, with their values as text; nothing without a platform
// global or its context.
#include "lumcore/PlatformLib/AppServices/Cy_SharedVariables.h"

#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "tests/doubles/Cy_TestSettingsGlobal.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Turns each variable into a name and value pair that can be compared and printed. A null text is
// replaced first, because building a std::string from a null pointer is undefined.
std::vector<std::pair<std::string, std::string>> Texts(const std::vector<Cy_SharedVariable>& read)
{
    std::vector<std::pair<std::string, std::string>> out;
    for (const Cy_SharedVariable& variable : read)
        out.emplace_back(variable.name.GetString() ? variable.name.GetString() : "",
            variable.value.GetString() ? variable.value.GetString() : "");
    return out;
}

TEST(SharedVariablesTest, ReadsTheSharedVariablesInOrderAsText)
{
    Cy_ObjectPtrT<Cy_TestSettingsGlobal> global = new Cy_TestSettingsGlobal();
    Cy_ObjectPtrT<Cy_GlobalVariableContext> context = new Cy_GlobalVariableContext();
    global->context = context.Get();
    // The last argument decides whether a variable is shared: "a" and "b" pass 1 and are read back
    // below, "plain" passes 0 and is left out. Each call here returns 1.
    EXPECT_EQ(context->SetVariable("a", Cy_Variant(int32_t(1)), 1), 1);
    EXPECT_EQ(context->SetVariable("plain", Cy_Variant(Cy_XString("p")), 0), 1);
    EXPECT_EQ(context->SetVariable("b", Cy_Variant(Cy_XString("x;y=1")), 1), 1);
    // The integer 1 comes back as the text "1", and "x;y=1" comes back with its separators
    // unescaped. "plain" was set between the two, so leaving it out must not disturb their order.
    EXPECT_EQ(Texts(CyReadSharedVariables(global.Get())),
        (std::vector<std::pair<std::string, std::string>> {{"a", "1"}, {"b", "x;y=1"}}));
    context->OnDestroy();
}

TEST(SharedVariablesTest, ReadsNothingWithoutAGlobalOrAContext)
{
    EXPECT_TRUE(CyReadSharedVariables(nullptr).empty());
    // This global is never given a context, which is a separate case from the null global above;
    // both give an empty list.
    Cy_ObjectPtrT<Cy_TestSettingsGlobal> global = new Cy_TestSettingsGlobal();
    EXPECT_TRUE(CyReadSharedVariables(global.Get()).empty());
}

}  // namespace
