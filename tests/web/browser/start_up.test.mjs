// The page's start in other settings: without its server once it has been
// loaded, in another language's decimal separator, and with a core that does
// not load.
import assert from "node:assert/strict";
import { after, test } from "node:test";

import path from "node:path";
import { pathToFileURL } from "node:url";

import { chromiumOnly, launchBrowser, openPage, serveSite } from "./browsers.mjs";

const closers = [];
after(async () => {
  for (const close of closers.reverse()) await close();
});

// One browser per language, started when first asked for: each case serves
// its own site, on a port (an origin) of its own.
const browsers = new Map();
async function browserIn(language) {
  if (!browsers.has(language)) {
    const launched = await launchBrowser(language);
    closers.push(launched.close);
    browsers.set(language, launched.browser);
  }
  return browsers.get(language);
}

async function site(missing) {
  const served = await serveSite(missing);
  closers.push(() => served.close());
  return served.url;
}

test("once loaded, the page works without its server", { timeout: 60000 }, async () => {
  const served = await serveSite();
  const page = await openPage(await browserIn("en-US"), served.url);
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
  // One cache, named after the build's files.
  assert.match((await page.evaluate(() => caches.keys())).join(), /^vintrel-[0-9a-f]{12}$/);
  served.close();
  await page.reload();
  await page.waitForSelector("body.ready");
  await page.keyboard.press("Enter");
  assert.equal(await page.$eval("#table tbody tr:nth-child(6) td:nth-child(2)", (e) => e.textContent), "3.92156862745098");
  await page.close();
});

test("Chromium finds the page installable as an app", { skip: chromiumOnly("asks over CDP") }, async () => {
  const page = await openPage(await browserIn("en-US"), await site());
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
  const session = await page.createCDPSession();
  const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors, []);
  const { errors } = await session.send("Page.getAppManifest");
  assert.deepEqual(errors, []);
  await session.detach();
  await page.close();
});

// Chromium with the network of a slow phone: 300 ms round trips, 1.6 Mbit/s.
async function slowPage() {
  const page = await (await browserIn("en-US")).newPage();
  const session = await page.createCDPSession();
  await session.send("Network.emulateNetworkConditions", {
    offline: false,
    latency: 300,
    downloadThroughput: 1.6e6 / 8,
    uploadThroughput: 1.6e6 / 8,
  });
  // Every frame drawn before the core is ready: whether the form took input
  // then, and whether it looked as if it would.
  await page.evaluateOnNewDocument(() => {
    window.framesBeforeReady = [];
    const sample = () => {
      const client = document.querySelector(".client");
      if (document.body?.classList.contains("ready")) {
        return;
      }
      if (client) {
        window.framesBeforeReady.push({ inert: client.inert, opacity: Number(getComputedStyle(client).opacity) });
      }
      requestAnimationFrame(sample);
    };
    requestAnimationFrame(sample);
  });
  return page;
}

async function framesBeforeReady(page) {
  const frames = await page.evaluate(() => window.framesBeforeReady);
  assert.ok(frames.length > 0, "the form was never drawn before its core was ready");
  for (const frame of frames) {
    assert.deepEqual({ inert: frame.inert, dimmed: frame.opacity < 1 }, { inert: true, dimmed: true });
  }
}

test("on a slow network, Enter at the first moment the button has the focus calculates", { skip: chromiumOnly("throttles the network over CDP") }, async () => {
  const page = await slowPage();
  await page.goto(await site(), { waitUntil: "domcontentloaded" });
  await page.waitForFunction(() => document.activeElement?.id === "calculate", { polling: "raf", timeout: 20000 });
  await page.keyboard.press("Enter");
  assert.equal(await page.$eval("#table tbody tr:nth-child(6) td:nth-child(2)", (e) => e.textContent), "3.92156862745098");
  await framesBeforeReady(page);
  await page.close();
});

test("on a slow network, a click on row 3's value the moment it is drawn moves the editor there", { skip: chromiumOnly("throttles the network over CDP") }, async () => {
  const page = await slowPage();
  await page.goto(await site(), { waitUntil: "domcontentloaded" });
  const cell = "#table tbody tr:nth-child(3) td:nth-child(2)";
  await page.waitForFunction((cell) => document.querySelector(cell)?.textContent !== "", { polling: "raf", timeout: 20000 }, cell);
  const box = await page.$eval(cell, (e) => {
    const { left, top, width, height } = e.getBoundingClientRect();
    return { x: left + width / 2, y: top + height / 2 };
  });
  await page.mouse.click(box.x, box.y);
  // Once the page has done what it queued: the editor a row leaves goes a
  // task after the move.
  const editor = await page.evaluate(async () => {
    await new Promise((resolve) => setTimeout(resolve, 0));
    const input = document.querySelector("#table input");
    return { row: input.closest("tr").sectionRowIndex + 1, focused: document.activeElement === input, value: input.value };
  });
  assert.deepEqual(editor, { row: 3, focused: true, value: "300" });
  await framesBeforeReady(page);
  await page.close();
});

test("German: the comma is the decimal separator", async () => {
  const page = await openPage(await browserIn("de-DE"), await site());
  await page.keyboard.press("Enter");
  await page.waitForSelector("#error-box[open]");
  assert.equal(await page.$eval("#error-text", (e) => e.textContent), "'0.5' is not a valid floating point value.");
  await page.keyboard.press("Escape");
  await page.waitForFunction(() => document.activeElement.id === "calculate");

  await page.keyboard.press("Tab");
  await page.keyboard.press("PageDown");
  await page.keyboard.press("ArrowUp");
  await page.keyboard.type("0,5");
  await page.click("#calculate");
  assert.equal(await page.$eval("#table tbody tr:nth-child(6) td:nth-child(2)", (e) => e.textContent), "3,92156862745098");
  await page.close();
});

// The separator is read once the page is idle; a calculation that comes first
// must read it itself.
test("German, on a page never idle: the first calculation reads the comma", async () => {
  const page = await (await browserIn("de-DE")).newPage();
  await page.evaluateOnNewDocument(() => {
    window.requestIdleCallback = () => 0;
  });
  await page.goto(await site());
  await page.waitForSelector("body.ready");
  await page.keyboard.press("Enter");
  await page.waitForSelector("#error-box[open]");
  assert.equal(await page.$eval("#error-text", (e) => e.textContent), "'0.5' is not a valid floating point value.");
  await page.close();
});

test("a change of language brings its separator", { skip: chromiumOnly("changes the locale over CDP") }, async () => {
  const page = await openPage(await browserIn("en-US"), await site());
  const session = await page.createCDPSession();
  await session.send("Emulation.setLocaleOverride", { locale: "de-DE" });
  await page.evaluate(() => window.dispatchEvent(new Event("languagechange")));
  await page.keyboard.press("Enter");
  await page.waitForSelector("#error-box[open]");
  assert.equal(await page.$eval("#error-text", (e) => e.textContent), "'0.5' is not a valid floating point value.");
  await session.detach();
  await page.close();
});

for (const missing of ["vintrel-core.wasm", "vintrel-core.js"]) {
  test(`without ${missing} the page says it could not load`, async () => {
    const page = await (await browserIn("en-US")).newPage();
    await page.goto(await site([missing]));
    await page.waitForSelector("#load-failure:not([hidden])", { timeout: 20000 });
    const shown = await page.evaluate(() => ({
      message: document.getElementById("load-failure").textContent,
      formHidden: document.querySelector(".window").hidden,
      formSeen: document.querySelector(".window").checkVisibility(),
    }));
    assert.match(shown.message, /^Не удалось загрузить Vintrel: ./);
    assert.equal(shown.formHidden, true);
    assert.equal(shown.formSeen, false);
    await page.close();
  });
}

// Opened from disk, as a user double-clicks the file, in a window of 800 × 700.
// Neither Chromium nor Firefox in a default profile loads the core from a file,
// and the page says, in its own language, how to serve it, in the form's place,
// the first thing in view.
test("opened from a file, the page says how to serve it where the form was", async () => {
  const page = await (await browserIn("en-US")).newPage();
  await page.setViewport({ width: 800, height: 700 });
  await page.goto(pathToFileURL(path.join(process.env.VINTREL_WEB_SITE, "vintrel.html")).href);
  await page.waitForSelector("#served-only:not([hidden])", { timeout: 20000 });
  const shown = await page.evaluate(() => {
    const message = document.getElementById("served-only");
    const prose = message.cloneNode(true);
    prose.querySelectorAll("code").forEach((code) => code.remove());
    const { top, bottom } = message.getBoundingClientRect();
    return {
      ways: [...message.querySelectorAll("li")].map((item) => item.textContent),
      code: [...message.querySelectorAll("code")].map((code) => code.textContent),
      latinWords: prose.textContent.match(/[A-Za-z]+/g),
      seen: message.checkVisibility(),
      otherFailureHidden: document.getElementById("load-failure").hidden,
      formHidden: document.querySelector(".window").hidden,
      formSeen: document.querySelector(".window").checkVisibility(),
      firstOnThePage: top < 40 && bottom <= window.innerHeight,
    };
  });
  assert.equal(shown.ways.length, 3);
  assert.deepEqual(shown.code, ["scripts/run-web", "python3 -m http.server", "http://127.0.0.1:8000/vintrel.html"]);
  assert.match(shown.ways[2], /zip/);
  // Russian but for the names of things.
  assert.deepEqual(new Set(shown.latinWords), new Set(["Vintrel", "WebAssembly", "zip"]));
  assert.deepEqual(
    {
      seen: shown.seen,
      otherFailureHidden: shown.otherFailureHidden,
      formHidden: shown.formHidden,
      formSeen: shown.formSeen,
      firstOnThePage: shown.firstOnThePage,
    },
    { seen: true, otherFailureHidden: true, formHidden: true, formSeen: false, firstOnThePage: true },
  );
  await page.close();
});
