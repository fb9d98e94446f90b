// The position editor's model (see the header for the rows and axes).
#include "lumide/contents/core/position/PositionEditModel.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumdesignmodel/util/CTiPositionUtil.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

namespace lumide::contents {

namespace {

std::string Str(const Cy_XString& text) { return text.GetString() ? std::string(text.GetString()) : std::string(); }

// The component that shows the object's position: the object, or its
// outermost super object.
Cy_Component* ComponentOf(Cy_Object* object)
{
    if (auto* component = CyObjectAs<Cy_Component>(object))
        return component;
    return CyObjectAs<Cy_Component>(GetSuperObject(object));
}

// The other two members of an axis that together replace member k.
constexpr int kPartners[6][2] = {{2, 4}, {3, 5}, {0, 4}, {1, 5}, {0, 2}, {1, 3}};

}  // namespace

PositionEditModel::PositionEditModel(Cy_Object* object)
    : m_object(ComponentOf(object) ? object : nullptr),
      m_recorder(m_object ? std::make_unique<CTiPositionValueRecover>(m_object) : nullptr)
{
}

PositionEditModel::~PositionEditModel() = default;

bool PositionEditModel::Open()
{
    if (!m_object)
        return false;
    Cy_Variant value;
    if (m_object->GetProperty(Cy_XString("position2"), value) >= 0 && value.Deref().GetTag() == CY_VT_OBJECT)
        m_position = CyObjectAs<Cy_Position2>(value.Deref().ToObject());
    if (m_position)
        (void)m_recorder->Storage();
    Cy_Variant type;
    if (m_object->GetProperty(Cy_XString("positiontype"), type) >= 0)
        m_position2Type = CompareStrNoCase(Str(type.ToString()).c_str(), "position2") == 0;
    return m_position != nullptr;
}

std::vector<std::string> PositionEditModel::Units() const
{
    std::vector<std::string> units;
    for (int i = 0;; ++i) {
        const std::string unit = Str(CTiPositionUtil::GetPosition2Unit(m_object, i));
        if (unit.empty())
            return units;
        units.push_back(unit);
    }
}

std::string PositionEditModel::ReadMember(int k, bool actual) const
{
    if (!m_position || k < 0 || k >= 6)
        return std::string();
    Cy_Variant value;
    const int flag = actual ? 1 : 0;
    switch (k) {
    case 0: (void)m_position->GetLeft(value, flag); break;
    case 1: (void)m_position->GetTop(value, flag); break;
    case 2: (void)m_position->GetRight(value, flag); break;
    case 3: (void)m_position->GetBottom(value, flag); break;
    case 4: (void)m_position->GetWidth(value, flag); break;
    default: (void)m_position->GetHeight(value, flag); break;
    }
    // The unit lists carry the unit and the sign is no distance.
    std::string digits;
    for (const char c : Str(value.ToString()))
        if ((c >= '0' && c <= '9') || c == '.')
            digits += c;
    return digits;
}

PositionRowState PositionEditModel::Row(int k) const
{
    PositionRowState row;
    if (!m_position || k < 0 || k >= 6)
        return row;
    const std::string read = ReadMember(k, false);
    row.text = read.empty() ? read
                            : Str(CTiPositionUtil::GetPosition2Value(Cy_Variant(Cy_XString(read.c_str())), m_object, -1)
                                      .ToString());
    row.enabled = true;
    row.checked = !row.text.empty();
    row.unit = row.text.empty() ? -1 : m_position->GetUnitIndex(Cy_XString(kPositionMembers[k]));
    return row;
}

int PositionEditModel::SetMember(int k, const std::string& text)
{
    const Cy_Variant value(Cy_XString(text.c_str()));
    switch (k) {
    case 0: return m_position->SetLeft(value);
    case 1: return m_position->SetTop(value);
    case 2: return m_position->SetRight(value);
    case 3: return m_position->SetBottom(value);
    case 4: return m_position->SetWidth(value);
    default: return m_position->SetHeight(value);
    }
}

void PositionEditModel::Apply()
{
    if (Cy_Component* component = ComponentOf(m_object))
        (void)component->ResetPositionByPosition2();
}

void PositionEditModel::Check(int k, bool ticked)
{
    if (!m_position || k < 0 || k >= 6)
        return;
    if (ticked) {
        (void)SetMember(k, ReadMember(k, true));
    } else {
        const Cy_Variant a(Cy_XString(ReadMember(kPartners[k][0], true).c_str()));
        const Cy_Variant b(Cy_XString(ReadMember(kPartners[k][1], true).c_str()));
        switch (k) {
        case 0: (void)m_position->SetRightWidth(a, b); break;
        case 1: (void)m_position->SetBottomHeight(a, b); break;
        case 2: (void)m_position->SetLeftWidth(a, b); break;
        case 3: (void)m_position->SetTopHeight(a, b); break;
        case 4: (void)m_position->SetLeftRight(a, b); break;
        default: (void)m_position->SetTopBottom(a, b); break;
        }
    }
    Apply();
}

void PositionEditModel::Commit(int k, const std::string& text, const std::string& unit)
{
    if (!m_position || k < 0 || k >= 6)
        return;
    (void)SetMember(k, unit == "%" ? text + "%" : text);
    Apply();
}

void PositionEditModel::ChangeUnit(int k, const std::string& unit)
{
    if (!m_position || k < 0 || k >= 6 || unit.empty())
        return;
    const int index = CTiPositionUtil::GetPosition2UnitIndex(m_object, unit.c_str());
    Cy_Variant converted;
    if (!m_position->ConvToUnit(Cy_XString(kPositionMembers[k]), index, converted, 0))
        return;
    (void)SetMember(k, Str(CTiPositionUtil::GetPosition2Value(converted, m_object, index).ToString()));
    Apply();
}

bool PositionEditModel::Ok()
{
    m_changes.clear();
    if (!m_object || !m_position)
        return false;
    Cy_Variant edited;
    if (m_object->GetProperty(Cy_XString("position2"), edited) >= 0)
        m_changes.emplace_back(Cy_XString("position2"), edited.ToString());
    (void)m_recorder->Recovery(0);
    for (size_t i = m_changes.size(); i-- > 0;) {
        Cy_Variant now;
        const std::string start =
            m_object->GetProperty(m_changes[i].first, now) >= 0 ? Str(now.ToString()) : std::string();
        if (CompareStrNoCase(start.c_str(), Str(m_changes[i].second).c_str()) == 0)
            m_changes.erase(m_changes.begin() + std::ptrdiff_t(i));
    }
    Apply();
    return !m_changes.empty();
}

void PositionEditModel::Cancel()
{
    if (m_position)
        (void)m_recorder->Recovery(0);
    Apply();
}

}  // namespace lumide::contents
