// The title screen's Share button, as the first thing that a player touches, and its links.

import assert from "node:assert/strict";
import {test} from "node:test";

import {PHONE} from "./browser.js";
import {startTwins} from "./twins.js";

test("sharing uses the share sheet, else the clipboard, else shows the link", async t => {
    const game = await startTwins(t, PHONE);
    const {page} = game.web;
    await game.wait(5);
    await game.reload();
    await game.wait(6);
    const share = () => game.tap("OnButtonClick_1").then(() => game.wait(1));

    await page.evaluate(() => (navigator.share = async data => (window.shared = data)));
    await share();
    const {text, url} = await page.evaluate("shared");
    assert.match(url, /^https:/);
    assert.equal(text, `Brimvalo\n${url}`);

    await page.evaluate(() => (navigator.share = () => Promise.reject(new DOMException("", "AbortError"))));
    await share();
    assert.equal(await page.isVisible("#notice"), false, "the player has closed the sheet");

    await page.evaluate(() => (navigator.share = () => Promise.reject(new DOMException("", "NotAllowedError"))));
    await share();
    await game.web.expectSign("#notice", /https:/);

    await page.evaluate(() => (navigator.share = undefined));
    await page.context().grantPermissions(["clipboard-read"]);
    await share();
    assert.equal(await page.evaluate("navigator.clipboard.readText()"), text);
    assert.deepEqual(game.web.errors, []);
});

// Runs in the page: notes of every link opened, share and copy whether it came within a tap's own event.
function noteTapEvents() {
    window.calls = [];
    let inTap = false;
    addEventListener("pointerup", () => (inTap = true), {capture: true});
    addEventListener("pointerup", () => (inTap = false));
    const noted = (name, real) => function (...values) {
        calls.push([name, inTap]);
        return real.apply(this, values);
    };
    window.open = noted("open", window.open);
    document.execCommand = noted("copy", document.execCommand);
    navigator.share = noted("share", async () => {});
}

test("a tap opens a link, shares or copies within its own event, which is all that some browsers allow", async t => {
    const game = await startTwins(t, PHONE, noteTapEvents);
    const {page} = game.web;
    await page.context().route(/^https:/, route => route.fulfill({body: "A store"}));
    await game.wait(5);
    await game.reload();
    await game.wait(6);
    const [moreGames, rate, share] = ["OnButtonClick_2", "OnButtonClick_4", "OnButtonClick_1"];
    for (const button of [moreGames, rate, share]) {
        await game.tap(button);
        await game.wait(1);
    }
    await page.evaluate(() => (navigator.share = undefined));
    await game.tap(share);
    await game.wait(1);
    assert.deepEqual(await page.evaluate("calls"), [["open", true], ["open", true], ["share", true], ["copy", true]]);
    assert.deepEqual(game.web.errors, []);
});
