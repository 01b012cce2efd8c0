// A player who comes back after a new build has been put up: the browser must load none of the old build's files.

import assert from "node:assert/strict";
import {createHash} from "node:crypto";
import {mkdtemp, readdir, readFile, rm} from "node:fs/promises";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {test} from "node:test";
import {fileURLToPath} from "node:url";
import {chromium} from "playwright-core";

import {CHROMIUM, PHONE, unhashed} from "./browser.js";
import {serveSite} from "./server.js";

const SITE = new URL("../../build-web/site/", import.meta.url);
const SOURCES = new URL("../../src/platform/web/site/", import.meta.url);

// Each response that the page has from `tools/serve-site` until a page of the atlas has come, and the paths of the
// files that have come whole by then.
async function visit(context, address) {
    const page = await context.newPage();
    try {
        const session = await context.newCDPSession(page);
        await session.send("Network.enable");
        const responses = [];
        session.on("Network.responseReceived", ({response}) => response.url.startsWith(address) && responses.push({
            path: new URL(response.url).pathname.slice(1),
            status: response.status,
            cacheControl: response.headers["Cache-Control"],
            kept: response.fromDiskCache,
        }));
        await page.goto(address);
        const atlasHasCome = () => document.getElementById("loading").hidden &&
            performance.getEntriesByType("resource").some(file => file.name.endsWith(".webp"));
        await page.waitForFunction(atlasHasCome, null, {timeout: 60_000});
        const whole = await page.evaluate(() => performance.getEntriesByType("resource").map(file => file.name));
        return {responses, whole: whole.map(url => new URL(url).pathname.slice(1))};
    } finally {
        await page.close();
    }
}

const isNamedByContent = path => unhashed(path) !== path;

test("a browser that visited before loads a new build whole: the page is checked each time, and the rest is named " +
     "by its content", async t => {
    const {server, address} = await serveSite(fileURLToPath(SITE));
    const profile = await mkdtemp(join(tmpdir(), "brimvalo-profile-"));
    const context = await chromium.launchPersistentContext(profile, {...CHROMIUM, ...PHONE});
    t.after(async () => {
        await context.close();
        server.kill();
        await rm(profile, {recursive: true});
    });

    const {responses: first, whole} = await visit(context, address);
    assert.deepEqual(first.filter(({status}) => status !== 200), [], "all found");
    // A new build changes the name of each file that it changes, so the page, which is always checked, never meets an
    // old one.
    for (const {path, cacheControl} of first) {
        if (!isNamedByContent(path)) {
            assert.equal(cacheControl, "no-cache", path || "the page");
            continue;
        }
        const hash = createHash("sha256").update(await readFile(new URL(path, SITE))).digest("hex");
        assert.ok(path.includes(`.${hash.slice(0, 10)}.`), `${path} is named by what it holds`);
        assert.match(cacheControl, /immutable/, path);
    }
    const scripts = (await readdir(SOURCES)).filter(name => /\.(js|css)$/.test(name));
    const loaded = first.map(({path}) => unhashed(path));
    for (const path of [...scripts, "brimvalo.wasm", "assets/index.json", "assets/art/Entry.0.webp"])
        assert.ok(loaded.includes(path), `${path} is loaded`);

    // Files that the first visit had no time to fetch whole may come either way.
    const {responses: again} = await visit(context, address);
    const mistaken = again.filter(({path, kept}) => (isNamedByContent(path) ? whole.includes(path) && !kept : kept));
    assert.deepEqual(mistaken.map(({path}) => path), [], "the page asked for, the files named by their content kept");
});
