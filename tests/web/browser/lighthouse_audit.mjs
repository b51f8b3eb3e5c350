// A Lighthouse run of the built site in a fresh Debian Chromium, as its phone
// (default) or desktop settings see it, with its simulated throttling.
import path from "node:path";
import { pathToFileURL } from "node:url";

import { browserPagesOff } from "./browsers.mjs";

const modules = process.env.VINTREL_WEB_NODE_MODULES;
const load = (file) => import(pathToFileURL(path.join(modules, file)));
const { default: lighthouse } = await load("lighthouse/core/index.js");
const { default: desktopConfig } = await load("lighthouse/core/config/desktop-config.js");
const chromeLauncher = await load("chrome-launcher/dist/index.js");

export const settings = [
  ["phone", undefined],
  ["desktop", desktopConfig],
];

// The scores of `categories` at `url`, the audits that lost points, and the
// run's error if it failed.
export async function audit(url, categories, config) {
  const chrome = await chromeLauncher.launch({
    chromePath: "/usr/bin/chromium",
    // The launcher's own flags, the browser's pages added to its one list of
    // features to turn off.
    ignoreDefaultFlags: true,
    chromeFlags: [
      ...chromeLauncher.Launcher.defaultFlags().map((flag) =>
        flag.startsWith("--disable-features=") ? `${flag},${browserPagesOff}` : flag,
      ),
      "--headless",
      "--no-sandbox",
    ],
  });
  try {
    const { lhr } = await lighthouse(
      url,
      { port: chrome.port, onlyCategories: categories, logLevel: "error", output: "json" },
      config,
    );
    const scores = Object.fromEntries(categories.map((name) => [name, lhr.categories[name].score]));
    const failing = categories.flatMap((name) =>
      lhr.categories[name].auditRefs
        .map((ref) => lhr.audits[ref.id])
        .filter((result) => result.score !== null && result.score < 1)
        .map((result) => `${name}: ${result.id}: ${result.title}${result.displayValue ? ` (${result.displayValue})` : ""}`),
    );
    return { scores, failing, runtimeError: lhr.runtimeError };
  } finally {
    await chrome.kill();
  }
}
