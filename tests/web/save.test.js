// What the player is told when the save goes wrong: in the game's own message box, when it gets in no one's way.

import assert from "node:assert/strict";
import {test} from "node:test";

import {PHONE} from "./browser.js";
import {startTwins} from "./twins.js";

// The desktop says what its box shows, and the browser's picture must match, but for a text in which only the desktop
// names why, if `why` is given.
async function expectBox(game, title, picture, why) {
    const [box] = await game.look("MsgPopCanvas");
    assert.ok(box.shown, `${title} is told`);
    assert.equal((await game.look("MsgTitle"))[0].text, title);
    assert.equal(await game.web.page.isVisible("#notice"), false);
    const [text] = await game.look("MsgText");
    if (why) assert.ok(text.text.includes(why), text.text);
    await game.expectSamePicture(picture, why && text.rect);
}

test("a save that can't be stored while a job runs is told once the game pauses", async t => {
    const game = await startTwins(t, PHONE);
    await game.wait(5);
    await game.reload();
    await game.wait(6);
    for (const [name, seconds] of [["Play", 3], ["House_1", 3], ["LevelBtn_1", 1], ["PlayBtn", 7]]) {
        await game.tap(name);
        await game.wait(seconds);
    }
    assert.equal(await game.scene(), "Table1");

    await game.refuseSaving();
    // Emptying a burnt toaster counts for an achievement, which is stored.
    await game.tap("Bread");
    await game.wait(16);
    await game.tap("Toasters_0");
    await game.wait(2);
    assert.equal((await game.look("MsgPopCanvas"))[0].shown, false, "the box would cover the kitchen");
    assert.equal(await game.web.page.isVisible("#notice"), false);
    await game.expectSamePicture("job-unsaved");

    await game.tap("BackBtn");
    await game.wait(1);
    await expectBox(game, "Can't Save", "job-paused-unsaved", "can't be saved: File exists.");
    assert.deepEqual(game.web.errors, []);
});

test("a damaged save gives way to the previous copy, and refused storage loses nothing", async t => {
    const damaged = '{"COINCOUNT": 7';
    const game = await startTwins(t, PHONE, undefined,
                                  {"save.json": damaged, "save.previous.json": '{"FirstLaunch": 1, "COINCOUNT": 640}'});
    await game.wait(1);
    await expectBox(game, "Save Damaged", "save-damaged");
    assert.equal(await game.web.page.evaluate("localStorage['brimvalo/save.json.damaged-1']"), damaged);

    await game.tap("MsgOkay");
    await game.refuseSaving();
    await game.wait(5);
    assert.equal(await game.scene(), "Tutorial", "which stores that it has begun");
    assert.equal((await game.web.saved("save.previous.json")).COINCOUNT, 640);
    assert.deepEqual(game.web.errors, []);
});
