// Decodes Ogg Vorbis for the browsers that can't, such as those of older phones. Vorbis.cpp has the other side.

import {downloadProgram, instantiate} from "./wasm.js";

let program;

// An AudioBuffer, or null for a damaged file.
export async function decodeVorbis(blob) {
    program ??= downloadProgram("vorbis.wasm");
    // An instance never gives memory back, so each file gets one of its own.
    const decoder = await instantiate(await program);
    const file = new Uint8Array(await blob.arrayBuffer());
    const room = decoder.roomForFile(file.length);
    new Uint8Array(decoder.memory.buffer).set(file, room);

    const clip = decoder.decode();
    const [numberOfChannels, sampleRate, length, address] = new Int32Array(decoder.memory.buffer, clip, 4);
    if (length <= 0) return null;
    const samples = new Int16Array(decoder.memory.buffer, address, length * numberOfChannels);
    const buffer = new AudioBuffer({numberOfChannels, sampleRate, length});
    for (let channel = 0; channel < numberOfChannels; ++channel) {
        const wave = buffer.getChannelData(channel);
        for (let at = 0; at < length; ++at) wave[at] = samples[at * numberOfChannels + channel] / 32768;
    }
    return buffer;
}
