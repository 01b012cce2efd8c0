// The page around the game: loading, the screen's shape, and what it does when things go wrong.

import assert from "node:assert/strict";
import {test} from "node:test";
import {setTimeout} from "node:timers/promises";

import {PAST_THE_ENTRY_SCENE, PHONE, visitSite} from "./browser.js";

// Runs in the page: notes the path of every file that the page fetches after the first picture.
function noteLaterFetches() {
    window.later = [];
    let drawn = false;
    const gl = WebGLRenderingContext.prototype, {drawArrays} = gl;
    gl.drawArrays = function (...values) {
        drawn = true;
        return drawArrays.apply(this, values);
    };
    const real = window.fetch;
    window.fetch = function (url, ...options) {
        if (drawn) later.push(new URL(url, location).pathname.replace("/game", ""));
        return real.call(this, url, ...options);
    };
}

test("the entry scene shows after 2 MB, before the sheets of the whole run, and meanwhile fetches the tutorial's",
     async t => {
    const web = await visitSite(t, {heldBack: /(UI_Sheet|Font)\..*webp$/, prepare: noteLaterFetches});
    await web.runFrames(0);
    await web.page.touchscreen.tap(50, 50);
    await web.runFrames(1);
    // The sound that the touch wakes comes after the picture.
    const later = await web.page.evaluate("later");
    const files = [...web.fetched].filter(([path]) => !later.includes(path));
    assert.deepEqual(files.filter(([path]) => /webp|ogg$/.test(path)).map(([path]) => path).sort(),
                     [0, 1, 2].map(page => `/assets/art/Entry.${page}.webp`));
    const bytes = files.reduce((sum, [, size]) => sum + size, 0);
    assert.ok(bytes <= 2_000_000, `${bytes} bytes`);

    web.release();
    await web.runFrames(60);
    assert.equal((await web.saved()).LIFECOUNT, 5);
    const pictures = () => [...web.fetched.keys()].filter(path => path.endsWith(".webp"));
    for (let tries = 0; pictures().length < 11 && tries < 100; ++tries) await setTimeout(50);
    assert.equal((await web.saved()).TUTORIAL, undefined, "still in the entry scene");
    assert.deepEqual(pictures().map(path => path.replace(/^\/assets\/art\/(.*)\.\d\.webp$/, "$1")).sort(),
                     ["CommonItems", "Customers", "Entry", "Entry", "Entry", "Font", "Guide", "Tables/Table_1",
                      "Tables/Table_1", "Tables/Table_1", "UI_Sheet"]);
    assert.deepEqual(web.errors, []);
});

// Runs in the page: counts the frames that draw from a page which came after the first picture, as the entry scene's
// logo and line do.
function countLateDrawings() {
    window.lateFrames = 0;
    let made = 0, madeByFirstPicture, bound, frameIsLate = false;
    const gl = WebGLRenderingContext.prototype;
    const {createTexture, bindTexture, drawArrays, clear} = gl;
    gl.createTexture = function () {
        const texture = createTexture.call(this);
        texture.made = made++;
        return texture;
    };
    gl.bindTexture = function (target, texture) {
        bound = texture;
        bindTexture.call(this, target, texture);
    };
    gl.drawArrays = function (...values) {
        madeByFirstPicture ??= made;
        frameIsLate ||= bound?.made >= madeByFirstPicture;
        drawArrays.apply(this, values);
    };
    gl.clear = function (...values) {
        window.lateFrames += frameIsLate;
        frameIsLate = false;
        clear.apply(this, values);
    };
}

test("the entry scene shows its logo and line for a while, however late their sheets come", async t => {
    const web = await visitSite(t, {heldBack: /(UI_Sheet|Font)\..*webp$/, prepare: countLateDrawings});
    const loadingShown = () => web.page.isVisible("#loading");
    await web.runFrames(1);
    await Promise.race([web.runFrames(PAST_THE_ENTRY_SCENE),
                        web.page.waitForSelector("#loading", {state: "visible"})]);
    assert.equal(await loadingShown(), false, "the night shows while the logo comes");
    assert.equal((await web.saved()).TUTORIAL, undefined, "still in the entry scene");

    web.release();
    for (let tries = 0; (await web.saved()).TUTORIAL === undefined; ++tries) {
        assert.ok(tries < 200, "the tutorial begins");
        await web.runFrames(5);
        await setTimeout(10);
    }
    const shown = await web.page.evaluate("lateFrames");
    assert.ok(shown >= 1.5 * 60, `the logo shows for ${shown} frames`);
    assert.deepEqual(web.errors, []);
});

test("a scene that waits for a download shows the loading bar at once", async t => {
    const web = await visitSite(t, {heldBack: /Customers\..*webp$/});
    await web.runFrames(1);
    web.runFrames(PAST_THE_ENTRY_SCENE);
    await web.page.waitForSelector("#loading", {state: "visible"});
    // 0.1 s after it was asked for.
    const opacity = await web.page.$eval("#loading", cover => {
        for (const animation of cover.getAnimations()) {
            animation.pause();
            animation.currentTime = 100;
        }
        return Number(getComputedStyle(cover).opacity);
    });
    assert.ok(opacity > 0.3, `opacity ${opacity}`);
    web.release();
    await web.runFrames(2);
    assert.equal((await web.saved()).TUTORIAL, 1);
    assert.deepEqual(web.errors, []);
});

// Runs in the page: counts the pictures that are cleared and then given nothing to draw, which show black.
function countEmptyPictures() {
    window.emptyPictures = 0;
    let drawn = true;
    const gl = WebGLRenderingContext.prototype, {drawArrays, clear} = gl;
    gl.drawArrays = function (...values) {
        drawn = true;
        drawArrays.apply(this, values);
    };
    gl.clear = function (...values) {
        window.emptyPictures += !drawn;
        drawn = false;
        clear.apply(this, values);
    };
}

// The tutorial's pictures have come during the entry scene, and only need decoding, so the bar waits a moment.
test("a scene that waits for its pictures leaves the scene change's curtain up, never a black screen", async t => {
    const web = await visitSite(t, {prepare: countEmptyPictures});
    await web.runFrames(PAST_THE_ENTRY_SCENE + 60);
    assert.equal((await web.saved()).TUTORIAL, 1);
    assert.equal(await web.page.evaluate("emptyPictures"), 0);
    assert.deepEqual(web.errors, []);
});

test("each file is requested once, and the game's files are all checked with the server", async t => {
    const web = await visitSite(t);
    await web.runFrames(PAST_THE_ENTRY_SCENE);
    // Apart from the page's own pictures, the browser fetches the tab's icon for itself.
    const paths = web.requests.map(({path}) => path).filter(path => path !== "/assets/icon.svg");
    assert.deepEqual(paths.filter((path, at) => paths.indexOf(path) !== at), [], "requested twice");
    // As a fetch that asks for it: one that a browser may answer from its cache would mix two versions.
    const unchecked = web.requests.filter(
        ({path, cacheControl}) => /\.(wasm|json|webp)$/.test(path) && cacheControl !== "max-age=0");
    assert.deepEqual(unchecked, []);
    assert.deepEqual(web.errors, []);
});

test("an upright phone is asked to turn, and the game's art runs under the notch", async t => {
    const web = await visitSite(t, {device: {...PHONE, viewport: {width: 390, height: 844}}, prepare: () => {
        window.locked = new Promise(resolve => (screen.orientation.lock = resolve));
    }});
    await web.runFrames(1);
    await web.expectSign("#turn", /Turn your device/);
    await web.page.touchscreen.tap(50, 50);
    assert.equal(await web.page.evaluate("locked"), "landscape");
    await web.page.evaluate("document.exitFullscreen()");

    await web.page.setViewportSize(PHONE.viewport);
    await web.session.send("Emulation.setSafeAreaInsetsOverride", {insets: {left: 47, right: 47, bottom: 21}});
    await web.runFrames(10);
    assert.equal(await web.page.isVisible("#turn"), false);
    const canvas = await web.page.$eval("#picture", picture => [picture.offsetLeft, picture.width, picture.height]);
    assert.deepEqual(canvas, [0, 2 * 844, 2 * 390]);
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
    await web.runFrames(PAST_THE_ENTRY_SCENE);
    assert.equal((await web.saved()).TUTORIAL, 1);
});

test("a browser without WebGL is told so", async t => {
    const web = await visitSite(t, {prepare: () => (HTMLCanvasElement.prototype.getContext = () => null)});
    await web.runFrames(1);
    await web.expectSign("#message", /needs WebGL/);
});

test("a lost WebGL context comes back with the picture, or the player is told", async t => {
    const web = await visitSite(t);
    const picture = () => web.runFrames(1, true).then(() => web.page.screenshot());
    const context = await web.page.evaluateHandle(
        () => document.getElementById("picture").getContext("webgl").getExtension("WEBGL_lose_context"));
    const change = (action, event) => context.evaluate((extension, [action, event]) => new Promise(resolve => {
        document.getElementById("picture").addEventListener(event, () => resolve());
        extension[action]();
    }), [action, event]);
    await web.runFrames(90);
    const before = await picture();

    await change("loseContext", "webglcontextlost");
    await web.runFrames(60);
    await change("restoreContext", "webglcontextrestored");
    assert.ok((await picture()).length > 0.9 * before.length, "an empty picture would make a small file");

    await change("loseContext", "webglcontextlost");
    await web.runFrames(300);
    await web.expectSign("#message", /stopped drawing/);
});

test("a tab that has been left behind doesn't write over the newer save", async t => {
    const web = await visitSite(t);
    await web.runFrames(10);
    const newer = await web.page.context().newPage();
    await newer.goto(`${web.page.url()}style.css`);
    await newer.evaluate(() => (localStorage["brimvalo/save.json"] = '{"FirstLaunch": 1, "COINCOUNT": 640}'));
    await newer.close();

    await web.page.waitForFunction(() => !document.getElementById("message").hidden, null, {polling: 20});
    await web.runFrames(PAST_THE_ENTRY_SCENE);
    await web.expectSign("#message", /another tab/);
    assert.equal((await web.saved()).COINCOUNT, 640);
});
