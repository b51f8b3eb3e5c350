// A new build reaching a page that works offline: it arrives whole, and no
// load of the page ever mixes its files with the old build's, although the
// server lets the browser's HTTP cache keep every file for an hour.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, test } from "node:test";

import { launchBrowser, openPage, serveSite } from "./browsers.mjs";

const built = process.env.VINTREL_WEB_SITE;
const sources = path.resolve(import.meta.dirname, "../../..");
const builtWorker = readFileSync(path.join(built, "service-worker.js"), "utf8");
const files = JSON.parse(builtWorker.match(/^const files = (.*);$/m)[1]);
const markerOf = (version) => `vintrel-test-version-${version}`;
const versionsIn = (text) =>
  [...new Set(text.match(/vintrel-test-version-\d+/g))].map((marker) => Number(marker.split("-").pop()));

// A WebAssembly custom section: the module stays valid and carries the text.
function customSection(name, text) {
  const body = Buffer.concat([Buffer.from([name.length]), Buffer.from(name), Buffer.from(text)]);
  return Buffer.concat([Buffer.from([0, body.length]), body]);
}

// WOFF2's private data block, 4-byte aligned at the end: the font stays valid
// and carries the text.
function withPrivateData(font, text) {
  const start = Math.ceil(font.length / 4) * 4;
  const marked = Buffer.concat([font, Buffer.alloc(start - font.length), Buffer.from(text)]);
  marked.writeUInt32BE(marked.length, 8);
  marked.writeUInt32BE(start, 40);
  marked.writeUInt32BE(text.length, 44);
  return marked;
}

// Marks a file of the site as `version` where the page shows it (its title,
// a style, a variable each script sets) or at least in its bytes.
function mark(name, version) {
  const text = () => readFileSync(name, "utf8");
  const marker = markerOf(version);
  switch (path.extname(name)) {
    case ".html":
      writeFileSync(name, text().replace("</title>", ` ${marker}</title>`));
      break;
    case ".css":
    case ".in":
      // Each style sheet in a property of its own, as both apply at once.
      appendFileSync(name, `\n:root { --vintrel-test-${path.basename(name).split(".")[0]}: "${marker}"; }\n`);
      break;
    case ".js":
      appendFileSync(
        name,
        `\nself.vintrelTestVersions = [...(self.vintrelTestVersions ?? []), "${path.basename(name)} ${marker}"];\n`,
      );
      break;
    case ".wasm":
      appendFileSync(name, customSection("vintrel-test", marker));
      break;
    case ".webmanifest":
      writeFileSync(name, JSON.stringify({ ...JSON.parse(text()), vintrel_test_version: marker }));
      break;
    case ".woff2":
      writeFileSync(name, withPrivateData(readFileSync(name), marker));
      break;
    default:
      // Images: their readers stop at their end.
      appendFileSync(name, marker);
  }
}

// The built site with every file the worker keeps marked as `version`: the
// page and the worker written anew by the build's own scripts, as a build
// with these files would.
function markedSite(version) {
  const dir = mkdtempSync(path.join(tmpdir(), `vintrel-version-${version}-`));
  cpSync(built, dir, { recursive: true });
  const page = ["vintrel.html", "vintrel.webmanifest"];
  const generated = [...page, "vintrel-form.css"];
  for (const file of files.filter((name) => !generated.includes(name))) mark(path.join(dir, file), version);
  // The form's style sheet is marked in its template, so that its address,
  // which carries its hash, changes too.
  const formTemplate = path.join(dir, "vintrel-form.css.in");
  cpSync(path.join(sources, "web/vintrel-form.css.in"), formTemplate);
  mark(formTemplate, version);
  // The page's generator finds the form's reader where the build puts it.
  const formReader = { PYTHONPATH: path.join(sources, "form"), PYTHONDONTWRITEBYTECODE: "1" };
  execFileSync(
    "python3",
    [
      path.join(sources, "web/make_page.py"),
      path.join(sources, "form/main_window.ui"),
      path.join(sources, "web/vintrel.html.in"),
      formTemplate,
      ...["vintrel.css", "vintrel.html", "vintrel-form.css", "vintrel.webmanifest"].map((name) => path.join(dir, name)),
    ],
    { env: { ...process.env, ...formReader } },
  );
  rmSync(formTemplate);
  for (const file of page) mark(path.join(dir, file), version);
  const worker = path.join(dir, "service-worker.js");
  execFileSync("python3", [
    path.join(sources, "web/make_service_worker.py"),
    path.join(sources, "web/service-worker.js.in"),
    worker,
    dir,
    ...files,
  ]);
  const cacheName = readFileSync(worker, "utf8").match(/^const cacheName = "(.*)";$/m)[1];
  return { dir, cacheName };
}

const sites = [];
const closers = [];
after(async () => {
  for (const close of closers.reverse()) await close();
  for (const site of sites) rmSync(site.dir, { recursive: true, force: true });
});
sites.push(markedSite(1), markedSite(2));

// The versions of every file this load of the page used: what it shows of
// its page, style and scripts, and what it is answered for each file now.
async function versionsUsed(page) {
  const used = await page.evaluate(async (files) => {
    const ran = self.vintrelTestVersions ?? [];
    const shown = {
      title: document.title,
      style: getComputedStyle(document.documentElement).getPropertyValue("--vintrel-test-vintrel"),
      formStyle: getComputedStyle(document.documentElement).getPropertyValue("--vintrel-test-vintrel-form"),
    };
    for (const file of files.filter((name) => name.endsWith(".js"))) {
      shown[`${file} ran`] = ran.filter((entry) => entry.startsWith(`${file} `)).join();
    }
    for (const file of files) {
      shown[file] = new TextDecoder().decode(await (await fetch(file)).arrayBuffer());
    }
    return shown;
  }, files);
  return Object.fromEntries(Object.entries(used).map(([what, text]) => [what, versionsIn(text)]));
}

// The versions each cache holds of the site's files.
async function versionsCached(page) {
  const cached = await page.evaluate(async (files) => {
    const held = {};
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      for (const file of files) {
        const response = await cache.match(file);
        if (response) held[`${name} ${file}`] = new TextDecoder().decode(await response.arrayBuffer());
      }
    }
    return held;
  }, files);
  return Object.fromEntries(Object.entries(cached).map(([what, text]) => [what, versionsIn(text)]));
}

function assertWhole(versions, version, load) {
  assert.deepEqual(versions, Object.fromEntries(Object.keys(versions).map((what) => [what, [version]])), load);
}

const wholeCache = (site, version) =>
  Object.fromEntries(files.map((file) => [`${site.cacheName} ${file}`, [version]]));

// Until the worker that keeps `cacheName` has taken over, and no other waits.
async function workerOf(page, cacheName) {
  await page.waitForFunction(
    async (name) => {
      const registration = await navigator.serviceWorker.getRegistration();
      return (
        registration?.active?.state === "activated" &&
        !registration.installing &&
        !registration.waiting &&
        navigator.serviceWorker.controller !== null &&
        (await caches.has(name))
      );
    },
    { polling: 100, timeout: 30000 },
    cacheName,
  );
}

async function reload(page) {
  await page.reload();
  await page.waitForSelector("body.ready");
}

test("a new build arrives whole within two reloads, and then works offline", { timeout: 180000 }, async () => {
  const [first, second] = sites;
  const served = await serveSite([], { root: first.dir, maxAge: 3600 });
  closers.push(() => served.close());
  const launched = await launchBrowser();
  closers.push(launched.close);
  const page = await openPage(launched.browser, served.url);
  await workerOf(page, first.cacheName);
  assertWhole(await versionsUsed(page), 1, "first load");
  assert.deepEqual(await versionsCached(page), wholeCache(first, 1));

  served.root = second.dir;
  // The worker of version 1 answers this load, and the page is version 1,
  // even once version 2's worker takes it over while it is open.
  await reload(page);
  await workerOf(page, second.cacheName);
  assertWhole(await versionsUsed(page), 1, "reload while version 2 installs");
  const cached = await versionsCached(page);
  assert.deepEqual(
    Object.fromEntries(Object.entries(cached).filter(([what]) => what.startsWith(second.cacheName))),
    wholeCache(second, 2),
  );

  await reload(page);
  assertWhole(await versionsUsed(page), 2, "reload after version 2 took over");

  served.close();
  await reload(page);
  assertWhole(await versionsUsed(page), 2, "reload offline");
  // The marked font is still a font, kept for offline use.
  const fonts = await page.evaluate(async () => {
    await document.fonts.ready;
    return [...document.fonts].map((font) => font.status);
  });
  assert.deepEqual(fonts, ["loaded"]);
  await page.keyboard.press("Enter");
  const turns = await page.$eval("#table tbody tr:nth-child(6) td:nth-child(2)", (e) => e.textContent);
  assert.equal(turns, "3.92156862745098");
  // Version 1's cache goes once no page uses it.
  await page.waitForFunction(
    async (name) => (await caches.keys()).join() === name,
    { polling: 100, timeout: 10000 },
    second.cacheName,
  );
  assert.deepEqual(await versionsCached(page), wholeCache(second, 2));
  await page.close();
});
