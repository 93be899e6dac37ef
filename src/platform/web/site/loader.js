// Fetches the game behind a progress bar, and says in plain words when it cannot be played.
"use strict";

const MESSAGES = {
  en: {
    graphics: "This browser cannot show the game, because it lacks WebGL 2.",
    download: "The game could not be loaded. Check the connection, and reload the page.",
    stopped: "The game has stopped. Reload the page to go on playing.",
  },
  sv: {
    graphics: "Den här webbläsaren kan inte visa spelet, eftersom den saknar WebGL 2.",
    download: "Spelet kunde inte hämtas. Kontrollera anslutningen och ladda om sidan.",
    stopped: "Spelet har stannat. Ladda om sidan för att spela vidare.",
  },
};

const element = (id) => document.getElementById(id);

function showProgress(fraction) {
  const percent = Math.round(100 * Math.min(fraction, 1));
  element("filled").style.width = `${percent}%`;
  element("bar").setAttribute("aria-valuenow", percent);
}

function showMessage(kind) {
  const language = navigator.language.startsWith("sv") ? "sv" : "en";
  document.documentElement.lang = language;
  element("message").textContent ||= MESSAGES[language][kind];
  element("bar").hidden = true;
  element("curtain").hidden = false;
}

function download(address, onProgress = () => {}) {
  return new Promise((resolve, reject) => {
    const request = new XMLHttpRequest();
    request.open("GET", address);
    request.responseType = "arraybuffer";
    request.onprogress = (event) => event.total > 0 && onProgress(event.loaded / event.total);
    request.onloadend = () =>
      request.status === 200 ? resolve(request.response) : reject(new Error(`cannot fetch ${address}`));
    request.send();
  });
}

function runScript(address) {
  return new Promise((onload, onerror) =>
    document.body.append(Object.assign(document.createElement("script"), { src: address, onload, onerror })));
}

async function start() {
  const [data, wasmBinary] =
    await Promise.all([download("brindlecart.data", showProgress), download("brindlecart.wasm")]);
  window.Module = {
    canvas: element("canvas"),
    wasmBinary,
    getPreloadedPackage(name, size) {
      if (data.byteLength !== size) throw new Error(`${name} is not whole`);
      return data;
    },
    onAbort: () => showMessage("stopped"),
    showMessage,
    raiseCurtain: () => { element("curtain").hidden = true; },
  };
  await runScript("brindlecart.js");
}

addEventListener("error", () => showMessage(element("curtain").hidden ? "stopped" : "download"));
addEventListener("contextmenu", (event) => event.preventDefault());
element("canvas").addEventListener("webglcontextlost", () => showMessage("stopped"));

if (document.createElement("canvas").getContext("webgl2")) {
  start().catch((error) => {
    console.error(error);
    showMessage("download");
  });
} else {
  showMessage("graphics");
}
