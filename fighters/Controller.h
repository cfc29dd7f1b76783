#pragma once
// A fighter's input record: the stick direction and the button flags that the fighter states read. The
// player's active fighter fills it from the touch controls; the computer's AI sets it directly.

class Controller {
public:
    virtual ~Controller() = default;

    // First step of the fighter's per-frame update.
    virtual void UpdateInput() {}
    // Clears everything but `ultimate` and `assist_ultimate`.
    virtual void ResetInput() {
        moveX = moveY = 0;
        attack = charge = blockPress = blockHold = ki = teleport = screenTab = false;
    }

    float moveX = 0;  // stick direction, each -1..1
    float moveY = 0;
    bool attack = false;
    bool charge = false;
    bool blockPress = false;
    bool blockHold = false;
    bool ki = false;
    bool teleport = false;
    bool dash = false;       // set by nothing
    bool jumpPress = false;  // set by nothing
    bool jump = false;       // set by nothing
    bool ultimate = false;
    bool assist_ultimate = false;
    bool screenTab = false;
};
