// The member maps every class of the library builds from its own rows and
// its base's map, as a component of the library sees them: own rows hide the
// base's rows of the same name and come first, a repeated name keeps its
// first row, a class without rows of its own answers its base's map in the
// base's order; status and pseudo rows are the class's own, sorted once and
// found by exact name.
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A component whose base has a setFocus row, as the library's bases do.
class BaseRows : public Cy_Component {
    CY_DECLARE_MEMBER_MAPS()
public:
    int32_t method_setFocus(const Cy_Variant*, int, Cy_Variant&) { return 0; }
};

// A component with method rows of its own: its setFocus, "first", and two
// "twice" rows.
class OwnRows : public BaseRows {
    CY_DECLARE_MEMBER_MAPS()
public:
    int32_t method_setFocus(const Cy_Variant*, int, Cy_Variant&) { return 0; }
    int32_t method_first(const Cy_Variant*, int, Cy_Variant&) { return 0; }
    int32_t method_twice(const Cy_Variant*, int, Cy_Variant&) { return 0; }
    int32_t method_twiceAgain(const Cy_Variant*, int, Cy_Variant&) { return 0; }

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;
};

// A class with no rows of its own, on OwnRows.
class NoOwnRows : public OwnRows {
    CY_DECLARE_MEMBER_MAPS()
};

}  // namespace

template <>
struct Cy_ScriptTable<BaseRows> {
    static constexpr _MAP_OBJMETHOD_INFO methods[] = {
        CyMethodRow<&BaseRows::method_setFocus>("setFocus", "setFocus()", 0, 1),
    };
};

template <>
struct Cy_ScriptTable<OwnRows> {
    static constexpr _MAP_OBJMETHOD_INFO methods[] = {
        CyMethodRow<&OwnRows::method_first>("first", "first()", 0, 1),
        CyMethodRow<&OwnRows::method_setFocus>("setFocus", "setFocus()", 0, 1),
        CyMethodRow<&OwnRows::method_twice>("twice", "twice()", 0, 1),
        CyMethodRow<&OwnRows::method_twiceAgain>("twice", "twice(again)", 0, 1),
    };
    // Out of order and with the empty end row, as classes write them.
    static inline _MAP_OBJSTATUS_INFO status[] = {
        {{CY_MAP_STATUS, "mouseover"}, 88007, 17, 0, "mouseover"},
        {{CY_MAP_STATUS, "disabled"}, 88001, 2, 0, "disable"},
        {{CY_MAP_STATUS, "focused"}, 88003, 12, 0, "focus"},
        {{CY_MAP_STATUS, "enabled"}, 88001, 1, 0, "enable status"},
        {{0, nullptr}, 0, 0, 0, nullptr},
    };
    static inline _MAP_OBJPSEUDO_INFO pseudo[] = {
        {{CY_MAP_PSEUDO, "selected"}, 0, 14, 0, "selected"},
        {{CY_MAP_PSEUDO, "disabled"}, 0, 2, 0, "disabled"},
        {{CY_MAP_PSEUDO, "focused"}, 0, 12, 0, "focused"},
        {{0, nullptr}, 0, 0, 0, nullptr},
    };
};

CY_IMPLEMENT_MEMBER_MAPS(BaseRows, Cy_Component, {}, Cy_ScriptTable<BaseRows>::methods)
CY_IMPLEMENT_MEMBER_MAPS(OwnRows, BaseRows, {}, Cy_ScriptTable<OwnRows>::methods)
CY_IMPLEMENT_STATUS_MAP(OwnRows, Cy_ScriptTable<OwnRows>::status)
CY_IMPLEMENT_PSEUDO_MAP(OwnRows, Cy_ScriptTable<OwnRows>::pseudo)
CY_IMPLEMENT_MEMBER_MAPS(NoOwnRows, OwnRows, {}, {})

namespace {

std::vector<const _MAP_OBJMETHOD_INFO*> MethodRows(const Cy_Object& object)
{
    std::vector<const _MAP_OBJMETHOD_INFO*> rows;
    for (int i = 0; i < object.GetObjMethodMapCount(); ++i)
        rows.push_back(object.GetObjMethodInfo(i));
    return rows;
}

TEST(MemberMaps, OwnRowsComeFirstAndHideTheBaseRowsOfTheirName)
{
    const auto& own = Cy_ScriptTable<OwnRows>::methods;
    Cy_ObjectPtrT<OwnRows> probe = new OwnRows();
    Cy_ObjectPtrT<BaseRows> plain = new BaseRows();
    const _MAP_OBJMETHOD_INFO* baseFocus = plain->FindObjMethodInfo("setFocus");
    ASSERT_EQ(baseFocus, &Cy_ScriptTable<BaseRows>::methods[0]);
    EXPECT_EQ(probe->FindObjMethodInfo("setFocus"), &own[1]);
    EXPECT_NE(probe->FindObjMethodInfo("setFocus"), baseFocus);
    // Insertion order: own rows in their order (the repeated name once),
    // then every base row whose name the class does not have.
    const std::vector<const _MAP_OBJMETHOD_INFO*> rows = MethodRows(*probe);
    ASSERT_EQ(rows.size(), size_t(plain->GetObjMethodMapCount()) + 2);
    EXPECT_EQ(rows[0], &own[0]);
    EXPECT_EQ(rows[1], &own[1]);
    EXPECT_EQ(rows[2], &own[2]);
    std::vector<const _MAP_OBJMETHOD_INFO*> inherited;
    for (const _MAP_OBJMETHOD_INFO* row : MethodRows(*plain))
        if (row != baseFocus)
            inherited.push_back(row);
    EXPECT_EQ(std::vector<const _MAP_OBJMETHOD_INFO*>(rows.begin() + 3, rows.end()), inherited);
    EXPECT_EQ(probe->GetObjMethodInfo(int(rows.size())), nullptr);
}

TEST(MemberMaps, ARepeatedNameKeepsItsFirstRow)
{
    Cy_ObjectPtrT<OwnRows> probe = new OwnRows();
    EXPECT_EQ(probe->FindObjMethodInfo("twice"), &Cy_ScriptTable<OwnRows>::methods[2]);
    for (const _MAP_OBJMETHOD_INFO* row : MethodRows(*probe))
        EXPECT_NE(row, &Cy_ScriptTable<OwnRows>::methods[3]);
    EXPECT_EQ(probe->FindObjMethodInfo("Twice"), nullptr);
}

TEST(MemberMaps, AClassWithoutRowsOfItsOwnAnswersItsBaseMapInOrder)
{
    Cy_ObjectPtrT<NoOwnRows> probe = new NoOwnRows();
    Cy_ObjectPtrT<OwnRows> base = new OwnRows();
    EXPECT_EQ(MethodRows(*probe), MethodRows(*base));
    EXPECT_EQ(probe->FindObjMethodInfo("setFocus"), &Cy_ScriptTable<OwnRows>::methods[1]);
    // The property map likewise, all inherited.
    ASSERT_GT(probe->GetObjPropMapCount(), 0);
    for (int i = 0; i < probe->GetObjPropMapCount(); ++i)
        EXPECT_EQ(probe->GetObjPropInfo(i), base->GetObjPropInfo(i)) << i;
}

TEST(MemberMaps, StatusAndPseudoRowsSortOnceAndMatchExactly)
{
    Cy_ObjectPtrT<OwnRows> probe = new OwnRows();
    ASSERT_EQ(probe->GetObjStatusMapCount(), 5);
    const _MAP_OBJSTATUS_INFO* status = probe->GetObjStatusMap();
    std::vector<std::string> order;
    for (int i = 0; i < probe->GetObjStatusMapCount(); ++i)
        order.push_back(status[i].item.name ? status[i].item.name : "");
    // The empty end row sorts first.
    EXPECT_EQ(order, (std::vector<std::string>{"", "disabled", "enabled", "focused", "mouseover"}));
    EXPECT_EQ(probe->GetObjStatusMap(), status);

    struct Lookup {
        const char* name;
        int32_t status;  // -1: not found
        int32_t pseudo;
    };
    const Lookup lookups[] = {
        {"enabled", 1, -1},  {"Enabled", -1, -1}, {"focused", 12, 12}, {"FOCUSED", -1, -1},
        {"disabled", 2, 2},  {"selected", -1, 14}, {"mouse", -1, -1},  {"", 0, 0},
    };
    for (const Lookup& lookup : lookups) {
        const _MAP_OBJSTATUS_INFO* s = probe->FindObjStatusInfo(lookup.name);
        const _MAP_OBJPSEUDO_INFO* p = probe->FindObjPseudoInfo(lookup.name);
        EXPECT_EQ(s ? s->statusValue : -1, lookup.status) << lookup.name;
        EXPECT_EQ(p ? p->pseudoValue : -1, lookup.pseudo) << lookup.name;
    }
}

}  // namespace
