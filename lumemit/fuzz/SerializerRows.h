// A member map of fixed rows for the serialiser fuzz targets and oracle:
// a few properties, an event, an object-valued row and style names, so
// that every branch of the serialisers can be reached without an engine;
// a serialiser of either kind that takes it in place of an engine's map;
// and the one-statement-per-line check of their output.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumemit/serialize/base/CSerializeBaseComponent.h"

#include <string>
#include <vector>

namespace lumemit {

inline const Cy_ObjectMapPtr& FuzzRowsMap()
{
    struct RowShape {
        const char* name;
        uint32_t flags;
        int32_t typeCode;
    };
    static const RowShape shapes[] = {{"text", 0, 21},       {"onclick", 0x1000, 21}, {"image", 0, 7},
                                 {"style", 0, 21},      {"color", 0, 21},        {"font", 0, 21},
                                 {"borderRadius", 0, 21}, {"background", 0, 21}, {"useclientlayout", 0, 21}};
    static std::vector<_MAP_OBJPROP_INFO> rows(sizeof shapes / sizeof shapes[0]);
    static const Cy_ObjectMapPtr map = [] {
        Cy_ObjectMapPtr made(new Cy_ObjectMapObject());
        for (size_t i = 0; i < rows.size(); ++i) {
            rows[i].item = {CY_MAP_PROPERTY, shapes[i].name};
            rows[i].info.designFlag = 1;
            rows[i].info.flags = shapes[i].flags;
            rows[i].info.typeCode = shapes[i].typeCode;
            rows[i].info.typeName = "";
            rows[i].info.category = 8;
            (void)made->AddRow(&rows[i].item);
        }
        return made;
    }();
    return map;
}

// Either kind with the fixed rows, writing its contents too.
template <typename Base>
class RowsSerializer : public Base {
public:
    RowsSerializer() : Base(nullptr) {}
    int Serialize(const Cy_XmlNode& node) override
    {
        if (!CSerializeBaseComponent::Serialize(node))
            return 0;
        this->SetMemberList(FuzzRowsMap());
        this->SerializeCreate();
        this->SerializeAttributes();
        this->SerializeAddChild();
        this->SerializeContents();
        return 1;
    }
};

// 1 when every line of the text is one statement or empty: it ends with
// ";", holds no other ";" outside its strings (a name that carried one
// would start a statement of its own) and no string literal is left open
// at its end (a raw line feed inside a generated string would split one
// statement over two lines).
inline int IsOneStatementPerLine(const std::string& text)
{
    bool inString = false;
    char last = '\n';
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (inString) {
            if (ch == '\\')
                ++i;
            else if (ch == '"')
                inString = false;
            else if (ch == '\n')
                return 0;
            continue;
        }
        if (last == ';' && ch != '\n')
            return 0;
        if (ch == '"')
            inString = true;
        else if (ch == '\n' && last != ';' && last != '\n')
            return 0;
        last = ch;
    }
    return !inString && (text.empty() || text.back() == '\n') ? 1 : 0;
}

}  // namespace lumemit
