// The title screen's Share button, as the first thing that a player touches.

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
