/*
 * Coroutines that spread a move, a delay or a countdown over many frames and then call an action.
 */
#include "core/CommonClass.h"

namespace brimvalo::CommonClass {

Sequence MoveTo(Handle obj, Vec2 beginPos, Vec2 endPos, float time, Action method) {
    const int frames = FramesOf(time);
    if (obj) obj->SetWorldPosition(beginPos);
    // Counts only the frames in which game time ticks, so a pause holds the object in place. With
    // 30 frames, the 15th puts it halfway. The handle is tested after every wait, since the object
    // may go in between.
    for (int passed = 0;;) {
        co_await NextFrame();
        if (!obj) co_return;
        passed += Time().IsTicking();
        if (passed >= frames) break;
        obj->SetWorldPosition(Lerp(beginPos, endPos, static_cast<float>(passed) / static_cast<float>(frames)));
    }
    obj->SetWorldPosition(endPos);
    if (method) method();
}

Sequence ChangeTag(float delay, Action method) {
    co_await Wait(delay);
    method();
}

Sequence ChangeTagRealTime(float delay, Action method) {
    co_await WaitRealTime(delay);
    method();
}

Sequence ProgressVal(Handle prog, float delay, Action method) {
    constexpr float StepSeconds = 0.05f;
    // For a delay of 3 there are 60 steps of 6 degrees. The loop runs 59 times and leaves the ring
    // at 6 degrees after 2.95 s. A delay of 0 skips the loop, and with it the division by zero.
    const float steps = delay * 20;
    float arc = 360, left = steps;
    SetArc(*prog, 360);
    while (left > 1) {
        left -= 1;
        arc -= 360 / steps;
        if (prog) SetArc(*prog, static_cast<int>(arc));
        co_await Wait(StepSeconds);
    }
    if (method) method();
}

void SetArc(SceneObject& prog, int degrees) {
    prog.Find("ProgB").fill = static_cast<float>(degrees) / 360;
}

} // namespace brimvalo::CommonClass
