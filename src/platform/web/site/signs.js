// What the page itself tells the player, over the game.

const loading = document.getElementById("loading");
const message = document.getElementById("message");
const notice = document.getElementById("notice");
const turn = document.getElementById("turn");

export function isGameCovered() {
    return !loading.hidden || !message.hidden || turn.offsetWidth > 0;
}

// Covers the game with a bar until all are done. Each task is given a function to report its progress to, from 0 to 1.
// A short wait passes without the bar, unless it is `downloading`.
export async function withProgress(tasks, downloading = true) {
    const bar = loading.querySelector("progress");
    const done = tasks.map(() => 0);
    const reporter = index => fraction => {
        done[index] = fraction;
        bar.value = done.reduce((sum, part) => sum + part) / done.length;
    };
    bar.value = 0;
    loading.classList.toggle("brief", !downloading);
    loading.hidden = false;
    const results = await Promise.all(tasks.map((task, index) => task(reporter(index))));
    loading.hidden = true;
    return results;
}

const waitingToRetry = [];

// Covers the game until the player asks for another try.
export function offerRetry(text) {
    message.querySelector("p").textContent = text;
    message.querySelector("button").onclick = () => {
        message.hidden = true;
        waitingToRetry.splice(0).forEach(resolve => resolve());
    };
    message.hidden = false;
    return new Promise(resolve => waitingToRetry.push(resolve));
}

// The game goes on beneath this one. `content` is a text or an element.
export function notify(content) {
    notice.querySelector("p").replaceChildren(content);
    notice.onclick = () => (notice.hidden = true);
    notice.hidden = false;
}
