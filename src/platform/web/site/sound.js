// Web Audio. A browser keeps a page silent until it is touched, so nothing is fetched or played before that. A clip is
// fetched when it is first played, so that each scene fetches only what it plays.

import {assetUrl, download} from "./downloads.js";
import {decodeVorbis} from "./vorbis.js";

const LATEST_START = 0.25;      // Seconds after which an effect that had to be decoded first is no use any more.
const LATEST_FIRST_START = 1.5; // The same for its first time, which has to fetch it too: late is better than never.
const REST = 0.01;              // Copies of an effect that start together would only be louder.
const SAMPLE_RATE = 44100;      // That of the clips: resampling a tune would leave a tick where it loops.

export class Sound {
    #allow;
    #allowed = new Promise(resolve => (this.#allow = resolve));
    #context;
    #waking = null; // The effects of the touch that wakes the sound, which come before there is a context to play them.
    #gains = {};
    #volumes = {effects: 1, music: 1};
    #files = new Map();
    #effects = new Map();
    #tune;
    #tuneSource;

    constructor() {
        // A touch wakes the sound only as it ends, and what it does as it begins is heard then.
        addEventListener("pointerdown", () => (this.#waking = []));
        addEventListener("pointerup", () => this.#wake());
        document.addEventListener("visibilitychange", () => {
            if (document.hidden) this.#context?.suspend();
            else this.#context?.resume();
        });
    }

    // No clip is fetched before this, so that sounds don't hold up the first scene's pictures.
    allowDownloads() {
        this.#allow();
    }

    setVolume(channel, volume) {
        this.#volumes[channel] = volume;
        if (this.#context) this.#gains[channel].gain.value = volume;
    }

    async playEffect(clip) {
        if (!this.#context) {
            // The touch that wakes the sound is under way, so its effects are fetched at once.
            if (this.#waking) {
                this.#waking.push(clip);
                this.#file(clip);
            }
            return;
        }
        const now = this.#context.currentTime;
        const latest = now + (this.#effects.has(clip) ? LATEST_START : LATEST_FIRST_START);
        const effect = this.#effects.get(clip) ?? {samples: this.#decode(clip), restsUntil: 0};
        this.#effects.set(clip, effect);
        if (now < effect.restsUntil) return;
        effect.restsUntil = now + REST;
        const buffer = await effect.samples;
        if (this.#context.currentTime < latest) this.#start("effects", {buffer});
    }

    // A decoded tune is large, so only the one that plays is kept.
    async playMusic(clip) {
        const tune = (this.#tune = {clip});
        this.#tuneSource?.stop();
        if (!this.#context) return;
        const buffer = await this.#decode(clip);
        if (this.#tune === tune) this.#tuneSource = this.#start("music", {buffer, loop: true});
    }

    #wake() {
        // A phone may also suspend the context by itself, say for a call.
        if (this.#context) return void this.#context.resume();
        const context = (this.#context = new AudioContext({sampleRate: SAMPLE_RATE}));
        const limiter = new DynamicsCompressorNode(context, {threshold: -3, knee: 0, ratio: 20, attack: 0.001});
        limiter.connect(context.destination);
        for (const [channel, gain] of Object.entries(this.#volumes)) {
            this.#gains[channel] = new GainNode(context, {gain});
            this.#gains[channel].connect(limiter);
        }
        this.#waking?.forEach(clip => this.playEffect(clip));
        if (this.#tune) this.playMusic(this.#tune.clip);
    }

    #file(clip) {
        if (!this.#files.has(clip))
            this.#files.set(clip, this.#allowed.then(() => download(assetUrl(clip), response => response.blob())));
        return this.#files.get(clip);
    }

    // Null, which plays as silence, for a damaged file.
    async #decode(clip) {
        const file = await this.#file(clip);
        return this.#context.decodeAudioData(await file.arrayBuffer()).catch(() => decodeVorbis(file));
    }

    #start(channel, options) {
        if (!options.buffer) return null;
        const source = new AudioBufferSourceNode(this.#context, options);
        source.connect(this.#gains[channel]);
        source.start();
        return source;
    }
}
