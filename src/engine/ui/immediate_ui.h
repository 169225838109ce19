#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"

class SceneObject;

/// Controls for developers that need no objects of their own: each is there for as long as it is asked for
/// on every pass, in a column at the top left of the screen.
class ImmediateUi : public Tracked {
public:
    /// Shows a button, and tells whether it has just been clicked.
    bool Button(const std::string& label);

    /// Lets every running listener ask for its controls. Called by the engine once a frame.
    void RunPass();

private:
    friend class ImmediateUiListener;

    struct Row {
        Ref<SceneObject> object;
        bool clicked = false;
    };

    void AddRow();

    std::vector<class ImmediateUiListener*> listeners;
    Ref<SceneObject> canvas;
    std::vector<Row> rows;
    std::size_t rowsInUse = 0;
};

/// Mixed into a component that shows immediate-mode controls while it runs.
class ImmediateUiListener {
public:
    virtual void OnImmediateUi(ImmediateUi& ui) = 0;

protected:
    ImmediateUiListener();
    ~ImmediateUiListener();
};
