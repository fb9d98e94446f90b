// An ordered list of the rules that style one visual object. Each visual
// object keeps four: inline, parent, linked and tree. Rules without a pseudo
// state and rules with one are kept apart, each in search order, so a
// lookup walks one array front to back and stops at the first rule that
// declares the name; insertion keeps the order, lookups never sort.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"

#include <cstdint>
#include <vector>

class Cy_StyleStamp;
class Cy_VisualObject;

class Cy_StyleItemPtrList {
public:
    struct Entry {
        int32_t priority = 0;
        int32_t pseudoCode = 0;
        Cy_StyleSheetItem* rule = nullptr;  // owned by its sheet
    };

    void SetOwner(Cy_VisualObject* owner) { m_owner = owner; }
    Cy_VisualObject* GetOwner() const { return m_owner; }
    // The stamp of the object the list styles: a change of the list reaches
    // that object's lookups only (Cy_StyleProperty.h). Without one it
    // counts as reaching any object.
    void SetReach(Cy_StyleStamp* stamp) { m_reach = stamp; }

    // A non-empty pseudo name chooses the pseudo array, else the normal one.
    int AddStyleItem(Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode);
    int InsertStyleItem(int index, Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode);
    // Before the first entry of lower priority: equal priorities keep the
    // order they were inserted in.
    int InsPriStyleItem(int priority, Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode);
    // Drops the usable entries of the rule (same state) and inserts it at
    // index.
    int MergeStyleItem(int index, Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode);
    int DelStyleItem(int index, Cy_StyleSheetItem* rule, const char* pseudoName, int pseudoCode);

    // The value of the first usable rule declaring name in the given state
    // (0 and 1 search the normal array): 0, or -1 leaving out untouched.
    int GetProperty(const char* name, Cy_ObjectPtr& out, int pseudoCode) const;
    int GetProperty(uint32_t hash, const char* name, Cy_ObjectPtr& out, int pseudoCode) const;
    // The value of the first normal entry that declares name, null when
    // none does.
    Cy_Object* FirstNormalValue(uint32_t hash, const char* name) const;

    int HasPseudo(int code) const;
    int IsNormalOnly() const { return m_pseudo.empty() ? 1 : 0; }
    int CheckAttr(const Cy_StyleSheetItem* rule) const;
    void RemoveAll();

    const std::vector<Entry>& GetNormal() const { return m_normal; }
    const std::vector<Entry>& GetPseudo() const { return m_pseudo; }

private:
    static bool IsUsable(const Cy_StyleSheetItem* rule) { return rule && rule->confirmed; }
    std::vector<Entry>& Choose(const char* pseudoName) { return pseudoName && *pseudoName ? m_pseudo : m_normal; }
    void RemoveRule(std::vector<Entry>& entries, const Cy_StyleSheetItem* rule, int code, bool pseudo);

    Cy_VisualObject* m_owner = nullptr;
    Cy_StyleStamp* m_reach = nullptr;
    std::vector<Entry> m_normal;
    std::vector<Entry> m_pseudo;
};
