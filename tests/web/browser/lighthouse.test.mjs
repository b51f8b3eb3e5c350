// Lighthouse's accessibility, best practices and SEO audits of the built site,
// as its phone (default) and desktop settings see it, run with Debian's
// Chromium.
import assert from "node:assert/strict";
import path from "node:path";
import { after, before, test } from "node:test";
import { pathToFileURL } from "node:url";

import { serveSite } from "./browsers.mjs";

const modules = process.env.VINTREL_WEB_NODE_MODULES;
const load = (file) => import(pathToFileURL(path.join(modules, file)));
const { default: lighthouse } = await load("lighthouse/core/index.js");
const { default: desktopConfig } = await load("lighthouse/core/config/desktop-config.js");
const chromeLauncher = await load("chrome-launcher/dist/index.js");

const categories = ["accessibility", "best-practices", "seo"];

let site;
before(async () => {
  site = await serveSite();
});
after(() => site?.close());

// The scores of a run in a fresh Chromium, and the audits that lost points.
async function audit(config) {
  const chrome = await chromeLauncher.launch({
    chromePath: "/usr/bin/chromium",
    chromeFlags: ["--headless", "--no-sandbox"],
  });
  try {
    const { lhr } = await lighthouse(
      site.url,
      { port: chrome.port, onlyCategories: categories, logLevel: "error", output: "json" },
      config,
    );
    const scores = Object.fromEntries(categories.map((name) => [name, lhr.categories[name].score]));
    const failing = categories.flatMap((name) =>
      lhr.categories[name].auditRefs
        .map((ref) => lhr.audits[ref.id])
        .filter((result) => result.score !== null && result.score < 1)
        .map((result) => `${name}: ${result.id}: ${result.title}`),
    );
    return { scores, failing, runtimeError: lhr.runtimeError };
  } finally {
    await chrome.kill();
  }
}

for (const [setting, config] of [
  ["phone", undefined],
  ["desktop", desktopConfig],
]) {
  test(`every score is 100 on the ${setting} setting`, { timeout: 120000 }, async (t) => {
    const { scores, failing, runtimeError } = await audit(config);
    t.diagnostic(JSON.stringify(scores));
    assert.equal(runtimeError, undefined, runtimeError?.message);
    assert.deepEqual(
      { scores, failing },
      { scores: Object.fromEntries(categories.map((name) => [name, 1])), failing: [] },
    );
  });
}
