// Starts the game's WebAssembly and gives it frames.

import {downloadIndex} from "./downloads.js";
import {Graphics} from "./graphics.js";
import {makeImports} from "./imports.js";
import {askForLandscape, forwardInput} from "./input.js";
import {whenSavedElsewhere} from "./services.js";
import {isGameCovered, offerRetry, withProgress} from "./signs.js";
import {Sound} from "./sound.js";
import {downloadProgram, instantiate} from "./wasm.js";

const PATIENCE = 180; // Frames of the display for which a lost WebGL context is waited for.
const FIRST_SHEET = "art/Entry"; // That of the first scene, fetched and decoded while the program still comes.

const canvas = document.getElementById("picture");
const notches = document.getElementById("notches");

async function giveUp(text) {
    await offerRetry(text);
    location.reload();
}

function crashed(error) {
    console.error(error);
    giveUp("Something went wrong. Your progress is safe.");
}

function fitCanvas() {
    const box = canvas.getBoundingClientRect();
    for (const side of ["width", "height"]) {
        const pixels = Math.max(1, Math.round(box[side] * devicePixelRatio));
        if (canvas[side] !== pixels) canvas[side] = pixels;
    }
}

// In the canvas's pixels, the larger of the two at either side, and at the top and bottom.
function notchSizes() {
    const style = getComputedStyle(notches);
    const larger = (one, other) => Math.max(parseFloat(style[one]), parseFloat(style[other])) * devicePixelRatio;
    return [larger("paddingLeft", "paddingRight"), larger("paddingTop", "paddingBottom")];
}

async function start() {
    const graphics = Graphics.open(canvas);
    if (!graphics) return giveUp("Brimvalo needs WebGL, which this browser lacks or has switched off.");
    askForLandscape();
    const sound = new Sound();

    const [program, index] = await withProgress([report => downloadProgram("brimvalo.wasm", report, window.program), async report => {
        const index = await downloadIndex(report);
        const {pages} = JSON.parse(index.texts.get(`${FIRST_SHEET}.json`));
        graphics.hold(pages.map((_, page) => `${FIRST_SHEET}.${page}.webp`), 0);
        return index;
    }]);
    const imports = makeImports({memory: () => game.memory.buffer, index, graphics, sound});
    const game = await instantiate(program, imports);
    const [seed] = crypto.getRandomValues(new Uint32Array(1));
    game.start(Math.max(screen.width, screen.height), Math.min(screen.width, screen.height), seed);
    forwardInput(canvas, game);
    // Playing on here would write an older game over the newer one.
    whenSavedElsewhere(() => giveUp("The game has been played in another tab since."));

    let framesLost = 0;
    requestAnimationFrame(function frame(milliseconds) {
        framesLost = graphics.isLost ? framesLost + 1 : 0;
        if (framesLost > PATIENCE) return giveUp("The browser has stopped drawing the game. Your progress is safe.");
        try {
            if (!document.hidden && !isGameCovered() && !graphics.isLost) {
                fitCanvas();
                game.frame(milliseconds / 1000, canvas.width, canvas.height, ...notchSizes());
                if (!isGameCovered()) sound.allowDownloads();
            }
            requestAnimationFrame(frame);
        } catch (error) {
            crashed(error);
        }
    });
}

start().catch(crashed);
