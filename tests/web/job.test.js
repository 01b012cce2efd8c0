// A job played to its end in the browser, by touch.

import assert from "node:assert/strict";
import {test} from "node:test";

import {PHONE} from "./browser.js";
import {startTwins} from "./twins.js";

test("a tab closed at Level Complete keeps the job's pay", async t => {
    const game = await startTwins(t, PHONE, undefined, {"save.json": {TUTORIAL: 1}});
    await game.wait(6);
    for (const button of ["Play", "House_1", "LevelBtn_1", "PlayBtn"]) {
        await game.tap(button);
        await game.wait(1.5);
    }
    assert.equal(await game.scene(), "Table1");

    // Magic Serve serves the three seats at once, twice over.
    const shown = async name => (await game.look(name))[0].shown;
    const waiting = async () => (await Promise.all([1, 2, 3].map(seat => game.look(`PA_CustPop${seat}`))))
        .filter(([bubble]) => bubble.tag === "Cust_Active").length;
    for (let round = 0; !(await shown("LComp")); ++round) {
        assert.ok(round < 200, "the job ends");
        await (await waiting() === 3 ? game.tap("Extra2") : game.wait(0.25));
    }
    const [coins] = await game.look("CoinText");
    const [diamonds] = await game.look("DiamondText");
    const url = game.web.page.url(), context = game.web.page.context();
    await game.web.page.close({runBeforeUnload: true});

    const reopened = await context.newPage();
    await reopened.goto(url);
    const saved = JSON.parse(await reopened.evaluate(() => localStorage["brimvalo/save.json"]));
    assert.equal(saved.STAR_COUNT_1, 1);
    assert.equal(saved.COINCOUNT, 100 + Number(coins.text));
    assert.equal(saved.DIAMONDCOUNT, 5 + Number(diamonds.text));
    assert.deepEqual(game.web.errors, []);
});
