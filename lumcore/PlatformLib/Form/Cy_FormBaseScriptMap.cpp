// The script tables of a form: the property and method rows a form adds to
// a component's, merged over the component's maps so that a row of the
// same name here wins. Forms of the component libraries merge their own
// rows over these and point rows at the natives declared with them.
//
// The tables are grouped by subject; a group of rows joins at the end of
// its table, so the rows already here keep their places.
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include "lumbase/object/Cy_ObjectMap.h"

#include <array>

namespace {

// Property groups of the rows.
enum : int32_t {
    kGroupScript = 0x8,
};

constexpr int32_t kObjectTypeCode = 100;
// Collections the form hands out as they are; scripts change them through
// the collections' own members, never by assigning the property.
constexpr uint32_t kCollectionFlags = 0x20;

// A read-only row: help is the description the tools show.
template <auto Getter>
constexpr _MAP_OBJPROP_INFO ReadRow(const char* name, int32_t typeCode, uint32_t flags, int32_t level, int32_t group,
                                    const char* help)
{
    _MAP_OBJPROP_INFO row = CyPropRow<Getter>(name, -1, flags, help, "", group);
    row.info.designFlag = level;
    row.info.typeCode = typeCode;
    return row;
}

const auto kPropertyRows = std::to_array<_MAP_OBJPROP_INFO>({
    // The child collections.
    ReadRow<&Cy_FormBase::get_all>("all", kObjectTypeCode, kCollectionFlags, 1, kGroupScript, "all Property"),
    ReadRow<&Cy_FormBase::get_objects>("objects", kObjectTypeCode, kCollectionFlags, 1, kGroupScript,
                                       "objects Property"),
    ReadRow<&Cy_FormBase::get_components>("components", kObjectTypeCode, kCollectionFlags, 1, kGroupScript,
                                          "components Property"),
    ReadRow<&Cy_FormBase::get_binds>("binds", kObjectTypeCode, kCollectionFlags, 1, kGroupScript, "binds Property"),
});

const auto kMethodRows = std::to_array<_MAP_OBJMETHOD_INFO>({
    // Names of the form's children and script.
    CyMethodRow<&Cy_FormBase::method_isValidObject>("isValidObject", "isValidObject(objTarget)", 0, 1, 0, 0x80),
    CyMethodRow<&Cy_FormBase::method_lookup>("lookup", "lookup(name)", 0, 1, 1, 0),
    CyMethodRow<&Cy_FormBase::method_lookupSetter>("lookupSetter", "lookupSetter(name, fnname)", 0, 2, 1, 0),
    CyMethodRow<&Cy_FormBase::method_lookupFunc>("lookupFunc", "lookupFunc(name)", 0, 1, 1, 0),
    CyMethodRow<&Cy_FormBase::method_getLayoutInfo>("getLayoutInfo", "getLayoutInfo(name, name)", 0, 2, 1, 0),
    // Tab order.
    CyMethodRow<&Cy_FormBase::method_getFirstComponent>("getFirstComponent", "getFirstComponent()", 0, 1, 1, 0),
    CyMethodRow<&Cy_FormBase::method_getLastComponent>("getLastComponent", "getLastComponent()", 0, 1, 1, 0),
    CyMethodRow<&Cy_FormBase::method_getNextComponent>(
        "getNextComponent", "getNextComponent(objBaseComponent[,bNoComposite])", 0, 2, 1, 0),
    CyMethodRow<&Cy_FormBase::method_getPrevComponent>(
        "getPrevComponent", "getPrevComponent(objBaseComponent[,bNoComposite])", 0, 2, 1, 0),
});

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_FormBase, Cy_Component, kPropertyRows, kMethodRows)
