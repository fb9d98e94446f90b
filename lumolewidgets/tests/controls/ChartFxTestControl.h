// The tests' chart control, registered by the tests only under the ProgID
// "ChartFX.ClientServer": a windowless hosted control (AxSiteControl.h)
// over "ChartFxTestLib" whose twenty collections ("Axis" ... "YLeg") are
// dispatch objects of their own with an "Item" of one index, or of two
// (series, point) for "IniValue", "Value", "XValue" and "Point". Each
// collection keeps its items as texts by the indexes given and logs what
// it was asked; the tests can make a collection answer a plain number in
// place of its object, or make its "Item" fail with a code or throw.
#pragma once

#include "platform/com/tests/controls/AxSiteControl.h"
#include "tests/controls/ChartFxTestTypeLib.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace chartfx_test {

class ChartFxCollection : public ax_test::AxTestControl {
public:
    ChartFxCollection(const std::u16string& name, bool pair);

    // The items by the indexes given, in order (an index left out is not
    // part of the key, so "Point" keeps items of one and of two indexes).
    std::map<std::vector<int32_t>, std::u16string> values;
    // "get(1,2)", "put(0)=left": one line a call of "Item".
    std::vector<std::string> calls;
    // When not S_OK, what every call of "Item" answers.
    HRESULT itemFailure = S_OK;
    // Every call of "Item" throws, as a careless control's Invoke might.
    bool itemThrows = false;
    const std::u16string name;

protected:
    HRESULT Call(DISPID id, WORD flags, DISPPARAMS& params, VARIANT* result) override;
};

class ChartFxTestControl : public ax_test::AxSiteControl {
public:
    ChartFxTestControl();
    ~ChartFxTestControl() override;

    // The last chart control made, for the tests to reach (not counted).
    static ChartFxTestControl* Last();
    // Registers "ChartFxTestLib" and the class under "ChartFX.ClientServer";
    // Revoke forgets the class.
    static void Register();
    static void Revoke();

    ChartFxCollection& Collection(const std::u16string& name) { return *m_collections.at(name); }

    // Collections that answer the number 7 in place of their object.
    std::set<std::u16string> plainCollections;
    std::u16string title = u"Sales";

protected:
    HRESULT Call(DISPID id, WORD flags, DISPPARAMS& params, VARIANT* result) override;

private:
    std::map<std::u16string, ChartFxCollection*> m_collections;
};

}  // namespace chartfx_test
