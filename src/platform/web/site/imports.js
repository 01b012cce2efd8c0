// The functions that the WebAssembly imports; Page.h has the other side.

import {VERTEX_BYTES} from "./graphics.js";
import {openUrl, share, shelf} from "./services.js";

// `memory` gives the game's memory as it is now, since it moves when it grows.
export function makeImports({memory, index, graphics, sound}) {
    const decoder = new TextDecoder();
    const bytes = (address, size) => new Uint8Array(memory(), address, size);
    const text = address => decoder.decode(bytes(...new Uint32Array(memory(), address, 2)));
    const onTexts = action => (...addresses) => action(...addresses.map(text));
    const paths = address => text(address).split("\n").filter(Boolean);

    let answer;
    const answerWith = value => (value == null ? -1 : (answer = new TextEncoder().encode(value)).length);

    const page = {
        takeAnswer: address => bytes(address, answer.length).set(answer),

        hasAsset: onTexts(path => index.paths.includes(path)),
        readAsset: onTexts(path => answerWith(index.texts.get(path))),

        holdPages: (lines, needed) => graphics.hold(paths(lines), needed),
        expectPages: lines => graphics.expect(paths(lines)),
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
        whyStoringFailed: () => answerWith(shelf.whyRefused()),

        localMilliseconds: () => Date.now() - new Date().getTimezoneOffset() * 60_000,
        isOnline: () => navigator.onLine,
        openUrl: onTexts(openUrl),
        share: onTexts(share),
        log: onTexts(console.info),
    };
    return {page};
}
