// Writing and reading the stored form of the bars' state (see the header).
#include "lumuikit/commandbars/CommandBarsState.h"

#include "lumuikit/commandbars/CXTPCommandBar.h"
#include "lumuikit/commandbars/CXTPControlPopup.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"

#include <cstring>

namespace lumuikit::commandbars_state {

namespace {

// Moves command bar state between live bars and one checksummed byte block, with plain Control and
// Bar records in between. StoreControls and RestoreControls work between a bar and the records,
// through each control's DoPropExchange. Write and Read work between the records and the bytes,
// through Writer and Reader, and touch no bar, so damaged bytes are turned away before a control
// is made. Writer and Reader mirror each other field by field, limits included: a change on one
// side needs its match on the other.
constexpr uint8_t kMagic[4] = {'L', 'X', 'C', 'B'};

// The product wraps modulo 2^32, which unsigned arithmetic guarantees. An empty range gives the
// start value back.
uint32_t Fnv1a(const uint8_t* data, size_t size)
{
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < size; ++i) {
        hash ^= data[i];
        hash *= 16777619u;
    }
    return hash;
}

class Writer {
public:
    void U8(uint8_t value) { m_bytes.push_back(value); }
    void U16(uint16_t value)
    {
        U8(static_cast<uint8_t>(value));
        U8(static_cast<uint8_t>(value >> 8));
    }
    void U32(uint32_t value)
    {
        // Low byte first whatever the machine's own order: 0x01020304 goes out as 04 03 02 01.
        for (int shift = 0; shift < 32; shift += 8)
            U8(static_cast<uint8_t>(value >> shift));
    }
    void Text(const std::u16string& text)
    {
        // Cut to the length Reader::Text accepts, since one text over the limit would make Read
        // refuse the whole value.
        const size_t units = text.size() < kMaxTextUnits ? text.size() : kMaxTextUnits;
        U32(static_cast<uint32_t>(units));
        for (size_t i = 0; i < units; ++i)
            U16(static_cast<uint16_t>(text[i]));
    }
    void Properties(const std::vector<CXTPPropExchange::Property>& properties)
    {
        const size_t count = properties.size() < kMaxProperties ? properties.size() : kMaxProperties;
        U32(static_cast<uint32_t>(count));
        for (size_t i = 0; i < count; ++i) {
            const CXTPPropExchange::Property& property = properties[i];
            Text(property.name);
            U8(property.isText ? 1 : 0);
            if (property.isText)
                Text(property.text);
            else
                U32(static_cast<uint32_t>(property.number));
        }
    }
    void Controls(const std::vector<Control>& controls, int depth)
    {
        U32(static_cast<uint32_t>(controls.size()));
        for (const Control& control : controls) {
            Text(control.className);
            Properties(control.properties);
            // The outermost list is depth 0, so lists at depths 0 to 7 are written. A drop-down
            // met at depth 7 is stored as having none, because Reader::Controls fails on a set
            // flag there.
            const bool children = control.hasDropDown && depth + 1 < kMaxDepth;
            U8(children ? 1 : 0);
            if (children)
                Controls(control.children, depth + 1);
        }
    }
    std::vector<uint8_t>& Bytes() { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

class Reader {
public:
    Reader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool U8(uint8_t& value)
    {
        // Every read checks before it advances, so m_at never passes m_size and this unsigned
        // difference cannot wrap.
        if (m_size - m_at < 1)
            return false;
        value = m_data[m_at++];
        return true;
    }
    bool U16(uint16_t& value)
    {
        if (m_size - m_at < 2)
            return false;
        value = static_cast<uint16_t>(m_data[m_at] | (m_data[m_at + 1] << 8));
        m_at += 2;
        return true;
    }
    bool U32(uint32_t& value)
    {
        if (m_size - m_at < 4)
            return false;
        value = 0;
        for (int i = 3; i >= 0; --i)
            value = (value << 8) | m_data[m_at + static_cast<size_t>(i)];
        m_at += 4;
        return true;
    }
    bool Text(std::u16string& text)
    {
        uint32_t units = 0;
        // Halving the bytes left avoids doubling an unchecked count: with 5 bytes left, 5 / 2 = 2,
        // so 3 units fail. Passing also means the U16 calls below have their bytes, which is why
        // their result is not looked at.
        if (!U32(units) || units > kMaxTextUnits || (m_size - m_at) / 2 < units)
            return false;
        text.resize(units);
        for (uint32_t i = 0; i < units; ++i) {
            uint16_t unit = 0;
            U16(unit);
            text[i] = static_cast<char16_t>(unit);
        }
        return true;
    }
    bool Properties(std::vector<CXTPPropExchange::Property>& properties)
    {
        uint32_t count = 0;
        if (!U32(count) || count > kMaxProperties)
            return false;
        properties.resize(count);
        for (CXTPPropExchange::Property& property : properties) {
            uint8_t kind = 0;
            if (!Text(property.name) || !U8(kind) || kind > 1)
                return false;
            property.isText = kind == 1;
            if (property.isText) {
                if (!Text(property.text))
                    return false;
            } else {
                uint32_t number = 0;
                if (!U32(number))
                    return false;
                property.number = static_cast<int32_t>(number);
            }
        }
        return true;
    }
    bool Controls(std::vector<Control>& controls, int depth, uint32_t& total)
    {
        uint32_t count = 0;
        // total runs over all bars and depths and stays within kMaxControlsTotal, so the
        // subtraction cannot wrap. After 65000 controls 536 remain, and a list of 600 fails
        // although it is under the limit per list.
        if (!U32(count) || count > kMaxControlsPerList || count > kMaxControlsTotal - total)
            return false;
        total += count;
        // Each control takes at least nine bytes; a count the rest cannot
        // hold is damage, found before anything is reserved for it.
        if ((m_size - m_at) / 9 < count)
            return false;
        // The nine bytes are an empty name's count (4), an empty property list's count (4) and the
        // drop-down flag (1).
        controls.resize(count);
        for (Control& control : controls) {
            uint8_t children = 0;
            if (!Text(control.className) || !Properties(control.properties) || !U8(children) || children > 1)
                return false;
            control.hasDropDown = children == 1;
            // The depth is tested before the call, so crafted nesting cannot run the recursion
            // deeper than eight lists.
            if (control.hasDropDown && (depth + 1 >= kMaxDepth || !Controls(control.children, depth + 1, total)))
                return false;
        }
        return true;
    }
    size_t Remaining() const { return m_size - m_at; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

std::u16string Utf16Name(const char* name)
{
    std::u16string text;
    // Through unsigned char, so a byte of 0x80 or more becomes that same code unit and is not
    // sign-extended to 0xFFxx.
    for (const char* at = name; *at; ++at)
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(*at)));
    return text;
}

void StoreInto(CXTPCommandBar* bar, std::vector<Control>& out, int depth)
{
    for (int i = 0; i < bar->GetControlCount(); ++i) {
        CXTPControl* control = bar->GetControl(i);
        if (control->IsTemporary())
            continue;
        Control stored;
        stored.className = Utf16Name(control->GetRuntimeClass()->m_lpszClassName);
        CXTPPropExchange px(FALSE);
        control->DoPropExchange(&px);
        stored.properties = px.GetProperties();
        // The same depth test as in Writer::Controls. A drop-down that exists but holds nothing
        // still sets the flag, with an empty list.
        if (auto* popup = dynamic_cast<CXTPControlPopup*>(control); popup && popup->GetCommandBar() && depth + 1 < kMaxDepth) {
            stored.hasDropDown = true;
            StoreInto(popup->GetCommandBar(), stored.children, depth + 1);
        }
        out.push_back(std::move(stored));
    }
}

}  // namespace

uint32_t CheckSum(const uint8_t* data, size_t size)
{
    // Below four bytes the subtraction would wrap, so the answer is 0; at exactly four the sum is
    // that of no bytes.
    return size >= 4 ? Fnv1a(data, size - 4) : 0;
}

std::vector<Control> StoreControls(CXTPCommandBar* bar)
{
    std::vector<Control> controls;
    if (bar)
        StoreInto(bar, controls, 0);
    return controls;
}

// bar must not be null, and it is emptied even when controls is empty.
void RestoreControls(CXTPCommandBar* bar, const std::vector<Control>& controls)
{
    bar->GetControls()->RemoveAll();
    for (const Control& stored : controls) {
        CRuntimeClass* cls = CRuntimeClass::FromName(stored.className.c_str());
        // The name is stored data, so the class is checked before an object is made. An entry that
        // fails is passed over together with its drop-down, and those after it still load.
        if (!cls || !cls->IsDerivedFrom(LUM_RUNTIME_CLASS(CXTPControl)))
            continue;
        auto* control = dynamic_cast<CXTPControl*>(cls->CreateObject());
        if (!control)
            continue;
        CXTPPropExchange px(TRUE);
        px.SetProperties(stored.properties);
        // Exchanged before Add, so that the id handed to Add is the one the control has after
        // taking its stored values.
        control->DoPropExchange(&px);
        bar->GetControls()->Add(control, control->GetID());
        if (auto* popup = dynamic_cast<CXTPControlPopup*>(control); popup && stored.hasDropDown)
            RestoreControls(popup->GetPopupBar(), stored.children);
    }
}


// Bars go out as given: for Read to take them back, kind must be 0 or 1, position 0 to 4, and
// there may be at most kMaxBars of them.
std::vector<uint8_t> Write(const std::vector<Bar>& bars)
{
    Writer writer;
    for (uint8_t byte : kMagic)
        writer.U8(byte);
    writer.U16(kVersion);
    writer.U16(0);
    writer.U32(static_cast<uint32_t>(bars.size()));
    for (const Bar& bar : bars) {
        writer.U32(bar.id);
        writer.U8(bar.kind);
        writer.U8(bar.position);
        writer.U8(bar.visible ? 1 : 0);
        writer.Properties(bar.properties);
        writer.Controls(bar.controls, 0);
    }
    std::vector<uint8_t>& bytes = writer.Bytes();
    // Taken before the sum itself is appended, as Read sums all but the last four bytes.
    const uint32_t sum = Fnv1a(bytes.data(), bytes.size());
    writer.U32(sum);
    return std::move(bytes);
}

std::optional<std::vector<Bar>> Read(const uint8_t* data, size_t size)
{
    // Sixteen is the smallest whole value: magic 4, version 2, zero 2, bar count 4 and check sum
    // 4.
    if (!data || size < 16 || size > kMaxBytes || std::memcmp(data, kMagic, 4) != 0)
        return std::nullopt;
    uint32_t stored = 0;
    for (int i = 3; i >= 0; --i)
        stored = (stored << 8) | data[size - 4 + static_cast<size_t>(i)];
    if (Fnv1a(data, size - 4) != stored)
        return std::nullopt;
    // Starts after the magic and ends before the check sum, four bytes each.
    Reader reader(data + 4, size - 8);
    uint16_t version = 0, reserved = 0;
    uint32_t count = 0;
    // A bar needs at least 15 bytes: id 4, three single bytes, and two counts of 4. With 29 bytes
    // left, 29 / 15 = 1, so a count of 2 is refused before the vector is made.
    if (!reader.U16(version) || version != kVersion || !reader.U16(reserved) || reserved != 0 || !reader.U32(count) ||
        count > kMaxBars || reader.Remaining() / 15 < count)
        return std::nullopt;
    std::vector<Bar> bars(count);
    uint32_t total = 0;
    for (Bar& bar : bars) {
        uint8_t visible = 0;
        if (!reader.U32(bar.id) || !reader.U8(bar.kind) || bar.kind > 1 || !reader.U8(bar.position) ||
            bar.position > 4 || !reader.U8(visible) || visible > 1 || !reader.Properties(bar.properties) ||
            !reader.Controls(bar.controls, 0, total))
            return std::nullopt;
        bar.visible = visible == 1;
    }
    // Bytes left over after the last bar count as damage too, even under a matching sum.
    if (reader.Remaining() != 0)
        return std::nullopt;
    return bars;
}

}  // namespace lumuikit::commandbars_state
