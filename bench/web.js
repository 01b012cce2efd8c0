// Opens the web version as a phone on a slow network, and says how long its first scenes take and what they fetch.
// node bench/web.js SITE [RUNS] [--log]

import {execSync} from "node:child_process";
import {createRequire} from "node:module";

import {serveSite} from "../tests/web/server.js";

const {chromium} = createRequire(new URL("../tests/web/package.json", import.meta.url))("playwright-core");

const PHONE = {viewport: {width: 844, height: 390}, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const NETWORK = {offline: false, latency: 100, downloadThroughput: 4e6 / 8, uploadThroughput: 1e6 / 8};
const QUIET = 3000; // Milliseconds without a byte after which the first touch is taken to have fetched all it will.

const [site, runs = "3"] = process.argv.slice(2).filter(word => !word.startsWith("--"));
const showLog = process.argv.includes("--log");

// Runs in the page before its scripts. Tells the bench of the first frame that the game draws, of the first one that
// draws from a page that came after it (the entry scene's splash), and of the first one drawn after the tutorial has
// begun (it stores that it has, as its first act).
function watchFrames() {
    const marks = new Set();
    const mark = name => marks.has(name) || (marks.add(name), window.benchMark(name, performance.now()));
    let tutorialBegun = false;
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (key, value) {
        tutorialBegun ||= /"TUTORIAL":\s*1\b/.test(value);
        setItem.call(this, key, value);
    };
    const made = new Map(); // Each page's texture, by when it was made.
    const createTexture = WebGLRenderingContext.prototype.createTexture;
    WebGLRenderingContext.prototype.createTexture = function () {
        const texture = createTexture.call(this);
        made.set(texture, made.size);
        return texture;
    };
    let bound, madeByFirstPicture;
    const bindTexture = WebGLRenderingContext.prototype.bindTexture;
    WebGLRenderingContext.prototype.bindTexture = function (target, texture) {
        bound = texture;
        bindTexture.call(this, target, texture);
    };
    const drawArrays = WebGLRenderingContext.prototype.drawArrays;
    WebGLRenderingContext.prototype.drawArrays = function (...values) {
        mark("first picture");
        madeByFirstPicture ??= made.size;
        if (made.get(bound) >= madeByFirstPicture) mark("splash");
        if (tutorialBegun) mark("tutorial");
        drawArrays.apply(this, values);
    };
}

const kB = bytes => `${Math.round(bytes / 1000)} kB`;
const seconds = milliseconds => `${(milliseconds / 1000).toFixed(2)} s`;

async function measure(browser, address) {
    const context = await browser.newContext(PHONE);
    const page = await context.newPage();
    const session = await context.newCDPSession(page);
    await session.send("Network.enable");
    await session.send("Network.setCacheDisabled", {cacheDisabled: true});
    await session.send("Network.emulateNetworkConditions", NETWORK);

    // The bytes on the wire, compressed as they came, headers included.
    const files = new Map();
    let bytes = 0, lastByte = Date.now();
    session.on("Network.requestWillBeSent", ({requestId, request, timestamp}) =>
        files.set(requestId, {url: request.url.replace(address, ""), begun: timestamp, bytes: 0}));
    session.on("Network.dataReceived", ({requestId, encodedDataLength}) => {
        bytes += encodedDataLength;
        lastByte = Date.now();
    });
    session.on("Network.loadingFinished", ({requestId, timestamp, encodedDataLength}) => {
        const file = files.get(requestId);
        Object.assign(file, {ended: timestamp, bytes: encodedDataLength});
        lastByte = Date.now();
    });

    const marks = {};
    const reached = {};
    for (const name of ["first picture", "splash", "tutorial"]) marks[name] = new Promise(resolve => (reached[name] = resolve));
    await page.exposeFunction("benchMark", (name, at) => reached[name]({at, bytes}));
    await page.addInitScript(watchFrames);
    await page.goto(address);
    const firstPicture = await marks["first picture"];
    const splash = await marks.splash;
    const tutorial = await marks.tutorial;

    // The first touch, once the tutorial has settled.
    await page.waitForTimeout(1000);
    const beforeTouch = bytes, touchedFiles = new Set(files.keys());
    await page.touchscreen.tap(PHONE.viewport.width / 2, PHONE.viewport.height / 2);
    lastByte = Date.now();
    while (Date.now() - lastByte < QUIET) await page.waitForTimeout(200);
    const afterTouch = [...files].filter(([id]) => !touchedFiles.has(id)).map(([, file]) => file);

    if (showLog) {
        const start = Math.min(...[...files.values()].map(file => file.begun));
        console.log("  started   ended     bytes  file");
        for (const file of [...files.values()].sort((a, b) => a.begun - b.begun)) {
            const at = time => (time ? seconds((time - start) * 1000).padStart(8) : "       -");
            console.log(`  ${at(file.begun)}  ${at(file.ended)}  ${kB(file.bytes).padStart(7)}  ${file.url}`);
        }
    }
    await context.close();
    const touched = afterTouch.map(file => `${file.url.replace("assets/", "")} ${kB(file.bytes)}`).join(", ");
    return {firstPicture, splash, tutorial, touch: {bytes: bytes - beforeTouch, files: afterTouch.length, touched}};
}

const median = values => values.toSorted((a, b) => a - b)[Math.floor(values.length / 2)];

const {server, address} = await serveSite(site);
const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM ?? execSync("command -v chromium").toString().trim(),
    args: ["--enable-unsafe-swiftshader"],
});
try {
    const results = [];
    for (let run = 0; run < Number(runs); ++run) {
        const result = await measure(browser, address);
        results.push(result);
        console.log(`  run ${run + 1}: first picture ${seconds(result.firstPicture.at)} after ${kB(result.firstPicture.bytes)}, ` +
                    `splash ${seconds(result.splash.at)}, tutorial ${seconds(result.tutorial.at)} after ${kB(result.tutorial.bytes)}, ` +
                    `first touch ${kB(result.touch.bytes)} in ${result.touch.files} files`);
    }
    const of = pick => median(results.map(pick));
    console.log(`Median of ${results.length}:`);
    console.log(`  first picture  ${seconds(of(r => r.firstPicture.at))} after ${kB(of(r => r.firstPicture.bytes))} (aim: 2 s)`);
    console.log(`  splash         ${seconds(of(r => r.splash.at))} after ${kB(of(r => r.splash.bytes))}`);
    console.log(`  tutorial       ${seconds(of(r => r.tutorial.at))} after ${kB(of(r => r.tutorial.bytes))} (aim: 7 s)`);
    console.log(`  first touch    ${kB(of(r => r.touch.bytes))} (aim: 1 MB at most): ${results.at(-1).touch.touched}`);
} finally {
    await browser.close();
    server.kill();
}
