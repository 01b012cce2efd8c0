// What the player is told when the save goes wrong: in the game's own message box, when it gets in no one's way.

import assert from "node:assert/strict";
import {test} from "node:test";

import {PAST_THE_ENTRY_SCENE, PHONE, visitSite} from "./browser.js";
import {startTwins} from "./twins.js";

// The desktop says what its box shows, and the browser's picture must match.
async function expectBox(game, title, picture) {
    const [box] = await game.look("MsgPopCanvas");
    assert.ok(box.shown, `${title} is told`);
    assert.equal((await game.look("MsgTitle"))[0].text, title);
    assert.equal(await game.web.page.isVisible("#notice"), false);
    await game.expectSamePicture(picture);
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
    await expectBox(game, "Can't Save", "job-paused-unsaved");
    assert.equal((await game.look("MsgText"))[0].text,
                 "Your progress can't be saved: File exists. You can play on, and what was saved before is kept.");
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

test("the browser's refusal is told in the player's words", async t => {
    const fill = () => {
        // To the last character that fits, so that the game's first write finds no room.
        for (let size = 1 << 20, count = 0; size >= 1; size >>= 1) {
            try {
                for (;;) localStorage[`filler/${count++}`] = "x".repeat(size);
            } catch {}
        }
    };
    const deny = () => Object.defineProperty(window, "localStorage", {
        get: () => { throw new DOMException("Access is denied for this document.", "SecurityError"); },
    });
    const remove = () => Object.defineProperty(window, "localStorage", {value: null});
    for (const [prepare, why] of [[fill, "the browser's storage for this site is full"],
                                  [deny, "the browser doesn't let this site store anything"],
                                  [remove, "the browser doesn't let this site store anything"]]) {
        const web = await visitSite(t, {prepare});
        await web.runFrames(PAST_THE_ENTRY_SCENE);
        assert.deepEqual(web.said.filter(line => line.includes("saved")),
                         [`Your progress can't be saved: ${why}. You can play on, and what was saved before is kept.`],
                         prepare.name);
        assert.deepEqual(web.errors, []);
    }
});
