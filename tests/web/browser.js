// Opens the built site in Chromium, as a device with a touch screen.

import assert from "node:assert/strict";
import {execSync} from "node:child_process";
import {readFile} from "node:fs/promises";
import {createServer} from "node:http";
import {extname} from "node:path";
import {chromium} from "playwright-core";

export const PHONE = {viewport: {width: 844, height: 390}, deviceScaleFactor: 2};
export const TABLET = {viewport: {width: 1024, height: 768}, deviceScaleFactor: 1.5};
export const PAST_THE_ENTRY_SCENE = 4 * 60; // Frames.
export const CHROMIUM = {
    executablePath: process.env.CHROMIUM ?? execSync("command -v chromium").toString().trim(),
    args: ["--enable-unsafe-swiftshader"],
};

// A file's path as the site's sources have it, without the hash of its content that installing puts in its name.
export const unhashed = path => path.replace(/\.[0-9a-f]{10}(\.\w+)$/, "$1");

const SITE = new URL("../../build-web/site", import.meta.url);
const TYPES = {
    ".html": "text/html", ".css": "text/css", ".js": "text/javascript", ".svg": "image/svg+xml", ".ogg": "audio/ogg",
};

// From a sub-folder, as many hosts would serve it.
async function serve(visit) {
    const server = createServer(async (request, response) => {
        const path = request.url.replace("/game", "").replace(/\/$/, "/index.html");
        visit.requests.push(path);
        if (visit.heldBack?.test(path)) await visit.released;
        const file = visit.refused?.test(path) ? null : await readFile(new URL(SITE + path)).catch(() => null);
        if (!file) return response.writeHead(404).end();
        visit.fetched.set(path, file.length);
        response.writeHead(200, {"Content-Type": TYPES[extname(path)] ?? "application/octet-stream"}).end(file);
    });
    await new Promise(resolve => server.listen(0, "127.0.0.1", resolve));
    return server;
}

// Runs in the page before its own scripts. The test hands out the frames, so the machine's speed doesn't matter. Nor
// does the network's: a frame waits for what is being downloaded and decoded, unless its path matches `heldBack`.
// Sounds change nothing that the game steps through, and aren't waited for.
function takeOverFrames(heldBack) {
    let pending, frames = 0;
    window.requestAnimationFrame = callback => (pending = callback);
    crypto.getRandomValues = numbers => numbers.fill(1);

    let busy = 0;
    const counted = (real, isApart) => function (...values) {
        const promise = real.apply(this, values);
        if (isApart?.(this, ...values)) return promise;
        ++busy;
        const done = () => --busy;
        promise.then(done, done);
        return promise;
    };
    const isHeldBack = url => heldBack !== null && new RegExp(heldBack).test(url);
    window.fetch = counted(fetch, (_, url) => isHeldBack(url) || String(url).endsWith(".ogg"));
    Response.prototype.blob = counted(Response.prototype.blob,
                                      response => response.headers.get("Content-Type")?.startsWith("audio/"));
    HTMLImageElement.prototype.decode = counted(HTMLImageElement.prototype.decode);

    // Software WebGL is slow, so only the frames that are looked at get drawn.
    let drawing = true;
    for (const name of ["drawArrays", "clear"]) {
        const real = WebGLRenderingContext.prototype[name];
        WebGLRenderingContext.prototype[name] = function (...values) {
            if (drawing) real.apply(this, values);
        };
    }

    const shown = id => !document.getElementById(id).hidden;
    const loaded = async () => {
        while ((!pending || shown("loading") || busy > 0) && !shown("message"))
            await new Promise(resolve => setTimeout(resolve, 5));
    };
    window.runFrames = async (count, drawLast) => {
        for (await loaded(); count > 0; await loaded()) {
            drawing = --count === 0 && drawLast;
            pending?.(++frames * 1000 / 60);
        }
    };
}

// The save's files, by name: each what it holds, or a text as it stands.
export const fileTexts = files => Object.fromEntries(Object.entries(files).map(
    ([name, content]) => [name, typeof content === "string" ? content : JSON.stringify(content)]));

// `prepare` runs in the page before its scripts, and a first visit finds the save's files of `saved` stored. Paths
// that match `visit.refused` get a 404, and those that match `heldBack` wait for `visit.release()`. `visit.requests`
// lists every request that the server has had, and `visit.said` what the game has logged.
export async function visitSite(test, {device = PHONE, prepare, saved, refused, heldBack} = {}) {
    const visit = {refused, heldBack, fetched: new Map(), requests: [], errors: [], said: []};
    visit.released = new Promise(resolve => (visit.release = resolve));
    const server = await serve(visit);
    const browser = await chromium.launch(CHROMIUM);
    test.after(async () => {
        await browser.close();
        server.close();
    });

    const context = await browser.newContext({...device, isMobile: true, hasTouch: true});
    const page = await context.newPage();
    page.setDefaultTimeout(60_000);
    page.on("pageerror", error => visit.errors.push(error.message));
    page.on("console", line => {
        if (line.type() === "error" || line.text().startsWith("Content fault")) visit.errors.push(line.text());
        else if (line.type() === "info") visit.said.push(line.text());
    });
    await page.addInitScript(takeOverFrames, heldBack?.source ?? null);
    if (saved) {
        await page.addInitScript(files => {
            if (localStorage.length > 0) return;
            for (const [name, text] of Object.entries(files)) localStorage[`brimvalo/${name}`] = text;
        }, fileTexts(saved));
    }
    if (prepare) await page.addInitScript(prepare);
    await page.goto(`http://127.0.0.1:${server.address().port}/game/`);
    const session = await context.newCDPSession(page);

    return Object.assign(visit, {
        page,
        session,
        runFrames: (count, drawLast = false) => page.evaluate(values => runFrames(...values), [count, drawLast]),
        // The fingers are [x, y] in the device's pixels.
        touch: (type, fingers = []) => session.send("Input.dispatchTouchEvent", {
            type,
            touchPoints: fingers.map(([x, y], id) => ({id, x: x / device.deviceScaleFactor, y: y / device.deviceScaleFactor})),
        }),
        saved: async (name = "save.json") => JSON.parse(await page.evaluate(key => localStorage[key], `brimvalo/${name}`)),
        async expectSign(id, words) {
            assert.ok(await page.isVisible(id), `${id} is shown`);
            assert.match(await page.textContent(id), words);
        },
    });
}
