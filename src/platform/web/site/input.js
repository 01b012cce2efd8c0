// Hands fingers, mouse and wheel to the game, in the canvas's pixels.

// In the order of PointerEvent::Kind.
const POINTER_EVENTS = ["pointerdown", "pointermove", "pointerup", "pointercancel"];

export function forwardInput(canvas, game) {
    POINTER_EVENTS.forEach((type, kind) => canvas.addEventListener(type, event => {
        if (type === "pointerdown" && event.button !== 0) return;
        if (type === "pointerdown") canvas.setPointerCapture(event.pointerId);
        const box = canvas.getBoundingClientRect();
        game.pointer(kind, event.pointerId, (event.clientX - box.left) * canvas.width / box.width,
                     (event.clientY - box.top) * canvas.height / box.height);
        // A browser lets a page open a link, share or copy only within the event of the tap that asks for it.
        if (type === "pointerup") game.takeInput();
    }));

    canvas.addEventListener("wheel", event => {
        const perNotch = event.deltaMode === WheelEvent.DOM_DELTA_PIXEL ? 100 : 3;
        game.wheel(-event.deltaY / perNotch);
    }, {passive: true});

    // The style sheet forbids the browser's own gestures, but some browsers zoom or show a magnifier all the same.
    for (const type of ["touchstart", "touchmove", "gesturestart", "dblclick", "contextmenu", "wheel"])
        canvas.addEventListener(type, event => event.preventDefault(), {passive: false});
}

// Browsers turn the screen only for a full-screen page, and only on a touch. Where one refuses, the sign stays up.
export function askForLandscape() {
    if (!document.fullscreenEnabled || !screen.orientation?.lock) return;
    // A device whose rotation is switched off turns only this way.
    document.querySelector("#turn small").hidden = false;

    // Going full screen uses the touch up, so the game, whose canvas has the event first, may use it for a link or
    // the share sheet.
    let granted = false;
    addEventListener("pointerup", async event => {
        // A player who has left the full screen is not put back into it, unless the picture is upright.
        if (event.pointerType !== "touch" || (granted && innerWidth > innerHeight)) return;
        try {
            await document.documentElement.requestFullscreen({navigationUI: "hide"});
            granted = true;
            await screen.orientation.lock("landscape");
        } catch (refusal) {
            console.info(`The screen stays as it is: ${refusal.message}`);
        }
    });
}
