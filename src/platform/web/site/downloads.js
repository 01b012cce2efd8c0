import {offerRetry} from "./signs.js";

// The response, with a body that reports how much of it has come as it is read.
async function fetchReported(url, request, report) {
    const response = await request;
    if (!response.ok) throw new Error(`${url}: ${response.status}`);
    const size = Number(response.headers.get("Content-Length"));
    let received = 0;
    const body = response.body.pipeThrough(new TransformStream({
        transform(part, stream) {
            received += part.length;
            if (size > 0) report(Math.min(received / size, 1));
            stream.enqueue(part);
        },
        flush: () => report(1),
    }));
    return new Response(body, {headers: {"Content-Type": response.headers.get("Content-Type") ?? ""}});
}

// What `decode` makes of the file's response, which it may read as it comes. It never fails: the player is told, and
// it tries again when asked. `started` is a fetch of the file with the first try's options, already under way.
export async function download(url, decode, report = () => {}, started = null) {
    // Each file's name holds a hash of its content, so a copy that the browser kept is this version's. One that fails
    // is fetched anew, in case what was kept is damaged.
    for (let cache = "default"; ; cache = "reload") {
        const request = started ?? fetch(url, {cache});
        started = null;
        try {
            return await decode(await fetchReported(url, request, report));
        } catch (error) {
            console.warn(error);
            await offerRetry("A part of the game could not be downloaded. Check your connection. Your progress is safe.");
        }
    }
}

let names = new Map(); // The name under which each asset is served, by its path.

// Where the asset at `path` is served, once the index has come.
export const assetUrl = path => `assets/${names.get(path) ?? path}`;

// The paths of all assets but the atlas pages, and the JSON files, which the game reads without waiting.
export async function downloadIndex(report) {
    const index = await download("assets/index.json", response => response.json(), report);
    names = new Map(Object.entries(index.names));
    const texts = new Map(Object.entries(index.texts).map(([path, value]) => [path, JSON.stringify(value)]));
    return {paths: index.paths, texts};
}
