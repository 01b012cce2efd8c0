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
    // A cached copy is checked with the server, so that the files of two versions never meet.
    for (let cache = "no-cache"; ; cache = "reload") {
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

// The paths of all assets but the atlas pages, and the JSON files, which the game reads without waiting.
export async function downloadIndex(report) {
    const {paths, texts} = await download("assets/index.json", response => response.json(), report);
    return {paths, texts: new Map(Object.entries(texts).map(([path, value]) => [path, JSON.stringify(value)]))};
}
