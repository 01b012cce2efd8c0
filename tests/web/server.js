// Serves a folder with tools/serve-site, as ./play --web does, on a free port of this machine alone.

import {spawn} from "node:child_process";
import {createServer} from "node:net";
import {fileURLToPath} from "node:url";

async function freePort() {
    const server = createServer().listen(0, "127.0.0.1");
    await new Promise(resolve => server.once("listening", resolve));
    const {port} = server.address();
    await new Promise(resolve => server.close(resolve));
    return port;
}

// The server's process, and its address once it answers.
export async function serveSite(folder) {
    const port = await freePort();
    const program = fileURLToPath(new URL("../../tools/serve-site", import.meta.url));
    const server = spawn("python3", [program, "--loopback", port, folder], {stdio: "inherit"});
    for (let tries = 0; ; ++tries) {
        const up = await fetch(`http://127.0.0.1:${port}/`).then(() => true, () => false);
        if (up) return {server, address: `http://127.0.0.1:${port}/`};
        if (tries > 100) throw new Error("the server doesn't answer");
        await new Promise(resolve => setTimeout(resolve, 50));
    }
}
