// The page around the game: loading, sound, the screen's shape, and what it does when things go wrong.

import assert from "node:assert/strict";
import {test} from "node:test";

import {PHONE, visitSite} from "./browser.js";

const PAST_THE_ENTRY_SCENE = 4 * 60;

test("the entry scene shows after at most 4 MB", async t => {
    const web = await visitSite(t);
    await web.runFrames(60);
    assert.equal((await web.saved()).LIFECOUNT, 5);
    assert.ok(web.bytesFetched <= 4_000_000, `${web.bytesFetched} bytes`);
    assert.deepEqual(web.errors, []);
});

test("sound starts at the first touch, and a hidden tab is silent and stands still", async t => {
    const web = await visitSite(t, {prepare: () => {
        const start = AudioBufferSourceNode.prototype.start;
        AudioBufferSourceNode.prototype.start = function () {
            if (this.loop) window.music = this;
            start.call(this);
        };
        window.setHidden = value => {
            Object.defineProperty(document, "hidden", {value, configurable: true});
            document.dispatchEvent(new Event("visibilitychange"));
        };
    }});
    const musicIs = state => web.page.waitForFunction(wanted => window.music?.context.state === wanted, state, {polling: 20});
    await web.runFrames(10);
    assert.equal(await web.page.evaluate("'music' in window"), false);
    await web.page.touchscreen.tap(50, 50);
    await musicIs("running");

    await web.page.evaluate("setHidden(true)");
    await musicIs("suspended");
    await web.runFrames(PAST_THE_ENTRY_SCENE);
    assert.equal((await web.saved()).TUTORIAL, undefined);

    await web.page.evaluate("setHidden(false)");
    await musicIs("running");
    await web.runFrames(PAST_THE_ENTRY_SCENE);
    assert.equal((await web.saved()).TUTORIAL, 1);
});

test("an upright phone is asked to turn, and the picture keeps clear of the notch", async t => {
    const web = await visitSite(t, {device: {...PHONE, viewport: {width: 390, height: 844}}});
    await web.runFrames(1);
    await web.expectSign("#turn", /Turn your device/);

    await web.page.setViewportSize(PHONE.viewport);
    await web.session.send("Emulation.setSafeAreaInsetsOverride", {insets: {left: 47, right: 47, bottom: 21}});
    await web.runFrames(10);
    assert.equal(await web.page.isVisible("#turn"), false);
    const canvas = await web.page.$eval("#picture", picture => [picture.offsetLeft, picture.width, picture.height]);
    assert.deepEqual(canvas, [47, 2 * (844 - 94), 2 * (390 - 21)]);
});

test("a failed download is explained, and can be tried again", async t => {
    const web = await visitSite(t, {refused: /\.wasm$/});
    await web.runFrames(1);
    await web.expectSign("#message", /could not be downloaded/);

    web.refused = /Table_1\..*webp$/;
    await web.page.$eval("#message button", button => button.click());
    await web.runFrames(PAST_THE_ENTRY_SCENE);
    await web.expectSign("#message", /could not be downloaded/);
    assert.equal((await web.saved()).TUTORIAL, undefined, "a scene doesn't start without its pictures");

    web.refused = null;
    await web.page.$eval("#message button", button => button.click());
    await web.runFrames(2);
    assert.equal((await web.saved()).TUTORIAL, 1);
});

test("a browser without WebGL is told so", async t => {
    const web = await visitSite(t, {prepare: () => (HTMLCanvasElement.prototype.getContext = () => null)});
    await web.runFrames(1);
    await web.expectSign("#message", /needs WebGL/);
});

test("a damaged save gives way to the previous copy, and refused storage loses nothing", async t => {
    const web = await visitSite(t, {prepare: () => {
        if (localStorage.length > 0) {
            Storage.prototype.setItem = () => { throw new DOMException("full", "QuotaExceededError"); };
        } else {
            localStorage["brimvalo/save.json"] = '{"COINCOUNT": 7';
            localStorage["brimvalo/save.previous.json"] = '{"FirstLaunch": 1, "COINCOUNT": 640}';
        }
    }});
    await web.runFrames(10);
    await web.expectSign("#notice", /set aside/);
    assert.equal(await web.page.evaluate("localStorage['brimvalo/save.json.damaged-1']"), '{"COINCOUNT": 7');

    await web.page.reload();
    await web.runFrames(PAST_THE_ENTRY_SCENE);
    await web.expectSign("#notice", /can't be saved/);
    assert.equal((await web.saved("save.previous.json")).COINCOUNT, 640);
    assert.deepEqual(web.errors, []);
});
