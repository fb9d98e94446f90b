// Keyword and unit tables, and lumbase's own tables.
#include "lumbase/object/Cy_EnumTables.h"

#include <cstdarg>
#include <mutex>
#include <unordered_map>

namespace {

// Libraries build their tables as they load, on whatever thread loads
// them; the lookup outlives every table (it is never destroyed).
struct ValueTableRegistry {
    std::mutex lock;
    std::unordered_map<const void*, CyValueTableKind> kinds;
};

ValueTableRegistry& ValueTables()
{
    static ValueTableRegistry* registry = new ValueTableRegistry;
    return *registry;
}

} // namespace

void CyRegisterValueTable(const void* table, CyValueTableKind kind)
{
    if (!table || kind == CyValueTableKind::None)
        return;
    std::lock_guard<std::mutex> guard(ValueTables().lock);
    ValueTables().kinds[table] = kind;
}

void CyUnregisterValueTable(const void* table)
{
    std::lock_guard<std::mutex> guard(ValueTables().lock);
    ValueTables().kinds.erase(table);
}

CyValueTableKind CyValueTableKindOf(const void* table)
{
    if (!table)
        return CyValueTableKind::None;
    std::lock_guard<std::mutex> guard(ValueTables().lock);
    auto found = ValueTables().kinds.find(table);
    return found == ValueTables().kinds.end() ? CyValueTableKind::None : found->second;
}

Cy_EnumInfo::Cy_EnumInfo(int count, ...)
{
    CyRegisterValueTable(this, CyValueTableKind::Keyword);
    va_list args;
    va_start(args, count);
    for (int i = 0; i < count; ++i) {
        const char* name = va_arg(args, const char*);
        const int value = va_arg(args, int);
        const int extra = va_arg(args, int);
        if (Add(name, value, extra) == -2)
            break;  // out of memory: the table keeps what it has
    }
    va_end(args);
}

int Cy_EnumInfo::Add(const char* name, int value, int extra)
{
    if (!name || !*name)
        return -1;
    if (!m_items)
        m_items = new Cy_NoCaseNamedRefItemHashArrayObject;
    if (!m_items)
        return -2;
    const int index = m_items->AddKey(name);
    if (index < 0)
        return index;
    Cy_NoCaseNamedRefItem& item = m_items->ElementAt(index);
    item.value = value;
    item.extra = extra;
    return index;
}

Cy_EnumInfo::~Cy_EnumInfo() { CyUnregisterValueTable(this); }

int Cy_EnumInfo::ConvToValue(const char* name, int def) const
{
    const Cy_NoCaseNamedRefItem* item = m_items ? m_items->Lookup(name) : nullptr;
    return item ? item->value : def;
}

const Cy_XString& Cy_EnumInfo::ConvToName(int value) const
{
    const int count = GetCount();
    for (int i = 0; i < count; ++i) {
        const Cy_NoCaseNamedRefItem& item = m_items->GetAt(i);
        if (item.value == value)
            return item.name;
    }
    return Cy_XString::_CyNullString;
}

Cy_UnitInfo::Cy_UnitInfo(int count, ...)
{
    CyRegisterValueTable(this, CyValueTableKind::Unit);
    va_list args;
    va_start(args, count);
    for (int i = 0; i < count; ++i) {
        const char* symbol = va_arg(args, const char*);
        const double minLimit = va_arg(args, double);
        const double maxLimit = va_arg(args, double);
        const double transRate = va_arg(args, double);
        const int attribute = va_arg(args, int);
        if (Add(symbol, minLimit, maxLimit, transRate, attribute) == -2)
            break;  // out of memory: the table keeps what it has
    }
    va_end(args);
}

int Cy_UnitInfo::Add(const char* symbol, double minLimit, double maxLimit, double transRate, int attribute)
{
    if (!symbol || !*symbol)
        return -1;
    if (!m_items)
        m_items = new Cy_NamedFloatRefItemHashArrayObject;
    if (!m_items)
        return -2;
    const int index = m_items->AddKey(symbol);
    if (index < 0)
        return index;
    Cy_NamedFloatRefItem& item = m_items->ElementAt(index);
    item.value = attribute;
    item.values[MinLimit] = minLimit;
    item.values[MaxLimit] = maxLimit;
    item.values[TransRate] = transRate;
    item.values[Reserved] = 0;
    return index;
}

Cy_UnitInfo::~Cy_UnitInfo() { CyUnregisterValueTable(this); }

float Cy_UnitInfo::ConvToValue(const char* symbol, int column, float def) const
{
    if (static_cast<unsigned>(column) > static_cast<unsigned>(Reserved))
        return def;
    const Cy_NamedFloatRefItem* item = m_items ? m_items->Lookup(symbol) : nullptr;
    return item ? static_cast<float>(item->values[column]) : def;
}

// --- lumbase's tables ---------------------------------------------------------------

// Windows locale identifiers as published, in the table's order.
Cy_EnumInfo g_Enum_LocaleCode(115,
    "af_ZA", 0x0436, 0, "ar_AE", 0x3801, 0, "ar_BH", 0x3C01, 0, "ar_DZ", 0x1401, 0,
    "ar_EG", 0x0C01, 0, "ar_IQ", 0x0801, 0, "ar_JO", 0x2C01, 0, "ar_KW", 0x3401, 0,
    "ar_LB", 0x3001, 0, "ar_LY", 0x1001, 0, "ar_MA", 0x1801, 0, "ar_OM", 0x2001, 0,
    "ar_QA", 0x4001, 0, "ar_SA", 0x0401, 0, "ar_SY", 0x2801, 0, "ar_TN", 0x1C01, 0,
    "ar_YE", 0x2401, 0, "as_IN", 0x044D, 0, "be_BY", 0x0423, 0, "bg_BG", 0x0402, 0,
    "ca_ES", 0x0403, 0, "cs_CZ", 0x0405, 0, "da_DK", 0x0406, 0, "de_AT", 0x0C07, 0,
    "de_CH", 0x0807, 0, "de_DE", 0x0407, 0, "de_LU", 0x1007, 0, "el_GR", 0x0408, 0,
    "en_AU", 0x0C09, 0, "en_CA", 0x1009, 0, "en_GB", 0x0809, 0, "en_IE", 0x1809, 0,
    "en_IN", 0x4009, 0, "en_NZ", 0x1409, 0, "en_PH", 0x3409, 0, "en_US", 0x0409, 0,
    "en_ZA", 0x1C09, 0, "en_ZW", 0x3009, 0, "es_AR", 0x2C0A, 0, "es_BO", 0x400A, 0,
    "es_CL", 0x340A, 0, "es_CO", 0x240A, 0, "es_CR", 0x140A, 0, "es_DO", 0x1C0A, 0,
    "es_EC", 0x300A, 0, "es_ES", 0x0C0A, 0, "es_GT", 0x100A, 0, "es_HN", 0x480A, 0,
    "es_MX", 0x080A, 0, "es_NI", 0x4C0A, 0, "es_PA", 0x180A, 0, "es_PE", 0x280A, 0,
    "es_PR", 0x500A, 0, "es_PY", 0x3C0A, 0, "es_SV", 0x440A, 0, "es_UY", 0x380A, 0,
    "et_EE", 0x0425, 0, "eu_ES", 0x042D, 0, "fi_FI", 0x040B, 0, "fo_FO", 0x0438, 0,
    "fr_BE", 0x080C, 0, "fr_CA", 0x0C0C, 0, "fr_CH", 0x100C, 0, "fr_FR", 0x040C, 0,
    "fr_LU", 0x140C, 0, "gl_ES", 0x0456, 0, "gu_IN", 0x0447, 0, "he_IL", 0x040D, 0,
    "hi_IN", 0x0439, 0, "hr_HR", 0x041A, 0, "hu_HU", 0x040E, 0, "hy_AM", 0x042B, 0,
    "id_ID", 0x0421, 0, "is_IS", 0x040F, 0, "it_IT", 0x0410, 0, "it_CH", 0x0810, 0,
    "ja_JP", 0x0411, 0, "ka_GE", 0x0437, 0, "kk_KZ", 0x043F, 0, "kn_IN", 0x044B, 0,
    "ko_KR", 0x0412, 0, "ky_KG", 0x0440, 0, "lt_LT", 0x0427, 0, "lv_LV", 0x0426, 0,
    "mk_MK", 0x042F, 0, "ml_IN", 0x044C, 0, "mr_IN", 0x044E, 0, "mt_MT", 0x043A, 0,
    "nb_NO", 0x0414, 0, "ne_NP", 0x0461, 0, "nl_BE", 0x0813, 0, "nl_NL", 0x0413, 0,
    "nn_NO", 0x0414, 0, "or_IN", 0x0448, 0, "pa_IN", 0x0446, 0, "pl_PL", 0x0415, 0,
    "pt_BR", 0x0416, 0, "pt_PT", 0x0816, 0, "ro_RO", 0x0418, 0, "ru_RU", 0x0419, 0,
    "sk_SK", 0x041B, 0, "sl_SI", 0x0424, 0, "sv_FI", 0x081D, 0, "sv_SE", 0x041D, 0,
    "ta_IN", 0x0449, 0, "te_IN", 0x044A, 0, "th_TH", 0x041E, 0, "tr_TR", 0x041F, 0,
    "tt_RU", 0x0444, 0, "uk_UA", 0x0422, 0, "vi_VN", 0x042A, 0, "zh_CN", 0x0804, 0,
    "zh_HK", 0x0C04, 0, "zh_SG", 0x1004, 0, "zh_TW", 0x0404, 0);

Cy_EnumInfo g_Enum_ScriptLanguage(1, "vexlang4.0", 0, 0);
