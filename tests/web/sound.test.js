// When the page is heard, and what it plays.

import assert from "node:assert/strict";
import {test} from "node:test";

import {PAST_THE_ENTRY_SCENE, PHONE, unhashed, visitSite} from "./browser.js";
import {startTwins} from "./twins.js";

// Runs in the page, and keeps the source of the latest tune in `music`, and the length of each effect in `effects`.
function listen() {
    window.effects = [];
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function () {
        if (this.loop) window.music = this;
        else window.effects.push(this.buffer.duration);
        start.call(this);
    };
}

function setHidden(value) {
    Object.defineProperty(document, "hidden", {value, configurable: true});
    document.dispatchEvent(new Event("visibilitychange"));
}

const musicIs = (web, state) =>
    web.page.waitForFunction(wanted => window.music?.context.state === wanted, state, {polling: 20});

test("sound starts at the first touch, and a hidden tab is silent and stands still", async t => {
    const web = await visitSite(t, {prepare: listen});
    await web.runFrames(10);
    assert.equal(await web.page.evaluate("'music' in window"), false);
    await web.page.touchscreen.tap(50, 50);
    await musicIs(web, "running");
    assert.equal([...web.fetched.keys()].map(unhashed).includes("/vorbis.wasm"), false);

    await web.page.evaluate(setHidden, true);
    await musicIs(web, "suspended");
    await web.runFrames(PAST_THE_ENTRY_SCENE);
    assert.equal((await web.saved()).TUTORIAL, undefined);

    await web.page.evaluate(setHidden, false);
    await musicIs(web, "running");
    await web.runFrames(PAST_THE_ENTRY_SCENE);
    assert.equal((await web.saved()).TUTORIAL, 1);
});

test("a browser without Ogg Vorbis plays the same tune, to the sample", async t => {
    const web = await visitSite(t, {prepare: listen});
    await web.page.evaluate(() => {
        AudioContext.prototype.decodeAudioData = async file => {
            window.expected = await new OfflineAudioContext(2, 1, 44100).decodeAudioData(file);
            throw new DOMException("unknown format", "EncodingError");
        };
    });
    await web.runFrames(10);
    await web.page.touchscreen.tap(50, 50);
    await musicIs(web, "running");

    const [extraSamples, largestError] = await web.page.evaluate(() => {
        const [heard, wanted] = [music.buffer, expected].map(buffer => buffer.getChannelData(1));
        return [heard.length - wanted.length, heard.reduce((most, x, at) => Math.max(most, Math.abs(x - wanted[at])), 0)];
    });
    assert.equal(extraSamples, 0);
    assert.ok(largestError < 0.001, `${largestError}`);
    assert.deepEqual(web.errors, []);
});

test("the touch that wakes the sound is heard", async t => {
    const game = await startTwins(t, PHONE, listen);
    for (await game.wait(4); !(await game.look("TutCircle"))[0].shown;) await game.wait(0.2);
    // Each effect is fetched when first played, which a phone's network makes slow.
    await game.web.session.send("Network.emulateNetworkConditions",
                                {offline: false, latency: 300, downloadThroughput: 500_000, uploadThroughput: 125_000});
    const {sounds} = await game.tap("TutCircle");
    assert.ok(sounds.includes("Sounds/ToolTapSFX"), `${sounds}`);
    const heard = await game.web.page.waitForFunction(count => effects.length >= count && effects, sounds.length,
                                                      {polling: 20, timeout: 5000}).catch(() => null);
    assert.ok(heard, `all ${sounds.length} effects of the tap start`);
    assert.deepEqual(game.web.errors, []);
});
