// Fetches and starts WebAssembly programs.

import {download} from "./downloads.js";

// Compiled as it comes, whatever type the server gives the file. `started` is as `download` has it.
export function downloadProgram(url, report, started) {
    const program = response => new Response(response.body, {headers: {"Content-Type": "application/wasm"}});
    return download(url, response => WebAssembly.compileStreaming(program(response)), report, started);
}

// The program's exports, ready to be called.
export async function instantiate(program, imports) {
    // The C library names a few system calls that we never need. There is no environment, and there are no files.
    const SUCCESS = 0, BAD_FILE = 8;
    const known = {
        environ_sizes_get(...addresses) {
            for (const address of addresses) new DataView(exports.memory.buffer).setUint32(address, 0);
            return SUCCESS;
        },
    };
    const system = new Proxy(known, {get: (_, name) => known[name] ?? (() => BAD_FILE)});
    const {exports} = await WebAssembly.instantiate(program, {...imports, wasi_snapshot_preview1: system});
    exports._initialize();
    return exports;
}
