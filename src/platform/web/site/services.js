// Local storage, links and sharing.

import {notify} from "./signs.js";

// Why the browser refused storage, in the player's words.
const REFUSALS = {
    QuotaExceededError: "the browser's storage for this site is full",
    SecurityError: "the browser doesn't let this site store anything",
};
let lastRefusal = null;

// A browser may refuse storage altogether, or any single write.
function attempt(action, whenRefused) {
    try {
        // Some browsers with storage switched off have none, others refuse to give it.
        if (!localStorage) throw new DOMException("", "SecurityError");
        return action();
    } catch (refusal) {
        lastRefusal = REFUSALS[refusal.name] ?? (refusal.message.replace(/\.$/, "") || "the browser refused it");
        return whenRefused;
    }
}

const key = name => `brimvalo/${name}`;

export const shelf = {
    has: name => attempt(() => localStorage.getItem(key(name)) !== null, true),
    read: name => attempt(() => localStorage.getItem(key(name)), null),
    write: (name, text) => attempt(() => {
        localStorage.setItem(key(name), text);
        return true;
    }, false),
    rename: (from, to) => attempt(() => {
        localStorage.setItem(key(to), localStorage.getItem(key(from)));
        localStorage.removeItem(key(from));
        return true;
    }, false),
    // Why the last access that failed did, or null.
    whyRefused: () => lastRefusal,
};

// Calls `action` when another tab has written to the shelf.
export function whenSavedElsewhere(action) {
    addEventListener("storage", event => event.key?.startsWith(key("")) && action());
}

export function openUrl(url) {
    const tab = open(url, "_blank");
    // A strict pop-up blocker may refuse even a tab that a tap opens.
    if (tab) tab.opener = null;
    else notify(Object.assign(document.createElement("a"), {href: url, target: "_blank", textContent: `Open ${url}`}));
}

// The clipboard's newer interface is kept from pages served over plain HTTP, as on a home network.
function copy(text) {
    const fill = event => {
        event.clipboardData.setData("text/plain", text);
        event.preventDefault();
    };
    document.addEventListener("copy", fill);
    const copied = document.execCommand("copy");
    document.removeEventListener("copy", fill);
    return copied;
}

// False if the text went to the clipboard.
export function share(text, url) {
    const showText = () => notify(text);
    if (navigator.share) navigator.share({text, url}).catch(refusal => refusal.name === "AbortError" || showText());
    else if (copy(text)) return false;
    else showText();
    return true;
}
