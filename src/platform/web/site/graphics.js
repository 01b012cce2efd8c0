// Draws the engine's draw list with WebGL.

import {assetUrl, download} from "./downloads.js";
import {withProgress} from "./signs.js";

export const VERTEX_BYTES = 20;

// How much of what `hold` was given is there, as Graphics::Held has it.
const WAITING = 0, NEEDED = 1, ALL = 2;

const VERTEX_SHADER = `
    uniform vec2 size;
    attribute vec2 position, uv;
    attribute vec4 color;
    varying vec2 onPage;
    varying vec4 tint;
    void main() {
        gl_Position = vec4((position / size * 2.0 - 1.0) * vec2(1, -1), 0, 1);
        onPage = uv;
        tint = vec4(color.rgb * color.a, color.a);
    }`;

// Medium precision can't tell the pixels of a large page apart.
const FRAGMENT_SHADER = `
    precision highp float;
    uniform sampler2D page;
    varying vec2 onPage;
    varying vec4 tint;
    void main() { gl_FragColor = texture2D(page, onPage) * tint; }`;

async function decodeImage(blob) {
    const image = new Image();
    image.src = URL.createObjectURL(blob);
    await image.decode().finally(() => URL.revokeObjectURL(image.src));
    return {blob, image};
}

export class Graphics {
    #gl;
    #size;
    #wanted = [];
    #needed = 0;
    #textures = new Map();
    #files = new Map(); // Promised downloads. They are small, and spare a scene's second visit the network.
    #arrived = new Set(); // Pages whose downloads are done.
    #loads = new Map(); // Pages on their way to becoming textures.
    #awaited = new Set(); // Those of them that the loading bar waits for.

    // Null without WebGL.
    static open(canvas) {
        const gl = canvas.getContext("webgl", {alpha: false, antialias: false, depth: false});
        return gl && new Graphics(gl);
    }

    constructor(gl) {
        this.#gl = gl;
        this.#setUp();
        // A phone takes the context away from a page in the background, and gives it back empty.
        gl.canvas.addEventListener("webglcontextlost", event => event.preventDefault());
        gl.canvas.addEventListener("webglcontextrestored", () => {
            this.#textures.clear();
            this.#setUp();
            // The picture waits for all that it showed.
            this.hold(this.#wanted, this.#wanted.length);
        });
    }

    get isLost() {
        return this.#gl.isContextLost();
    }

    // The first `needed` pages come behind the loading bar. The others come meanwhile, and show once they are there.
    hold(pages, needed) {
        [this.#wanted, this.#needed] = [pages, needed];
        for (const [page, texture] of this.#textures) {
            if (pages.includes(page)) continue;
            this.#gl.deleteTexture(texture);
            this.#textures.delete(page);
        }
        const missing = pages.filter(page => !this.#textures.has(page));
        const first = missing.filter(page => pages.indexOf(page) < needed);
        const unawaited = first.filter(page => !this.#awaited.has(page));
        if (unawaited.length > 0) {
            unawaited.forEach(page => this.#awaited.add(page));
            const downloading = unawaited.some(page => !this.#arrived.has(page));
            withProgress(unawaited.map(page => report => this.#loadOnce(page, report)), downloading).then(() => {
                unawaited.forEach(page => this.#awaited.delete(page));
                this.hold(this.#wanted, this.#needed);
            });
        }
        for (const page of missing.filter(page => !first.includes(page) && !this.#loads.has(page)))
            this.#loadOnce(page).then(() => this.hold(this.#wanted, this.#needed));
        return first.length > 0 ? WAITING : missing.length > 0 ? NEEDED : ALL;
    }

    // Fetches pages that a scene will soon hold, once those held now have come.
    async expect(pages) {
        await Promise.all(this.#wanted.map(page => this.#files.get(page)));
        pages.forEach(page => this.#file(page));
    }

    clear() {
        const gl = this.#gl;
        gl.viewport(0, 0, gl.canvas.width, gl.canvas.height);
        gl.uniform2f(this.#size, gl.canvas.width, gl.canvas.height);
        gl.disable(gl.SCISSOR_TEST);
        gl.clear(gl.COLOR_BUFFER_BIT);
        gl.enable(gl.SCISSOR_TEST);
    }

    draw(page, x, y, width, height, vertices) {
        const gl = this.#gl;
        if (!this.#textures.has(page)) return;
        gl.bindTexture(gl.TEXTURE_2D, this.#textures.get(page));
        gl.scissor(x, gl.canvas.height - y - height, width, height);
        gl.bufferData(gl.ARRAY_BUFFER, vertices, gl.STREAM_DRAW);
        gl.drawArrays(gl.TRIANGLES, 0, vertices.length / VERTEX_BYTES);
    }

    #setUp() {
        const gl = this.#gl;
        const program = gl.createProgram();
        for (const [kind, source] of [[gl.VERTEX_SHADER, VERTEX_SHADER], [gl.FRAGMENT_SHADER, FRAGMENT_SHADER]]) {
            const shader = gl.createShader(kind);
            gl.shaderSource(shader, source);
            gl.compileShader(shader);
            gl.attachShader(program, shader);
        }
        gl.linkProgram(program);
        gl.useProgram(program);
        this.#size = gl.getUniformLocation(program, "size");

        gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
        const fields = [["position", 2, gl.FLOAT, 0], ["color", 4, gl.UNSIGNED_BYTE, 8], ["uv", 2, gl.FLOAT, 12]];
        for (const [name, count, type, offset] of fields) {
            const location = gl.getAttribLocation(program, name);
            gl.enableVertexAttribArray(location);
            gl.vertexAttribPointer(location, count, type, type === gl.UNSIGNED_BYTE, VERTEX_BYTES, offset);
        }
        // Browsers decode to premultiplied colours, and undoing that would leave dark fringes.
        gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
        gl.enable(gl.BLEND);
        gl.blendFunc(gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
    }

    #file(page, report) {
        if (!this.#files.has(page)) {
            const file = download(assetUrl(page), response => response.blob(), report);
            file.then(() => this.#arrived.add(page));
            this.#files.set(page, file);
        }
        return this.#files.get(page);
    }

    #loadOnce(page, report) {
        if (!this.#loads.has(page)) this.#loads.set(page, this.#load(page, report).finally(() => this.#loads.delete(page)));
        return this.#loads.get(page);
    }

    async #load(page, report = () => {}) {
        // A file that doesn't decode is fetched again.
        const {blob, image} = await decodeImage(await this.#file(page, report)).catch(() =>
            download(assetUrl(page), async response => decodeImage(await response.blob()), report));
        this.#files.set(page, Promise.resolve(blob));
        report(1);

        const gl = this.#gl;
        const texture = gl.createTexture();
        gl.bindTexture(gl.TEXTURE_2D, texture);
        gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
        gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
        gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
        gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, image);
        this.#textures.set(page, texture);
    }
}
