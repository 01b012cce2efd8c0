// The functions that the WebAssembly imports; Page.h has the other side.

import {VERTEX_BYTES} from "./graphics.js";
import {openUrl, share, shelf} from "./services.js";
import {notify} from "./signs.js";

// `memory` gives the game's memory as it is now, since it moves when it grows.
export function makeImports({memory, index, graphics, sound}) {
    const decoder = new TextDecoder();
    const bytes = (address, size) => new Uint8Array(memory(), address, size);
    const words = (address, count) => new Uint32Array(memory(), address, count);
    const text = address => decoder.decode(bytes(...words(address, 2)));
    const onTexts = action => (...addresses) => action(...addresses.map(text));

    let answer;
    const answerWith = value => (value == null ? -1 : (answer = new TextEncoder().encode(value)).length);

    const page = {
        takeAnswer: address => bytes(address, answer.length).set(answer),

        hasAsset: onTexts(path => index.paths.includes(path)),
        readAsset: onTexts(path => answerWith(index.texts.get(path))),

        holdPages: onTexts(lines => graphics.hold(lines.split("\n").filter(Boolean))),
        clear: () => graphics.clear(),
        draw: (path, x, y, width, height, vertices, count) =>
            graphics.draw(text(path), x, y, width, height, bytes(vertices, count * VERTEX_BYTES)),

        playEffect: onTexts(clip => sound.playEffect(clip)),
        playMusic: onTexts(clip => sound.playMusic(clip)),
        setEffectsVolume: volume => sound.setVolume("effects", volume),
        setMusicVolume: volume => sound.setVolume("music", volume),

        hasStored: onTexts(shelf.has),
        readStored: onTexts(name => answerWith(shelf.read(name))),
        writeStored: onTexts(shelf.write),
        renameStored: onTexts(shelf.rename),

        localMilliseconds: () => Date.now() - new Date().getTimezoneOffset() * 60_000,
        isOnline: () => navigator.onLine,
        openUrl: onTexts(openUrl),
        share: onTexts(share),
        notify: onTexts(notify),
        log: onTexts(console.info),
    };

    // The C library names a few system calls that the game never needs. It has no environment and no files.
    const SUCCESS = 0, BAD_FILE = 8;
    const system = {
        environ_sizes_get(count, size) {
            words(count, 1)[0] = words(size, 1)[0] = 0;
            return SUCCESS;
        },
    };
    return {page, wasi_snapshot_preview1: new Proxy(system, {get: (known, name) => known[name] ?? (() => BAD_FILE)})};
}
