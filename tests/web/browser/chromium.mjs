// The page served from the built site on 127.0.0.1, opened in Debian's
// headless Chromium through puppeteer-core (installed by npm ci beside the
// build, named by VINTREL_WEB_NODE_MODULES).
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { after, before } from "node:test";
import { createServer } from "node:http";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import path from "node:path";

const site = process.env.VINTREL_WEB_SITE;
const puppeteer = createRequire(path.join(process.env.VINTREL_WEB_NODE_MODULES ?? "", "x.js"))("puppeteer-core");

const types = {
  ".html": "text/html",
  ".js": "text/javascript",
  ".css": "text/css",
  ".wasm": "application/wasm",
  ".woff2": "font/woff2",
  ".webmanifest": "application/manifest+json",
};

// Serves the site; the files named in `missing` answer 404, as a broken
// installation would.
export async function serveSite(missing = []) {
  const server = createServer((request, response) => {
    const name = path.basename(new URL(request.url, "http://localhost").pathname);
    try {
      if (missing.includes(name)) {
        throw new Error("missing");
      }
      const body = readFileSync(path.join(site, name));
      response.writeHead(200, { "Content-Type": types[path.extname(name)] ?? "application/octet-stream" });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const close = () => {
    server.close();
    server.closeAllConnections();
  };
  return { url: `http://127.0.0.1:${server.address().port}/vintrel.html`, close };
}

// Chromium in a language (its number format follows LANGUAGE), with a fresh
// profile, offline.
export async function launchChromium(language = "en-US") {
  const profile = mkdtempSync(path.join(tmpdir(), "vintrel-chromium-"));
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
      `--lang=${language}`,
    ],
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

// One served site and one Chromium for the whole test file: `open()` gives a
// new page on it, once the core has started it.
export function sharedPage() {
  let site;
  let chromium;
  before(async () => {
    site = await serveSite();
    chromium = await launchChromium();
  });
  after(async () => {
    await chromium?.close();
    site?.close();
  });
  return () => openPage(chromium.browser, site.url);
}
