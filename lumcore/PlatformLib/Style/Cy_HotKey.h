// Cy_HotKey: a component's hot key. One key combination as text
// ("CTRL+SHIFT+F5") or as a key code, modifier bits x 256 + the virtual-key
// code (modifiers 1 CTRL, 2 SHIFT, 4 ALT; -1 for no key), and a list of
// codes: entry 0 is the value's own key, later entries are added by
// components that match key presses against them.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"
#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"

#include <cstdint>
#include <vector>

struct CY_WINMSG_KEY_ARG;

// The modifier words ("CONTROL" is read, "CTRL" written) and the key names.
extern const Cy_StyleEnumInfo g_Enum_HotKeyModifier;
extern const Cy_StyleEnumInfo g_Enum_HotKeyKey;

class Cy_HotKey : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_HotKey)
public:
    explicit Cy_HotKey(Cy_VisualObject* owner = nullptr);
    ~Cy_HotKey() override;

    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    using Cy_PropertyValue_Interface::Init;
    // Entry 0 back to -1; later entries stay.
    void SetDefault() override;
    int ChkDefault() const override;
    // One combination, case ignored; 0, or -1 (and the default state) for
    // a text that names no key.
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    // Modifiers in the order CTRL, SHIFT, ALT, then the key.
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    // Forgets the owner; the codes stay.
    void OnDestroy() override;
    virtual void Init(Cy_VisualObject* owner);
    virtual void Init(const Cy_XString& text);

    static int ConvToKeyCode(const Cy_XString& text);
    // The code of a key message: its modifier keys times 256 plus its
    // virtual key (defined with the key messages, in the window area).
    static int ConvToKeyCode(const CY_WINMSG_KEY_ARG& key);
    static Cy_XString ConvToKeyString(int code);

    // Entry i; -1 when there is none.
    int GetKeyCode(int i) const;
    int Find(int code) const;
    int Add(int code);
    // Leaves entry 0 only.
    void Clear();
    int IsMulti() const { return m_codes.size() > 1 ? 1 : 0; }
    // The index (1 or more) of the first added entry equal to code, or -1;
    // the entries are left as they are.
    int Remove(int code) const;
    Cy_VisualObject* GetPropComp() const { return m_owner; }

private:
    // SetDefault's work without the era's move: Load moves it once, after
    // its whole change.
    void ResetKey();

    // Entry 0 is the key, -1 for none; no entries at all stand for {-1},
    // the state of nearly every component, which so needs no block.
    std::vector<int32_t> m_codes;
    Cy_VisualObject* m_owner = nullptr;
};
