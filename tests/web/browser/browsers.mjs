// The page served from the built site on 127.0.0.1, opened in a headless
// browser through puppeteer-core (installed by npm ci beside the build, named by
// VINTREL_WEB_NODE_MODULES): Debian's Chromium, or with
// VINTREL_WEB_BROWSER=firefox Debian's Firefox ESR over WebDriver BiDi.
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { after } from "node:test";
import { createServer } from "node:http";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import path from "node:path";
import { gzipSync } from "node:zlib";

const site = process.env.VINTREL_WEB_SITE;
const puppeteer = createRequire(path.join(process.env.VINTREL_WEB_NODE_MODULES ?? "", "x.js"))("puppeteer-core");

export const browserName = process.env.VINTREL_WEB_BROWSER ?? "chromium";

// For node:test's `skip`: false in Chromium, elsewhere why the case needs it.
export function chromiumOnly(reason) {
  return browserName === "chromium" ? false : `Chromium only: ${reason}`;
}

const types = {
  ".html": "text/html",
  ".js": "text/javascript",
  ".css": "text/css",
  ".wasm": "application/wasm",
  ".woff2": "font/woff2",
  ".webmanifest": "application/manifest+json",
};

const compressible = new Set([".html", ".js", ".css", ".wasm", ".webmanifest", ".txt", ".copyright"]);

// Serves the site; the files named in `missing` answer 404, as a broken
// installation would. `maxAge` lets the browser's HTTP cache keep the files as
// an ordinary server would; setting `root` serves another folder from then on.
export async function serveSite(missing = [], { root = site, maxAge } = {}) {
  const served = { root };
  const caching = maxAge === undefined ? {} : { "Cache-Control": `max-age=${maxAge}` };
  const server = createServer((request, response) => {
    const name = path.basename(new URL(request.url, "http://localhost").pathname);
    try {
      if (missing.includes(name)) {
        throw new Error("missing");
      }
      const body = readFileSync(path.join(served.root, name));
      const type = types[path.extname(name)] ?? "application/octet-stream";
      // Compressed where that helps, as a static host serves text.
      const compressed = compressible.has(path.extname(name)) && /\bgzip\b/.test(request.headers["accept-encoding"] ?? "");
      response.writeHead(200, {
        "Content-Type": type,
        ...caching,
        ...(compressed && { "Content-Encoding": "gzip", Vary: "Accept-Encoding" }),
      });
      response.end(compressed ? gzipSync(body) : body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  served.url = `http://127.0.0.1:${server.address().port}/vintrel.html`;
  served.close = () => {
    server.close();
    server.closeAllConnections();
  };
  return served;
}

// Chromium's own pages for its address bar, which it builds in the background
// for each window: nothing of the page's, and on two cores they slow it.
export const browserPagesOff = "WebUIOmniboxPopup,WebUIOmniboxAimPopup";

// Chromium in a language (its number format follows LANGUAGE), with a fresh
// profile, offline; or Firefox, whose number format follows its preferences.
export async function launchBrowser(language = "en-US", name = browserName) {
  const profile = mkdtempSync(path.join(tmpdir(), `vintrel-${name}-`));
  const browser = await puppeteer.launch({
    executablePath: "/usr/bin/chromium",
    headless: true,
    userDataDir: profile,
    env: { ...process.env, LANGUAGE: language.replace("-", "_") },
    args: [
      "--no-sandbox",
      "--headless",
      "--disable-gpu",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      `--disable-features=${browserPagesOff}`,
      `--lang=${language}`,
    ],
    ...(name === "firefox" && {
      browser: "firefox",
      protocol: "webDriverBiDi",
      executablePath: "/usr/bin/firefox-esr",
      // A file's page may load no other file, as in a default profile, which
      // puppeteer's preferences would otherwise allow.
      extraPrefsFirefox: {
        "intl.locale.requested": language,
        "intl.accept_languages": language,
        "security.fileuri.strict_origin_policy": true,
      },
      args: [],
    }),
  });
  return {
    browser,
    close: async () => {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A new page on the site, once the core has started it.
export async function openPage(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 640, height: 720 });
  await page.goto(url);
  await page.waitForSelector("body.ready");
  return page;
}

// One served site and one browser for the whole test file, started by the
// first case that asks: `shared()` gives the browser and the page's address.
export function sharedSite() {
  let site;
  let launched;
  after(async () => {
    await launched?.close();
    site?.close();
  });
  return async () => {
    site ??= await serveSite();
    launched ??= await launchBrowser();
    return { browser: launched.browser, url: site.url };
  };
}

// The same, where `open()` gives a new page on it, once the core has started it.
export function sharedPage() {
  const shared = sharedSite();
  return async () => {
    const { browser, url } = await shared();
    return openPage(browser, url);
  };
}
