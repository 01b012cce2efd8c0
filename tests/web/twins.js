// The game in the browser and the same game under the desktop's driver, played frame for frame alike. The driver
// says where things are and which scene is up; the pictures show whether the browser agrees.

import assert from "node:assert/strict";
import {spawn} from "node:child_process";
import {mkdir, mkdtemp, readFile, rm, writeFile} from "node:fs/promises";
import {tmpdir} from "node:os";
import {createInterface} from "node:readline";
import {fileURLToPath} from "node:url";

import {fileTexts, visitSite} from "./browser.js";

const DRIVER = fileURLToPath(new URL("../../build/brimvalo-drive", import.meta.url));
const SHOTS = fileURLToPath(new URL("../../build-web/shots", import.meta.url));

// Runs in the page: the share of pixels in which two PNG files clearly differ.
async function shareOfDifference(files) {
    const [one, other] = await Promise.all(files.map(async base64 => {
        const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
        const canvas = new OffscreenCanvas(image.width, image.height).getContext("2d");
        canvas.drawImage(image, 0, 0);
        return canvas.getImageData(0, 0, image.width, image.height).data;
    }));
    let differing = 0;
    for (let at = 0; at < one.length; at += 4)
        if (![0, 1, 2].every(channel => Math.abs(one[at + channel] - other[at + channel]) < 48)) ++differing;
    return differing / (one.length / 4);
}

// `prepare` runs in the page before its scripts. Both games find the save's files of `saved` stored, if it is given.
export async function startTwins(test, device, prepare, saved = {}) {
    const [width, height] = [device.viewport.width, device.viewport.height].map(side => side * device.deviceScaleFactor);
    const web = await visitSite(test, {device, prepare, saved});
    const save = await mkdtemp(`${tmpdir()}/brimvalo-`);
    for (const [name, text] of Object.entries(fileTexts(saved))) await writeFile(`${save}/${name}`, text);
    let driver, answers, savingRefused = false;

    async function start() {
        driver = spawn(DRIVER, ["--size", `${width}x${height}`, "--save", save], {stdio: ["pipe", "pipe", "ignore"]});
        answers = createInterface(driver.stdout)[Symbol.asyncIterator]();
        await web.runFrames(1);
    }

    async function stop() {
        driver.stdin.end();
        await new Promise(resolve => driver.once("close", resolve));
    }

    async function ask(command) {
        driver.stdin.write(`${command}\n`);
        const answer = JSON.parse((await answers.next()).value);
        // Once saving is refused, every answer says so.
        assert.ok(answer.ok || (savingRefused && /can't be saved/.test(answer.error)), `${command}: ${answer.error}`);
        return answer;
    }

    await start();
    test.after(async () => {
        await stop();
        await rm(save, {recursive: true});
    });

    const twins = {
        web,
        scene: async () => (await ask("wait 0")).scene,
        look: async name => (await ask(`look ${name}`)).objects,
        savedOnDesktop: async () => JSON.parse(await readFile(`${save}/save.json`)),

        async wait(seconds) {
            await Promise.all([ask(`wait ${seconds}`), web.runFrames(Math.round(seconds * 60))]);
        },

        // The driver's answer, with the sounds that the tap started.
        async tap(name) {
            const [x, y, across, down] = (await twins.look(name))[0].rect;
            const answer = await ask(`tap ${name}`);
            await web.touch("touchStart", [[x + across / 2, y + down / 2]]);
            await web.runFrames(1);
            await web.touch("touchEnd");
            await web.runFrames(1);
            return answer;
        },

        // In the steps that the driver takes.
        async pinch(from, to) {
            await ask(`pinch ${from} ${to}`);
            const fingers = move => [-0.5, 0.5].map(side => [width / 2 + side * (from + (to - from) * move / 10), height / 2]);
            await web.touch("touchStart", fingers(0));
            await web.runFrames(2);
            for (let move = 1; move <= 10; ++move) {
                await web.touch("touchMove", fingers(move));
                await web.runFrames(1);
            }
            await web.touch("touchEnd");
            await web.runFrames(2);
        },

        // From now on neither can store the game, and the browser's refusal reads as the desktop's, so their boxes match.
        async refuseSaving() {
            await web.page.evaluate(() => (Storage.prototype.setItem = () => {
                throw new DOMException("File exists.");
            }));
            await mkdir(`${save}/save.json.tmp`);
            savingRefused = true;
        },

        async reload() {
            await Promise.all([stop(), web.page.reload()]);
            await start();
        },

        // Leaves both pictures in build-web/shots.
        async expectSamePicture(name) {
            await mkdir(SHOTS, {recursive: true});
            await Promise.all([ask("wait 0.016"), web.runFrames(1, true)]);
            const desktopFile = `${SHOTS}/${name}.desktop.png`;
            const [inBrowser] = await Promise.all([web.page.screenshot({path: `${SHOTS}/${name}.png`}), ask(`shot ${desktopFile}`)]);
            const files = [inBrowser, await readFile(desktopFile)].map(file => file.toString("base64"));
            const share = await web.page.evaluate(shareOfDifference, files);
            assert.ok(share < 0.005, `${name}: ${(share * 100).toFixed(1)}% of the picture differs`);
        },
    };
    return twins;
}
