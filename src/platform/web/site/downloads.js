import {offerRetry} from "./signs.js";

async function fetchBlob(url, cache, report) {
    const response = await fetch(url, {cache});
    if (!response.ok) throw new Error(`${url}: ${response.status}`);
    const size = Number(response.headers.get("Content-Length"));
    const reader = response.body.getReader();
    const chunks = [];
    for (let received = 0, part; !(part = await reader.read()).done;) {
        chunks.push(part.value);
        received += part.value.length;
        if (size > 0) report(Math.min(received / size, 1));
    }
    report(1);
    return new Blob(chunks, {type: response.headers.get("Content-Type") ?? ""});
}

// What `decode` makes of the file. It never fails: the player is told, and it tries again when asked.
export async function download(url, decode, report = () => {}) {
    // A cached copy is checked with the server, so that the files of two versions never meet.
    for (let cache = "no-cache"; ; cache = "reload") {
        try {
            return await decode(await fetchBlob(url, cache, report));
        } catch (error) {
            console.warn(error);
            await offerRetry("A part of the game could not be downloaded. Check your connection. Your progress is safe.");
        }
    }
}

// The paths of all assets but the atlas pages, and the JSON files, which the game reads without waiting.
export async function downloadIndex(report) {
    const text = path => download(`assets/${path}`, blob => blob.text());
    const paths = (await text("manifest.txt")).trim().split("\n");
    const wanted = paths.filter(path => path.endsWith(".json"));
    const texts = new Map();
    await Promise.all(wanted.map(async path => {
        texts.set(path, await text(path));
        report(texts.size / wanted.length);
    }));
    return {paths, texts};
}
