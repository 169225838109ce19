#pragma once

#include "engine/core/service.h"
#include "engine/ui/button.h"

/// The game's own exit dialog. Its object is active while it is open.
class ExitView : public Component {
public:
    static inline PerRun<bool> IsShowing{false};  ///< Whether any exit dialog is open.

    Ref<Button> exitBtn;
    Ref<Button> cancelBtn;
    Ref<Button> closeBtn;  ///< Optional.

    void Show();

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    void OnExitBtnClick();
    void OnCanelBtnClick() { Close(); }
    void Close();

    bool isOpen = false;
};
