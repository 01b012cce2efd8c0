// Starts the game's WebAssembly and gives it frames.

import {download, downloadIndex} from "./downloads.js";
import {Graphics} from "./graphics.js";
import {makeImports} from "./imports.js";
import {askForLandscape, forwardInput} from "./input.js";
import {isGameCovered, offerRetry, withProgress} from "./signs.js";
import {Sound} from "./sound.js";

const canvas = document.getElementById("picture");

async function giveUp(text) {
    await offerRetry(text);
    location.reload();
}

function fitCanvas() {
    const box = canvas.getBoundingClientRect();
    for (const side of ["width", "height"]) {
        const pixels = Math.max(1, Math.round(box[side] * devicePixelRatio));
        if (canvas[side] !== pixels) canvas[side] = pixels;
    }
}

async function start() {
    const graphics = Graphics.open(canvas);
    if (!graphics) return giveUp("Brimvalo needs WebGL, which this browser lacks or has switched off.");
    askForLandscape();

    const compile = async blob => WebAssembly.compile(await blob.arrayBuffer());
    const [program, index] = await withProgress([report => download("brimvalo.wasm", compile, report), downloadIndex]);
    const sound = new Sound(index.paths.filter(path => path.endsWith(".ogg")));
    const imports = makeImports({memory: () => game.memory.buffer, index, graphics, sound});
    const game = (await WebAssembly.instantiate(program, imports)).exports;
    game._initialize();
    const [seed] = crypto.getRandomValues(new Uint32Array(1));
    game.start(Math.max(screen.width, screen.height), Math.min(screen.width, screen.height), seed);
    forwardInput(canvas, game);

    requestAnimationFrame(function frame(milliseconds) {
        if (!document.hidden && !isGameCovered() && !graphics.isLost) {
            fitCanvas();
            game.frame(milliseconds / 1000, canvas.width, canvas.height);
        }
        requestAnimationFrame(frame);
    });
}

const crashed = () => giveUp("Something went wrong. Your progress is safe.");
addEventListener("error", event => event.error instanceof WebAssembly.RuntimeError && crashed());
start().catch(error => {
    console.error(error);
    crashed();
});
