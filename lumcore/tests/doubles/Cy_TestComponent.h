// A component for canvas tests: it records every engine message its canvas
// hands it (code, lParam, target and the canvas the message bubbled to),
// appends it to a log shared with other components, answers the
// non-client measure and the caret queries from fields the
// test sets, and can run a test's own reaction to a message.
#pragma once

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Cy_TestComponent : public Cy_Component {
public:
    struct Call {
        uint32_t code;
        intptr_t lParam;
        Cy_Canvas* target;
        Cy_Canvas* bubble;
    };

    int32_t ProcessMessageMap(void* message, int& handled) override
    {
        auto* record = static_cast<CY_WINDOW_MESSAGE_ARGUMENT*>(message);
        calls.push_back({record->code, intptr_t(record->lParam), record->target, record->bubbleCanvas});
        if (log)
            log->push_back(name + " " + std::to_string(record->code));
        handled = 0;
        if (record->code == CYWM_NCMEASURE_FOR_TEST) {
            auto* margins = reinterpret_cast<int32_t*>(record->lParam);
            for (int i = 0; i < 4; ++i)
                margins[i] = nc[i];
        } else if (record->code == CYWM_CARETPOS && answerCaret) {
            auto* pair = reinterpret_cast<int32_t*>(record->lParam);
            pair[0] = caretX;
            pair[1] = caretY;
            handled = 1;
        } else if (record->code == CYWM_CARETCHAR && answerCaret) {
            *reinterpret_cast<Cy_XString*>(record->lParam) = caretText;
            handled = 1;
        }
        if (onMessage)
            onMessage(record, handled);
        return 0;
    }

    int CanHaveContainerOnlyFocus() const override { return containerOnly; }
    int HaveContainerOnlyFocus() const override { return containerOnly; }
    void SetMouseCursor(int cursorType, void*) override { cursors.push_back(cursorType); }

    // The codes received, in order.
    std::vector<uint32_t> Codes() const
    {
        std::vector<uint32_t> codes;
        for (const Call& call : calls)
            codes.push_back(call.code);
        return codes;
    }

    static constexpr uint32_t CYWM_NCMEASURE_FOR_TEST = 1672;

    std::vector<Call> calls;
    // A log shared by several components, as "name code" lines.
    std::vector<std::string>* log = nullptr;
    std::string name;
    std::vector<int> cursors;
    std::function<void(CY_WINDOW_MESSAGE_ARGUMENT*, int&)> onMessage;
    int32_t nc[4] = {0, 0, 0, 0};
    int containerOnly = 0;
    bool answerCaret = false;
    int32_t caretX = 0, caretY = 0;
    Cy_XString caretText;
};
