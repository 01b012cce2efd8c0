// A new player's first minutes, by touch, on a phone and on a tablet.

import assert from "node:assert/strict";
import {test} from "node:test";

import {PHONE, TABLET} from "./browser.js";
import {startTwins} from "./twins.js";

async function playTutorial(game) {
    for (let round = 0; await game.scene() === "Tutorial"; ++round) {
        assert.ok(round < 600, "the tutorial ends");
        const [circle] = await game.look("TutCircle");
        await (circle.shown ? game.tap("TutCircle") : game.wait(0.2));
    }
}

for (const [name, device] of [["phone", PHONE], ["tablet", TABLET]]) {
    test(`a ${name} plays the tutorial into the first job, comes back, opens a link and pinches the map`, async t => {
        const game = await startTwins(t, device);
        await game.wait(10);
        await game.expectSamePicture(`${name}-tutorial`);
        await playTutorial(game);
        assert.equal(await game.scene(), "Table1");
        await game.wait(9);
        await game.tap("Bread");
        await game.wait(2);
        await game.expectSamePicture(`${name}-job`);

        await game.reload();
        await game.wait(6);
        assert.equal(await game.scene(), "MainScreen");
        await game.expectSamePicture(`${name}-title`);

        const context = game.web.page.context();
        await context.route(/^https:/, route => route.fulfill({body: "More games"}));
        const [tab] = await Promise.all([context.waitForEvent("page"), game.tap("OnButtonClick_2").then(() => game.wait(1))]);
        await tab.getByText("More games").waitFor();
        await tab.close();

        await game.tap("Play");
        await game.wait(3);
        assert.equal(await game.scene(), "MainLevelScreen");
        const widthOfMap = async () => (await game.look("MainLevelScreen/World"))[0].rect[2];
        const before = await widthOfMap();
        await game.pinch(200, 600);
        await game.wait(1);
        assert.ok(await widthOfMap() > 1.05 * before, "the map zooms in");
        await game.expectSamePicture(`${name}-map`);

        assert.equal(await game.web.page.evaluate("visualViewport.scale"), 1, "the page itself doesn't zoom");
        assert.deepEqual(await game.web.saved(), await game.savedOnDesktop());
        assert.deepEqual(game.web.errors, []);
    });
}
